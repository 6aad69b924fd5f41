/*
 * Prepares the panel shown before a level and starts the level from it. InitUI clears earlier
 * booster choices, sets up the booster buttons, settles the level number and then draws texts,
 * stars and the right start button. OnStartButton checks the lives, loads local level data where
 * that is in use, and changes to the game scene.
 */
#include "hud/play_panel.h"

#include "hud/skill_play_btn.h"

#include "ads/ads_all.h"
#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "hud/level_kind.h"
#include "ui/ui.h"

#include <string>

namespace hud {
namespace {

constexpr int preLevelBoosters = 3;
constexpr int firstPreLevelBooster = 9;  // five more moves, a striped candy and a colour ball: 9, 10, 11

void replaceCount(std::string& text, int n) {
    // Replaces the first placeholder only, and leaves a text without one unchanged.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, std::to_string(n));
}

}  // namespace

void PlayPanel::InitUI() {
    panel = engine::Ref<PlayPanel>(*this);
    foundation::DataManager& data = foundation::DataManager::Instance();
    data.b_openGoolgeVideo = false;
    // Choices made for an earlier level must not carry over, so all three are cleared each time
    // the panel opens.
    data.bSelectPlaySkill1 = data.bSelectPlaySkill2 = data.bSelectPlaySkill3 = false;
    // The three pre-level boosters, each shown by its own button: count, plus, tick, or the level that opens it.
    for (int i = 0; i < preLevelBoosters; ++i)
        if (engine::Node* slot = node().find("bg/SkillFather/S_SkillPlayButton" + std::to_string(i + 1)))
            if (auto* button = slot->get<SkillPlayBtn>()) button->InitSkill(firstPreLevelBooster + i);
    board::LevelManager& level = board::LevelManager::Instance();
    // Level numbers start at 1. This comes before the texts and stars, since both are looked up by
    // this number.
    if (level.iLevelIndex <= 0) level.iLevelIndex = 1;
    // An exception while filling in texts or stars is logged and goes no further, so the start
    // button is still set up below.
    try {
        InitLanguageFont();
        showStars(data.GetDBKey(std::string(foundation::keys::levelStars) + std::to_string(level.iLevelIndex), 0));
    } catch (const std::exception& error) {
        engine::log::error(" OnStart Play  err {}", error.what());
    }
    showFreeStart();
}

void PlayPanel::showFreeStart() {
    // The replay flag selects exactly one of the two start buttons. The second is switched through
    // its parent, so whatever shares that parent appears and disappears with it.
    const bool offered = foundation::DataManager::isreplay;
    detail.StartButton_Button->node().setActive(!offered);
    detail.StartButton1_Button->node().parent()->setActive(offered);
    if (engine::Node* label = detail.StartButton1_Button->node().find("Label"); label && offered)
        foundation::SetLanguageText(*label, "Common_Start");
}

void PlayPanel::OnFreePowerBtn() {
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // The index is set before ShowVideo, so the request already carries its purpose when the video
    // is asked for.
    ads.index = "FreePower";
    ads.ShowVideo();
}

void PlayPanel::onDestroy() {
    // Leaves the reference alone if another panel has published itself in the meantime.
    if (panel.get() == this) panel = nullptr;
}

void PlayPanel::InitLanguageFont() {
    const int level = board::LevelManager::Instance().iLevelIndex;
    foundation::SetLanguageText(detail.Common_Start_Text->node(), "Common_Start");
    foundation::SetLanguageFont(detail.FreePowerText_Text, 0, 2, 0, "text_FreePower");
    detail.TextRemark_Text->setText(levelKindLine(level).value_or(""));
    // Without a localized title the widget keeps the text it already has.
    if (std::optional<std::string> title = foundation::localizedText("Level_Interface_Level")) {
        replaceCount(*title, level);
        detail.Level_Interface_LevelS_Text->setText(*title);
    }
}

// 3 shows all three stars, 2 the first two, 1 the first, anything else none.
void PlayPanel::showStars(int stars) {
    detail.star1_Node->setActive(stars >= 1 && stars <= 3);
    detail.star2_Node->setActive(stars >= 2 && stars <= 3);
    detail.star3_Node->setActive(stars == 3);
}

void PlayPanel::OnStartButton() {
    foundation::UserManager& user = foundation::UserManager::Instance();
    user.refreshLives();  // the lives that the clock has given back since they were last counted
    // Too few lives stop the start unless getLoveInfinite is above zero. The press then has no
    // effect and the panel stays open; no life is taken here in either case.
    if (user.getPower() < iCutLove && user.getLoveInfinite() <= 0) return;
    if (foundation::DataManager::isLocalDataLeve) {
        // The flag is lowered before the load is requested, so a value left from an earlier level
        // can't pass for this one.
        board::LevelManager::isNetLoadOver = false;
        board::LevelManager::Instance().LoadLevelData(false, "");
    }
    ui::UI::Instance().ClosePanel(*this, true, false);
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
}

}  // namespace hud
