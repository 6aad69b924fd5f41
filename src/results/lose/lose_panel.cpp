/*
 * Fills the lose panel, records the loss and turns the buttons into scene changes or a video
 * request. InitUI is the entry: it publishes the panel, saves the counters, sets the texts and
 * starts delayed routines for the tune and a breaking life. The lost level is read from
 * DataManager::iSelectNowLv throughout, and static flags of DataManager carry the player's choice
 * into the next scene. showVideoRetry must come after InitUI, which puts the plain retry back.
 */
#include "results/lose/lose_panel.h"

#include "ads/ads_all.h"
#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "session/pass_level.h"
#include "ui/music_controller.h"
#include "ui/ui.h"

#include <algorithm>
#include <string>

namespace results {

namespace {

using foundation::DataManager;
using foundation::EnumSceneType;

int lostLevel() {
    return DataManager::iSelectNowLv;
}

// A key that was never saved counts as 0, so the first call stores 1.
void addOne(const std::string& key) {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(key, data.GetDBKey(key, 0) + 1);
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as it would match everywhere and the loop would
// not end.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void LosePanel::InitUI() {
    panel = this;
    countLoss();
    startRoutine(playLoseTune());
    session::PassLevel::isLoseFlag = true;

    detail.Retryt_Button_Button->node().setActive(true);
    detail.Retryt_Button2_Button->node().setActive(false);
    detail.RestreBtn_Button->node().setActive(false);
    if (DataManager::Instance().GetDBKey("DB_ReteryTime", 0) == 0) {
        detail.RestreMask_Node->setActive(false);
        detail.RestreFinger_Node->setActive(false);
    }

    foundation::SetLanguageText(detail.RetryText_Text->node(), "Fail_InterFace_Restart");
    foundation::SetLanguageText(detail.Retry2Text_Text->node(), "Fail_InterFace_Restart");
    foundation::SetLanguageText(detail.RestreText_Text->node(), "FREE_BOOSTER_TEXT");
    foundation::SetLanguageText(detail.HintText_Text->node(), "LOSE_SHOW_TEXT");
    foundation::SetLanguageText(detail.ScoreTitle_Text->node(), "Lose_Score");
    foundation::SetLanguageText(detail.LivesTitle_Text->node(), "Lose_Lives");
    // Without a translation the pattern is the bare placeholder, so level 12 shows as "12".
    std::string level = foundation::localizedText("Level_Interface_Level").value_or("%s");
    replaceAll(level, "%s", std::to_string(lostLevel()));
    detail.LevelText_Text->setText(level);
    detail.Score_Text->setText(std::to_string(board::LevelManager::Instance().GetScore()));

    LoadStar();
    engine::log::info("analytics: Level lvLose {}", lostLevel());
    DataManager& data = DataManager::Instance();
    data.SaveDBKey("DB_LosePanel", data.GetDBKey("DB_levelForLoseNumber", 0) + 1);
}

// InitUI calls this once per opening, so each opening adds one to the day's counter and one to the
// level's.
void LosePanel::countLoss() {
    DataManager& data = DataManager::Instance();
    if (lostLevel() > data.GetDBKey(foundation::keys::highestLevelPassed, 0)) data.SaveDBKey("FB_isreplay", 1);
    addOne("FB_failnum" + foundation::Util::GetNowTime_Day());
    addOne("FB_LevelLose" + std::to_string(lostLevel()));
}

// The controller is looked up after the wait, not before, so one that has gone by then is skipped.
engine::Routine LosePanel::playLoseTune() {
    co_await engine::seconds(loseTuneDelay);
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->BG_Lose();
}

// A number without a matching Life node throws, so callers keep to 1 up to lifeIcons.
engine::Node& LosePanel::lifeIcon(int number) const {
    engine::Node* icon = detail.StarGrid_Node->child("Life" + std::to_string(number));
    if (!icon) throw engine::Error("lose panel: no life icon " + std::to_string(number));
    return *icon;
}

// The lives: the last L of the five icons stay, and while lives are missing the one before them breaks, as if a
// life had just been lost (none is: a lost level costs no life).
void LosePanel::LoadStar() {
    foundation::UserManager& user = foundation::UserManager::Instance();
    if (user.getLoveInfinite() > 0) {
        // The fifth icon has to stay on, because loveicon is its child and would be hidden with
        // it.
        for (int icon = 1; icon < lifeIcons; ++icon) lifeIcon(icon).setActive(false);
        lifeIcon(lifeIcons).setActive(true);
        detail.loveicon_Node->setActive(true);
        return;
    }
    detail.loveicon_Node->setActive(false);
    user.refreshLives();  // the lives that the clock has given back since they were last counted
    // The clamp keeps the icon numbers computed below within the row, whatever getPower returns.
    const int lives = std::clamp(user.getPower(), 0, lifeIcons);
    // With 3 lives, icons 3 to 5 stay and icon 2 is shown again to break. With 0 lives none stay
    // and icon 5 breaks; with 5 nothing breaks.
    for (int icon = 1; icon <= lifeIcons; ++icon) lifeIcon(icon).setActive(icon > lifeIcons - lives);
    if (lives < lifeIcons) {
        const int breaking = std::max(lifeIcons - lives, 1);
        lifeIcon(breaking).setActive(true);
        startRoutine(breakLife(breaking));
    }
}

engine::Routine LosePanel::breakLife(int icon) {
    co_await engine::seconds(lifeBreakDelay);
    engine::Node& life = lifeIcon(icon);
    // The burst stands beside the row, so that it stays when the icon goes and the row closes up.
    engine::Node& row = *detail.StarGrid_Node;
    engine::Node& burst = engine::world().instantiate(LoseLiveObj, row.parent());
    // The icon's position is relative to the row, and the burst is the row's sibling, so the two
    // are added.
    burst.setPosition(row.position() + life.position());
    life.setActive(false);
}

void LosePanel::OnRetryt_Button() {
    afterPress(detail.Retryt_Button_Button->node(), [this] { Call_RePlay(); });
}

void LosePanel::OnRetryt_Button2() {
    afterPress(detail.Retryt_Button2_Button->node(), [this] { Call_RePlay(); });
}

// Levels 1 and 2 restart in the game scene at once. Levels 3 to 6 go through the level scene, and
// from 7 on an interstitial is requested first.
void LosePanel::Call_RePlay() {
    const int level = lostLevel();
    if (level > interstitialAbove) ads::AdsAll::Instance().ShowInterstitial();
    DataManager::isreplay = true;
    if (level <= directRetryUpTo) {
        DataManager::iSelectNowLv = level;
        foundation::SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
        return;
    }
    // Both values are set before the scene change, so they are in place when the level scene
    // starts.
    DataManager::bReplay = true;
    DataManager::iReplay = level;
    foundation::SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

// Hands over the same bReplay and iReplay as a retry from level 3 up, but asks for no interstitial
// and goes to the level scene for the first levels too.
void LosePanel::OnS_CloseButton() {
    DataManager::isreplay = true;
    DataManager::Instance().SaveDBKey("FB_Leveltype", std::string_view("normal"));
    DataManager::bReplay = true;
    DataManager::iReplay = lostLevel();
    foundation::SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

void LosePanel::OnRestreBtn() {
    // The panel is closed first, and nothing after this touches its members; keep it that way.
    ui::UI::Instance().ClosePanel(*this, true, false);
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // ShowVideo gets no argument, so the name of the asking panel is stored before the call.
    ads.index = "LosePanel";
    ads.ShowVideo();
}

// Reverses the button state that InitUI set; both retry buttons end in Call_RePlay, and just one
// of them shows at a time.
void LosePanel::showVideoRetry() {
    detail.Retryt_Button_Button->node().setActive(false);
    detail.Retryt_Button2_Button->node().setActive(true);
    detail.RestreBtn_Button->node().setActive(true);
}

}  // namespace results
