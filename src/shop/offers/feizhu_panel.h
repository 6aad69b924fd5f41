#pragma once
/// The piggy bank: the coins that won levels have put in it ("n/300"), sold as one pack once it holds 200. The pig
/// appears and stands; the buy button stays at half opacity, and does nothing, below 200. The purchase itself gives
/// and saves the coins; `PayOk` then plays the payout: the pig's shake with its blooms, the coins flying to the map's
/// counter, the bank shown empty here and on the map's side button. Closing waits for the payout to end. Published in
/// `panel` while open, so that the grant can find it.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define FEIZHU_PANEL_WIDGETS(WIDGET, BUTTON)              \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Pig, Node, "BgImage/Pig")                      \
    WIDGET(Count, Text, "BgImage/CountPlate/Count")       \
    WIDGET(Remark, Text, "BgImage/Remark")                \
    WIDGET(Price, Text, "BgImage/OKButton/Label")         \
    BUTTON(OKButton, "BgImage/OKButton")                  \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(feizhu, FEIZHU_PANEL_WIDGETS)

class feizhuPanel final : public feizhuPanelBase {
public:
    static inline engine::Ref<feizhuPanel> panel;

    static constexpr const char* payKey = "VantropeGoogle_pig";
    static constexpr const char* priceRow = "17";  // the gold-shop row whose price stands in for the store's
    static constexpr const char* coinsKey = "DB_FeizhuGB";
    static constexpr int buyFrom = 200;
    static constexpr int full = 300;
    static constexpr float idleOpacity = 0.5f;
    /// The bloom effect spawned over the pig as it pays out.
    static constexpr const char* bloomTemplate = "Offers/PiggyBloom";

    void InitUI() override;
    void OnOKButton() override;
    void OnS_CloseButton() override;

    /// The payout show after a successful purchase of the bank (the coins are already given).
    void PayOk();

    /// False while the payout plays.
    bool IsClickCloseBtn = true;

private:
    void showBank(int coins);
    void bloom();
    engine::Routine payout(int coins);

    int shown_ = 0;  // the coins on show, at most `full`
};

}  // namespace shop
