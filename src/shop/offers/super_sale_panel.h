#pragma once
/// The super sale: three boosters shown one after another as their covers lift, with a wheel of light turning
/// behind them, sold as one pack. Pressing buy puts the sale on record at once, whether or not the purchase goes
/// through, and hands the product key to the store.
#include "engine/routine/routine.h"
#include "shop/offers/offer_pack.h"
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define SUPER_SALE_PANEL_WIDGETS(WIDGET, BUTTON)          \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Remark, Text, "BgImage/Remark")                \
    WIDGET(Wheel, Node, "BgImage/Show/Wheel")             \
    WIDGET(Image1, Node, "BgImage/Show/Image1")           \
    WIDGET(Image2, Node, "BgImage/Show/Image2")           \
    WIDGET(Image3, Node, "BgImage/Show/Image3")           \
    WIDGET(Items, Node, "BgImage/Inset/Items")            \
    WIDGET(Price, Text, "BgImage/PayButton/Label")        \
    BUTTON(PayButton, "BgImage/PayButton")                \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(SuperSale, SUPER_SALE_PANEL_WIDGETS)

class SuperSalePanel final : public SuperSalePanelBase {
public:
    static constexpr const char* payKey = "Vantrope_499_022";
    static constexpr const char* pressedKey = "PayKeyLogVantrope_499_02";
    static constexpr float firstReveal = 0.45f;  // after the panel's drop
    static constexpr float revealSpacing = 0.35f;
    static constexpr float wheelTurnSeconds = 6;
    /// The purchase gives two each of the three boosters on show on top of the pack's row.
    static constexpr BonusBooster bonus[] = {{3, 2}, {4, 2}, {5, 2}};

    void InitUI() override;
    void OnPayButton() override;

private:
    /// One booster's turn: it pops in, then its cover lifts with the reward sound.
    engine::Routine reveal(engine::Ref<engine::Node> image, float delay);
};

}  // namespace shop
