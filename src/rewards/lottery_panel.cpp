/*
 * Runs one opening of the wheel as a chain of button handlers and timed routines that meet through
 * a few fields. `InitUI` fills the slots, then resumes a paid spin or offers a payment;
 * `ActivateTheLuckyDraw` starts `turn`, which repeats full turns while `bFloat` holds.
 * `OnStop_Button` draws and grants the prize, leaves its slot in `iOverResult` and clears
 * `bFloat`; `turn` then runs the wheel out and calls `RewardOver`. The routines hold a Ref to the
 * panel and test it after each wait, because the panel can be gone by then.
 */
#include "rewards/lottery_panel.h"

#include "ads/ads_all.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "shop/pay_manager.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <vector>

namespace rewards {

using foundation::DataManager;
using foundation::UserManager;

namespace {

constexpr const char* turnSound = "wheel_rot_start";
constexpr const char* stopSound = "wheel_rot_end";
constexpr const char* prizeSound = "reward";
constexpr const char* watchAdsKey = "LotteryWatchAds";
constexpr const char* goldLessKey = "Gold_Less";
constexpr const char* messageFrame = "    ";  // the short message stands framed by blanks

constexpr int goldItem = 6;
constexpr int livesItem = 7;
constexpr int unlimitedLivesItem = 8;
constexpr int unlimitedLivesItemToo = 14;
// Bounds the booster branch of `grant`: an item above 11, such as 14, goes on to the switch
// whatever `boosterOfItem` answers.
constexpr int lastBoosterItem = 11;
constexpr double hoursPerUnlimitedUnit = 0.5;

constexpr float swingDegrees = 15;
constexpr float swingSeconds = 0.2f;
constexpr float settleDelaySeconds = 1;
struct SettleStep {
    float degrees, seconds;
};
// The seven steps last 1.3 s and start 1 s into the run-out, so they end at 2.3 s: 0.3 s after the
// wheel rests on slot index 0, but before it rests on index 2 (2.4 s).
constexpr SettleStep settleSteps[] = {{-10, 0.25f}, {9, 0.25f}, {-7, 0.2f}, {5, 0.2f},
                                      {-3, 0.15f},  {1, 0.15f}, {0, 0.1f}};
// The run-out: slot index i comes under the pointer after a turn of -(restDegrees + slotDegrees * i).
constexpr float restDegrees = 315;
// Eight slots of 45 degrees fill the circle. Index 0 ends at -315, index 1 at -360 and index 7 at
// -630; the time grows with the way, from 2 s for index 0 to 3.4 s for index 7.
constexpr float slotDegrees = 45;
constexpr float runOutSeconds = 2;
constexpr float runOutSecondsPerSlot = 0.2f;

void setText(engine::Text* text, const std::string& words) {
    if (text) text->setText(words);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void LotteryPanel::InitUI() {
    panel = *this;
    isgain = true;
    // The day is fixed here for the whole opening, so a spin stopped after midnight still counts
    // for the day on which the panel opened.
    sTime = foundation::Util::GetNowTime_Day();
    day = LotteryDay(sTime);
    foundation::SetLanguageText(detail.Title_Text->node(), "Lottery_title1");
    foundation::SetLanguageText(detail.Subtitle_Text->node(), "Lottery_title2");
    foundation::SetLanguageText(detail.Note_Text->node(), "Lottery_title3");
    foundation::SetLanguageText(detail.StopText_Text->node(), "Lottery_Stop");
    foundation::SetLanguageText(detail.GrayText_Text->node(), "Lottery_Stop");
    foundation::SetLanguageText(detail.FreeText_Text->node(), "Lottery_Free");
    foundation::SetLanguageText(detail.VideoText_Text->node(), "Lottery_Video");
    setText(detail.PriceText_Text.get(), std::to_string(iGold));
    ResLotteryUI();
    if (LotteryDay::spinPaid())
        ActivateTheLuckyDraw();
    else
        showPayButtons();
    startRoutine(refreshVideoButton(*this));
}

// The pointer's swing loops forever, so it has to be killed here. `panel` is cleared only while it
// still names this object; otherwise a newer panel's entry would be lost.
void LotteryPanel::onDestroy() {
    pointerTween.kill();
    wheelTween.kill();
    if (panel.get() == this) panel = {};
    LotteryPanelBase::onDestroy();
}

void LotteryPanel::ResLotteryUI() {
    engine::Node& wheel = *detail.ZhuanpanObj_Node;
    const foundation::Table& table = DataManager::Instance().dDatazhuanpan;
    for (int slot = 1; slot <= LotteryDay::slots; ++slot) {
        const std::string k = std::to_string(slot);
        // Slots count from 1 in the scene's names and in `rowOfSlot`, but from 0 in `prizeOf`:
        // slot 3 takes `prizeOf(2)` and fills Text3 and R3.
        const LotteryDay::Prize prize = day.prizeOf(slot - 1);
        if (!table.has(std::to_string(day.rowOfSlot(slot)))) continue;  // logged by prizeOf
        if (engine::Node* count = wheel.find("Image_ft/Text_ft/Text" + k))
            if (auto* text = count->get<engine::Text>()) text->setText("x" + std::to_string(prize.count));
        engine::Node* icon = wheel.find("Image_ft/R_ft/R" + k);
        auto* image = icon ? icon->get<engine::Image>() : nullptr;
        const std::string picture = ui::BaseUIAnimation::awardPicturePrefix + std::to_string(prize.item);
        if (!image || !engine::world().resources().findPicture(picture)) {
            engine::log::error("UI error :the wheel has no slot {} or no picture {}", slot, picture);
            continue;
        }
        image->setPicture(picture);
    }
}

// Offers one way to pay: with 0, 1 or 2 spins stopped today the video button shows, from 3 on the
// gold button.
void LotteryPanel::showPayButtons() {
    const bool byVideo = day.nextSpinByVideo();
    isShowFreeAD = byVideo;
    setShown(&detail.Stop_Button_Button->node(), false);
    setShown(detail.grayImg_Node.get(), false);
    setShown(&detail.Free_Button_Button->node(), false);
    setShown(&detail.ViewAd_Button_Button->node(), byVideo);
    setShown(&detail.pay_Button_Button->node(), !byVideo);
}

// While the video button shows, it takes presses again every half second: a press that found no video leaves it
// waiting until then.
engine::Routine LotteryPanel::refreshVideoButton(engine::Ref<LotteryPanel> self) {
    for (;;) {
        if (!self) co_return;
        co_await engine::seconds(self->delayTime);
        if (!self) co_return;
        engine::Node& video = self->detail.ViewAd_Button_Button->node();
        // `isShowFreeAD` is cleared when a spin starts, so the button is not enabled again once
        // its offer has been used.
        if (video.activeSelf() && self->isShowFreeAD) self->detail.ViewAd_Button_Button->setInteractable(true);
    }
}

void LotteryPanel::OnViewAd_Button() {
    detail.ViewAd_Button_Button->setInteractable(false);
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // The tag goes in before the video is asked for, since it marks the payout as belonging to a
    // spin.
    ads.index = videoTag;
    ads.ShowVideo();
}

void LotteryPanel::Onpay_Button() {
    // Must come before the spend: `ActivateTheLuckyDraw` ignores a second spin, so without this
    // test a further press would take gold and give nothing.
    if (spun) return;
    UserManager& user = UserManager::Instance();
    // The exact price is enough: at 50, a player with 50 gold can spin and one with 49 gets the
    // message.
    if (user.getGold() < iGold) {
        if (foundation::GameController* controller = foundation::GameController::Instance.get())
            controller->ShowToast(messageFrame + foundation::localizedText(goldLessKey).value_or("") + messageFrame);
        return;
    }
    // The spend and the paid mark land in one step, so a quit cannot take the gold without the spin.
    user.delGold(iGold);
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
    ActivateTheLuckyDraw();
}

void LotteryPanel::OnFree_Button() {
    ActivateTheLuckyDraw();
}

void LotteryPanel::ActivateTheLuckyDraw() {
    if (spun) {
        engine::log::info("lottery: a spin was asked for while one runs; ignored");
        return;
    }
    // Nothing here sets `spun` back to false, so one opening gives one spin; the next needs the
    // panel opened again.
    spun = true;
    LotteryDay::setSpinPaid(true);
    setShown(&detail.Stop_Button_Button->node(), true);
    setShown(&detail.ViewAd_Button_Button->node(), false);
    setShown(&detail.Free_Button_Button->node(), false);
    setShown(&detail.pay_Button_Button->node(), false);
    isShowFreeAD = false;
    // Both values must stand before `turn` starts. `OnStop_Button` accepts a press only while the
    // result is -1, and with `bFloat` false the loop would be skipped and the run-out would use -1
    // as its slot.
    iOverResult = -1;
    bFloat = true;
    swingPointer();
    startRoutine(turn(*this));
}

void LotteryPanel::swingPointer() {
    engine::Node& pointer = *detail.zhizhentop_Node;
    pointerTween.kill();
    // Puts the pointer where each round of the loop begins; one round is two legs of 0.2 s.
    pointer.setRotation(-swingDegrees);
    pointerTween = engine::tween(pointer)
                       .rotate(swingDegrees, swingSeconds)
                       .ease(engine::Ease::inOutSine)
                       .then()
                       .rotate(-swingDegrees, swingSeconds)
                       .ease(engine::Ease::inOutSine)
                       .loop(engine::Tween::forever, engine::Loop::rerun);
}

engine::Routine LotteryPanel::settle(engine::Ref<LotteryPanel> self) {
    co_await engine::seconds(settleDelaySeconds);
    if (!self) co_return;
    self->pointerTween.kill();
    engine::Tween steps = engine::tween(*self->detail.zhizhentop_Node);
    bool first = true;
    for (const SettleStep& step : settleSteps) {
        if (!first) steps.then();
        steps.rotate(step.degrees, step.seconds);
        first = false;
    }
    // Kept in the field so that `onDestroy` can also end the settling.
    self->pointerTween = steps;
}

// Stop takes effect at the end of a full turn: a press 0.5 s into a turn of 1.6 s waits another
// 1.1 s. The wheel then stands at a whole circle, so setting it to 0 for the run-out makes no
// visible jump.
engine::Routine LotteryPanel::turn(engine::Ref<LotteryPanel> self) {
    while (self && self->bFloat) {
        ui::playUiSound(turnSound);
        engine::Node& wheel = *self->detail.ZhuanpanObj_Node;
        wheel.setRotation(0);
        self->wheelTween = engine::tween(wheel).rotate(-360, turnSeconds).ease(engine::Ease::linear);
        co_await engine::seconds(turnSeconds);
    }
    if (!self) co_return;
    self->startRoutine(settle(self));
    // Valid here, because `OnStop_Button` is what ends the loop and it sets the index in the same
    // call, without a wait between.
    const int index = self->iOverResult;
    const float seconds = runOutSeconds + runOutSecondsPerSlot * float(index);
    engine::Node& wheel = *self->detail.ZhuanpanObj_Node;
    wheel.setRotation(0);
    self->wheelTween =
        engine::tween(wheel).rotate(-(restDegrees + slotDegrees * float(index)), seconds).ease(engine::Ease::outSine);
    co_await engine::seconds(seconds);
    if (self) self->RewardOver();
}

void LotteryPanel::OnStop_Button() {
    // Only the first press of a spin stops it; later ones, before the button is swapped, count for nothing.
    if (!spun || !bStart || iOverResult != -1) return;
    bStart = false;
    LotteryDay::setSpinPaid(false);
    day.markStopped(foundation::Util::GetNowTime());
    setShown(&detail.Stop_Button_Button->node(), false);
    setShown(detail.grayImg_Node.get(), true);
    // Blocks the close button until `RewardOver` has shown the prize.
    isgain = false;
    // The number picks the weight column for the draw: spins 1 to 4 use their own, the fifth and
    // later ones column 0.
    iZhuanpanClickCount = day.advanceSpinCount();
    ui::playUiSound(stopSound);
    // `draw` also records the slot as won, so it may run only once per stop.
    const int index = day.draw(iZhuanpanClickCount);
    const LotteryDay::Prize prize = day.prizeOf(index);
    iOverResultiRewardID = prize.item;
    iOverResultiRewardCount = prize.count;
    // Granted in the step that ends the paid spin, so that the save never holds one without the other.
    grant(prize);
    DataManager::Instance().SaveDBKey(watchAdsKey, 0);
    engine::log::info("lottery: slot {} won, {} of item {}", index, prize.count, prize.item);
    bFloat = false;
    iOverResult = index;
    // Comes after `markStopped`, which has set the wait of the map's button by now.
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) {
        screen->CheckLotteryTime();
        screen->hideLotteryDot();
    }
}

// Boosters go first: a non-zero `boosterOfItem` up to the bound is handed out as a skill. The rest
// go by item number, and an unknown one is logged and gives nothing.
void LotteryPanel::grant(const LotteryDay::Prize& prize) {
    UserManager& user = UserManager::Instance();
    const int item = prize.item;
    const int count = prize.count;
    if (const int booster = shop::PayManager::boosterOfItem(item); booster && item <= lastBoosterItem) {
        user.SendRewardSkill(0, count, booster);
        return;
    }
    switch (item) {
        case goldItem:
            user.addGold(count);
            foundation::analytics::event("Gold", "Reward", std::to_string(count));
            break;
        case livesItem:
            user.addPower(count);
            foundation::analytics::event("Lives", "lottery", std::to_string(count));
            break;
        case unlimitedLivesItem:
        // Each unit is worth half an hour, so a count of 3 adds 1.5.
        case unlimitedLivesItemToo: user.AddLoveInfinite(count * hoursPerUnlimitedUnit); break;
        default: engine::log::error("lottery: item {} is not a prize the wheel can give", item); break;
    }
}

void LotteryPanel::RewardOver() {
    const int item = iOverResultiRewardID;
    const int count = iOverResultiRewardCount;
    ui::BaseUIAnimation::instance().ShowProp({item}, {count}, &node());
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) {
        if (item == goldItem) screen->CreateGoldIcon(count);
        if (item == livesItem) screen->CreateLiveIcon(count);
        screen->RefreshUI();
    }
    ui::playUiSound(prizeSound);
    // The player may now close the panel without waiting for `closeLater`.
    isgain = true;
    startRoutine(closeLater(*this));
}

engine::Routine LotteryPanel::closeLater(engine::Ref<LotteryPanel> self) {
    co_await engine::seconds(closeAfterPrizeSeconds);
    // `leaving` covers a panel closed by hand during the wait, which must not be closed a second
    // time.
    if (!self || self->leaving()) co_return;
    ui::UI::Instance().ClosePanel(*self);
}

void LotteryPanel::PayCloseUI() {
    if (leaving()) return;
    engine::log::info("lottery: closed for a purchase{}", LotteryDay::spinPaid() ? "; its paid spin waits" : "");
    ui::UI::Instance().ClosePanel(*this);
}

// Before Stop, closing is allowed even while the wheel turns: the paid mark stays set, and the
// next opening resumes the spin.
void LotteryPanel::OnS_CloseButton() {
    if (!isgain) return;
    LotteryPanelBase::OnS_CloseButton();
}

}  // namespace rewards
