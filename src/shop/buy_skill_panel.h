#pragma once
/// The booster shop: three of one booster for gold. It offers the booster named in
/// `DataManager::OpenBuySkillSwitchIconType` when it opens (1 to 5 in-level, 6 to 8 pre-level); without enough gold
/// its buy button opens the gold shop instead. One purchase per opening. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define BUY_SKILL_PANEL_WIDGETS(WIDGET, BUTTON)          \
    WIDGET(Title, Text, "bg/Ribbon/Title")               \
    WIDGET(Skillicon, Image, "bg/Skillicon")             \
    WIDGET(Count, Text, "bg/Count")                      \
    WIDGET(Remark, Text, "bg/Remark")                    \
    WIDGET(GoldText, Text, "bg/BuyButton/Label")         \
    WIDGET(GoldObj, Node, "GoldObj")                     \
    WIDGET(GoldText1, Text, "GoldObj/GoldText1")         \
    BUTTON(S_Close, "bg/S_Close")                        \
    BUTTON(BuyButton, "bg/BuyButton")
// clang-format on
VANTROPE_PANEL(BuySkill, BUY_SKILL_PANEL_WIDGETS)

class BuySkillPanel final : public BuySkillPanelBase {
public:
    static inline engine::Ref<BuySkillPanel> panel;
    static constexpr int boostersSold = 3;

    /// A booster's price in gold for three, and the reward item that pictures it.
    struct Offer {
        int price;
        int item;
    };
    /// The offer of booster kind 1 to 8; kinds outside are offered as the spoon.
    static Offer offerOf(int kind);

    void InitUI() override;
    void OnBuyButton() override;
    void OnS_Close() override;
    void OnResume() override;
    void onDestroy() override;
    /// The purchase itself, as the buy button makes it after its press.
    void buy();

    int kind = 1;
    int iGold = 0;
    bool isBuySkill = false;

private:
    void showGold();
};

}  // namespace shop
