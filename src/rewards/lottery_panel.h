#pragma once
/// The lucky wheel: eight prize slots in the day's order. A spin is paid with a video for the first three spins of
/// a day and with gold afterwards; the wheel turns until Stop, the prize is drawn by weight (no slot twice in a day
/// until all eight are won), the wheel runs out onto it and the prize is shown; the panel closes 3 s later.
///
/// The prize is granted at Stop, in the same step that counts the spin and ends the paid state, so the save holds
/// either a paid spin not yet stopped (the next opening resumes it for free) or a stopped spin with its prize: a
/// quit at any moment loses nothing and gives nothing twice. The run-out and `RewardOver` only show it.
#include "rewards/lottery_day.h"
#include "ui/panel_declaration.h"

#include <string>

namespace rewards {

// clang-format off
#define LOTTERY_PANEL_WIDGETS(WIDGET, BUTTON)                              \
    WIDGET(Title, Text, "bg_ft/Ribbon/Title")                              \
    WIDGET(Subtitle, Text, "bg_ft/Subtitle")                               \
    WIDGET(Note, Text, "bg_ft/Note")                                       \
    WIDGET(ZhuanpanObj, Node, "bg_ft/Wheel/ZhuanpanObj")                   \
    WIDGET(zhizhentop, Node, "bg_ft/Wheel/zhizhentop")                     \
    WIDGET(grayImg, Node, "bg_ft/BtLayout/grayImg")                        \
    WIDGET(StopText, Text, "bg_ft/BtLayout/Stop_Button/Label")             \
    WIDGET(GrayText, Text, "bg_ft/BtLayout/grayImg/Label")                 \
    WIDGET(VideoText, Text, "bg_ft/BtLayout/ViewAd_Button/Label")          \
    WIDGET(FreeText, Text, "bg_ft/BtLayout/Free_Button/Label")             \
    WIDGET(PriceText, Text, "bg_ft/BtLayout/pay_Button/Label")             \
    BUTTON(Stop_Button, "bg_ft/BtLayout/Stop_Button")                      \
    BUTTON(ViewAd_Button, "bg_ft/BtLayout/ViewAd_Button")                  \
    BUTTON(Free_Button, "bg_ft/BtLayout/Free_Button")                      \
    BUTTON(pay_Button, "bg_ft/BtLayout/pay_Button")                        \
    BUTTON(S_CloseButton, "bg_ft/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Lottery, LOTTERY_PANEL_WIDGETS)

class LotteryPanel final : public LotteryPanelBase {
public:
    /// The open panel, or null.
    static inline engine::Ref<LotteryPanel> panel;
    /// The video payout's tag of a spin.
    static constexpr const char* videoTag = "lottery";
    /// The prize shows this long before the panel closes.
    static constexpr float closeAfterPrizeSeconds = 3;
    /// One full turn of the wheel while it spins.
    static constexpr float turnSeconds = 1.6f;

    void InitUI() override;
    void onDestroy() override;

    /// Asks for a video; its payout starts the spin.
    void OnViewAd_Button() override;
    /// Pays `iGold` and starts the spin; without the gold, only the short message shows.
    void Onpay_Button() override;
    /// Starts a spin without payment (no layout shows it in this edition).
    void OnFree_Button() override;
    void OnStop_Button() override;
    /// Closes only while no drawn prize waits to be shown.
    void OnS_CloseButton() override;

    /// Starts a spin that has been paid for; does nothing while one turns or was drawn in this opening.
    void ActivateTheLuckyDraw();
    /// Shows the prize once the wheel has stopped on it, and closes the panel a little later.
    void RewardOver();
    /// Closes the panel when a purchase is granted on the map. Nothing is lost: a spin not yet stopped stays paid
    /// and resumes on the next opening, and a stopped one has been granted already.
    void PayCloseUI();

    bool spinning() const { return bFloat && spun; }
    /// The slot index drawn in this opening, or -1.
    int drawnSlot() const { return iOverResult; }
    /// Whether the close button closes the panel now.
    bool mayClose() const { return isgain; }

private:
    void ResLotteryUI();
    void showPayButtons();
    void swingPointer();
    void settlePointer();
    /// Gives the prize to the player in this step, without the showing.
    static void grant(const LotteryDay::Prize& prize);
    static engine::Routine turn(engine::Ref<LotteryPanel> self);
    static engine::Routine settle(engine::Ref<LotteryPanel> self);
    static engine::Routine refreshVideoButton(engine::Ref<LotteryPanel> self);
    static engine::Routine closeLater(engine::Ref<LotteryPanel> self);

    LotteryDay day{""};
    std::string sTime;
    bool bFloat = true;
    bool bStart = true;
    bool spun = false;  // a spin was started in this opening
    int iOverResult = -1;
    int iOverResultiRewardID = 1;
    int iOverResultiRewardCount = 1;
    int iZhuanpanClickCount = 0;
    int iGold = 50;
    bool isgain = true;
    bool isShowFreeAD = false;
    float delayTime = 0.5f;
    engine::Tween pointerTween;
    engine::Tween wheelTween;
};

}  // namespace rewards
