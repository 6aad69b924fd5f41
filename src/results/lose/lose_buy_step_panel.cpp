/*
 * Runs the offer from opening to decision: InitUI fills the panel and starts the countdown, and a
 * purchase, a video reward, a refusal or the timeout then settles it. isExit says that a decision
 * was taken, BuyStep that it gave moves. OnExit reads both flags to choose between resuming the
 * level and losing it, so they must be set before the panel is closed. The move counts and the
 * hint data are static or shared state that outlives the panel.
 */
#include "results/lose/lose_buy_step_panel.h"

#include "ads/ads_all.h"
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "session/pass_level.h"
#include "session/skill_level.h"
#include "ui/music_controller.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <algorithm>
#include <string>

namespace results {

namespace {

constexpr float movesShownAfter = 0.68f;  // the moves card counts up as after a swap

using board::LevelManager;
using foundation::DataManager;

// The name under which the time of the last buy press is stored; under another spelling the lookup
// would fall back to 0.
constexpr const char* buyPressKey = "DB_BuyMoenyLast";
constexpr const char* gameScene = "GameScene";

bool movesLeft() {
    return LevelManager::iNowMove > 0;
}

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    foundation::SetLanguageText(widget->node(), key);
}

}  // namespace

void LoseBuyStepPanel::InitUI() {
    panel = this;
    // Cleared for each offer; OnExit sets it again once moves were given.
    DataManager::isBuyStep = false;
    startRoutine(showGold());
    // Replaces the member's default of 20, so the label and the gold check in OnBuy_Button use the
    // same 50.
    price = goldPrice;
    detail.iGold_Text->setText(std::to_string(price));
    // The video offer belongs to the first out-of-moves after each level load.
    LevelManager& level = LevelManager::Instance();
    const bool videoOffered = level.bLose;
    level.bLose = false;
    detail.FreeBtn_Button->node().setActive(videoOffered);
    if (videoOffered) {
        // Both buttons are too wide to stand side by side in the frame: the frame grows a row at its bottom and
        // the video button takes it, under the buy button. What the frame holds hangs from its top.
        engine::Node& frame = *detail.FreeBtn_Button->node().parent();
        frame.setSize(frame.size() + engine::Vec2{0, videoRow});
        // Half the growth downward keeps the top edge in place: 136 more height, moved by 68.
        // showWinStreak may then shrink the same frame. Both changes are relative, so with the
        // video row and without the strip the frame ends 14 shorter than designed.
        frame.setPosition(frame.position() - engine::Vec2{0, videoRow / 2});
        engine::Node& free = detail.FreeBtn_Button->node();
        free.setPosition(free.position() - engine::Vec2{0, videoRow});
    }
    detail.CloseTime_Text->setText(std::to_string(iTimeCount));
    startCountdown();
    ++DataManager::LoseBuyStepCount;
    text(detail.Title1_Text, "BUY_MOVE_TEXT_Only1");
    text(detail.Title2_Text, "BUY_MOVE_TEXT_Only2");
    text(detail.GuLi_Text, "BUY_MOVE_TEXT");
    text(detail.BuyText_Text, "BUY_MOVE_TEXT_Buy");
    text(detail.FreeText_Text, "BUY_MOVE_TEXT_FreeMoves");
    showGoalHint();
    showWinStreak();
}

void LoseBuyStepPanel::showGoalHint() {
    DataManager& data = DataManager::Instance();
    const std::string picture = data.bLoseTip ? session::PassLevel::getNewSprite(data.iLoseTipCount2) : "";
    // Without a picture for the goal the general hint is shown, so the single-goal view never
    // appears with an empty icon.
    const bool oneGoal = data.bLoseTip && !picture.empty();
    detail.Lose1_Node->setActive(oneGoal);
    detail.Lose2_Node->setActive(!oneGoal);
    if (oneGoal) {
        detail.Lose1Icon_Image->setPicture(picture);
        detail.Lose1Count_Text->setText(std::to_string(data.iLoseTipCount1));
        text(detail.Lose1Text_Text, "BUY_MOVE_Lose1Text");
    } else {
        text(detail.Lose2Text_Text, "BUY_MOVE_Lose2Text1");
    }
    // The hint is used up here; the next offer shows the general text unless the flag is set
    // again.
    data.bLoseTip = false;
}

