#pragma once
/// The treasure chest's panel. While the chest is not full it shows the closed chest and how many points are still
/// missing; once full, opening the panel opens the chest: its six rewards are dealt and given at once (see
/// `ChestOpening`), and the chest's opening clip then throws them out card by card, one at each of the clip's six
/// "slot" events, each card flying to its place. The claim button shows when the clip is over.
#include "engine/core/geometry.h"
#include "rewards/chest_opening.h"
#include "ui/panel_declaration.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Animator;
}

namespace rewards {

// clang-format off
#define BAOXIANG_PANEL_WIDGETS(WIDGET, BUTTON)                           \
    WIDGET(Title, Text, "bg/Ribbon/Title")                               \
    WIDGET(baoxiang, Node, "bg/baoxiang")                                \
    WIDGET(baoxiang_glow, Node, "bg/baoxiang_glow")                      \
    WIDGET(TipOpen, Node, "bg/TipOpen")                                  \
    WIDGET(TipTitle, Text, "bg/TipOpen/title")                           \
    WIDGET(TipText, Text, "bg/TipOpen/continueText (1)")                 \
    WIDGET(ContinueLabel, Text, "bg/TipOpen/continue/Label")             \
    BUTTON(continue, "bg/TipOpen/continue")                              \
    WIDGET(rewardpanel, Node, "bg/rewardpanel")                          \
    WIDGET(skillRewardPanel, Node, "bg/rewardpanel/rewardskill")         \
    WIDGET(ClaimLabel, Text, "bg/rewardpanel/claim/Label")               \
    BUTTON(claim, "bg/rewardpanel/claim")
// clang-format on
VANTROPE_PANEL(baoxiang, BAOXIANG_PANEL_WIDGETS)

class baoxiangPanel final : public baoxiangPanelBase {
public:
    /// The open panel, or null.
    static inline engine::Ref<baoxiangPanel> panel;
    static constexpr int notFull = 0, opening = 1;
    static constexpr const char* openClip = "baoxiangjiangli";
    static constexpr const char* slotEvent = "slot";
    static constexpr float flightSeconds = 0.5f;

    int RewardState = notFull;
    /// The last reward shown, item and count.
    int skillid = 1;
    int number22 = 1;
    /// Where the six cards come to rest, below the reward area.
    static inline const std::array<engine::Vec2, ChestTable::slots> pos = {
        {{-220, 446}, {0, 447}, {220, 446}, {-220, 179}, {0, 179}, {220, 179}}};
    /// Where a card leaves the chest.
    static inline const engine::Vec2 chestMouth{12, -48};

    void InitUI() override;
    void onDestroy() override;
    void Oncontinue() override;
    void Onclaim() override;

    /// Spends the chest's points and gives its six rewards; false when the chest is not full.
    bool AddCount();
    /// Plays the opening clip; each of its six events shows the next reward.
    void InitSkill();
    /// Shows the reward of slot `index` (1 to 6) from the deal in `skillid` and `number22`.
    void GetSkill(int index);
    /// Puts slot `index`'s ring of light round its card once the card has landed.
    void moveend(int index);
    /// Closes the panel with its exit slide.
    void Reward();

    /// The rewards of the last opening, in slot order; empty before one.
    const std::optional<ChestOpening::Dealt>& dealt() const { return dealt_; }
    /// The cards shown so far.
    int shown() const { return shown_; }

private:
    engine::Node* slot(int i) const;
    void showNext();
    void refreshOthers();

    std::optional<ChestOpening::Dealt> dealt_;
    int shown_ = 0;
};

}  // namespace rewards
