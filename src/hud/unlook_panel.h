#pragma once
/// The booster-unlocked panel, after a win that unlocks an in-level booster: a gift box opens, the booster rises
/// out of it, and the claim button flies it to its button on the level screen, where it lands unlocked; then the
/// win screen starts. The booster is `DataManager::FreeDropsID`, by its reward item number.
#include "ui/panel_declaration.h"

#include <string>

namespace hud {

#define UNLOOK_PANEL_WIDGETS(WIDGET, BUTTON)                              \
    WIDGET(Title, Text, "bg/Title")                                       \
    WIDGET(Rays, Node, "bg/Rays")                                         \
    WIDGET(SkillBox_ui_box_panelObj, Node, "bg/SkillBox_ui_box_panelObj") \
    WIDGET(SkillImg, Image, "bg/SkillImg")                                \
    WIDGET(SkillImgS, Node, "bg/SkillImgS")                               \
    WIDGET(Remark, Text, "bg/Remark")                                     \
    WIDGET(btnText, Text, "bg/ClaimButton/btnText")                       \
    BUTTON(ClaimButton, "bg/ClaimButton")
VANTROPE_PANEL(Unlook, UNLOOK_PANEL_WIDGETS)

class UnlookPanel final : public UnlookPanelBase {
public:
    static inline engine::Ref<UnlookPanel> panel;
    static constexpr float flightSeconds = 0.8f;
    static constexpr float landedScale = 0.5f;

    /// The level screen's button of a booster by its item number: 1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream
    /// stand in the tray as its first, fourth, third, second and fifth button.
    static std::string buttonOf(int item);
    /// The booster's number in the level (1 spoon, 2 dropper, 3 brush, 4 shuffle, 5 cream) by its item number.
    static int boosterOf(int item);
    static std::string pictureOf(int item);

    void InitUI() override;
    void OnClaimButton() override;
    /// The booster has landed on its button: the button is unlocked and the win screen starts.
    static void Unskill(int index);
    /// The box is still opening: the claim button is not there yet.
    bool opening() const { return !claimShown_; }

    int index = 0;
    /// A claimed booster is on its way to its button.
    static inline bool iconFlying = false;

private:
    void AnimationState_Event(const std::string& event);
    bool claimShown_ = false;
    bool claimed_ = false;
};

}  // namespace hud