void LoseBuyStepPanel::showWinStreak() {
    const bool shown = DataManager::iSelectNowLv >= winStreakFromLevel;
    detail.lianxujiangli_Node->setActive(shown);
    if (!shown) {
        // The frame closes up from below over the strip's place; what it holds hangs from its top.
        engine::Node& frame = *detail.lianxujiangli_Node->parent();
        frame.setSize(frame.size() - engine::Vec2{0, winStreakRow});
        frame.setPosition(frame.position() + engine::Vec2{0, winStreakRow / 2});
        // Both buttons move by the same amount, so the video button keeps its place below the buy
        // button.
        for (engine::Node* button : {&detail.Buy_Button_Button->node(), &detail.FreeBtn_Button->node()})
            button->setPosition(button->position() + engine::Vec2{0, winStreakRow});
        return;
    }
    // Exactly one reward row shows: a streak of 0 still gets the first, a streak of 5 the third.
    const int row = std::clamp(DataManager::WininrowCount, 1, 3);
    detail.jiangli1_Node->setActive(row == 1);
    detail.jiangli2_Node->setActive(row == 2);
    detail.jiangli3_Node->setActive(row == 3);
    foundation::SetLanguageFont(detail.Remark_Text, 0, 0, 0, "Continueremark6");
}

engine::Routine LoseBuyStepPanel::showGold() {
    co_await engine::seconds(goldShowDelay);
    // The scene is looked up after the wait, since it may have changed in the meantime.
    const bool inLevel = engine::world().sceneName() == gameScene;
    detail.GoldShow_Node->setActive(inLevel);
    if (inLevel) detail.GoldCount_Text->setText(std::to_string(foundation::UserManager::Instance().getGold()));
}

void LoseBuyStepPanel::startCountdown() {
    // The id is kept so that OnPause and OnS_CloseButton can stop the countdown.
    UC = startRoutine(UpdateClose());
}

engine::Routine LoseBuyStepPanel::UpdateClose() {
    co_await engine::seconds(firstTick);
    for (;;) {
        if (iTimeCount < 0) {
            // The decision is taken here: a press whose handler is still on its way finds it and does nothing.
            isExit = true;
            if (movesLeft()) {
                // Moves came back some other way: the level goes on, and the offer has nothing left to sell.
                ui::UI::Instance().ClosePanel(*this);
            } else {
                openLose();
            }
            co_return;
        }
        // The label is written before the count drops, so 15 stays up through the first wait and
        // the one after it. Sixteen waits lead from 15 to 0, and the offer ends as soon as 0 is
        // written, about 16.1 seconds after an opening without pauses.
        co_await engine::seconds(tick);
        detail.CloseTime_Text->setText(std::to_string(iTimeCount));
        --iTimeCount;
        if (BuyStep) co_return;
    }
}

void LoseBuyStepPanel::OnPause() {
    // The time left stays in iTimeCount, which is a member, so OnResume can go on from it.
    stopRoutine(UC);
}

void LoseBuyStepPanel::OnResume() {
    if (isExit) return;
    startCountdown();
    // The gold may have changed while another panel, such as the gold shop, was on top.
    startRoutine(showGold());
}

void LoseBuyStepPanel::OnBuy_Button() {
    if (isExit) return;
    DataManager& data = DataManager::Instance();
    const std::int64_t now = data.GetAudioNowTime();
    const std::int64_t since = now - data.GetDBKey(buyPressKey, std::int64_t{0});
    // Times are whole seconds: after a press at 100, one at 101 is ignored and one at 102 counts.
    // A clock set back gives a negative difference, which is let through instead of blocking the
    // button until the old time comes round again.
    if (since >= 0 && since <= pressWindowSeconds) {
        engine::log::info("continue offer: a second buy press within {} s is ignored", pressWindowSeconds);
        return;
    }
    // Saved before the gold check, so a press that only leads to the shop also starts the window.
    // An ignored press does not extend it.
    data.SaveDBKey(buyPressKey, now);
    foundation::UserManager& user = foundation::UserManager::Instance();
    if (user.getGold() < price) {
        if (ui::UI::Instance().panelPath(ui::UIPanelType::BuyGold).empty()) {
            // No gold shop in this build: say so, and keep the offer open.
            if (auto* controller = foundation::GameController::Instance.get())
                controller->ShowToast(foundation::localizedText("BUY_MOVE_NoGold").value_or(""));
        } else {
            ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
        }
        // isExit stays false here, so the player can buy after getting more gold.
        return;
    }
    isExit = true;
    ui::playUiSound("ui_shop_buy");
    // Must be set before ClosePanel, because OnExit takes a panel closed without it as not bought.
    BuyStep = true;
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->ReturnLevelMusic();
    addMoves();
    user.buyMove(price);
    ui::UI::Instance().ClosePanel(*this);
}

void LoseBuyStepPanel::OnFreeBtn() {
    if (isExit) return;
    // Keeps a second press from asking for another video; OnUpdate gives the button back.
    detail.FreeBtn_Button->setInteractable(false);
    ads::AdsAll& ads = ads::AdsAll::Instance();
    ads.index = "loseBuyStep";
    ads.ShowVideo();
}

void LoseBuyStepPanel::OnUpdate() {
    if (!detail.FreeBtn_Button->node().activeSelf()) return;
    const float now = float(engine::gameTime().gameTime());
    // The spacing runs from the last time the button was enabled, not from the press, so it can
    // return anywhere from the next update to about three seconds later. The start value of -5
    // lets the first update through.
    if (now - hasVideoTime < videoCheckSpacing) return;
    hasVideoTime = now;
    detail.FreeBtn_Button->setInteractable(true);
}

void LoseBuyStepPanel::VideoBuyFree() {
    isExit = true;
    ui::playUiSound("ui_shop_buy");
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->ReturnLevelMusic();
    addMoves();
    // buyMove is not called on this path, so no gold is taken.
    price = 0;
    BuyStep = true;
    ui::UI::Instance().ClosePanel(*this);
}

void LoseBuyStepPanel::addMoves() {
    // Both counts grow by the same five, so the difference between them is unchanged.
    LevelManager::iNowMove += movesSold;
    LevelManager::ilevelMove += movesSold;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) {
        screen->isOpenLoseBuyStep = false;  // the next time the moves run out, the offer comes again
        screen->SetMovesView(LevelManager::iNowMove, movesShownAfter);
    }
}

void LoseBuyStepPanel::OnS_CloseButton() {
    if (isExit) return;
    isExit = true;
    // Without this the countdown would run on and could open the lose panel a second time.
    stopRoutine(UC);
    if (session::PassLevel* level = session::PassLevel::action.get()) level->PlayLoseAn(false);
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Lose);
}

void LoseBuyStepPanel::openLose() {
    if (session::PassLevel* level = session::PassLevel::action.get()) level->PlayLoseAn(false);
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Lose);
}

void LoseBuyStepPanel::OnExit() {
    // Runs on every way out, before the decision is looked at.
    if (session::SkillLevel* boosters = session::SkillLevel::action.get()) boosters->CloseSkill();
    if (!BuyStep) {
        // A panel closed from outside before any decision counts as a refusal. When isExit is set,
        // the lose panel is already open or the level goes on with moves it got elsewhere.
        if (!isExit) openLose();
        return;
    }
    BuyStep = false;
    DataManager::isBuyStep = true;
    if (session::PassLevel* level = session::PassLevel::action.get()) level->PlayLoseAn(true);
    // A board that is dead after the continue is dealt again.
    if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get())
        match->CheckStalemateGoIEnumerator(true);
}

}  // namespace results
