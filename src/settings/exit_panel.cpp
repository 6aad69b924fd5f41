#include "settings/exit_panel.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/game_quit_panel.h"
#include "foundation/language.h"
#include "foundation/saved_keys.h"
#include "foundation/scene_manager.h"
#include "foundation/util.h"
#include "session/pass_level.h"
#include "ui/ui.h"

namespace settings {

namespace {

using foundation::DataManager;

constexpr const char* adOpportunitiesKey = "FB_inadsnum";  // + day: the day's count of ad opportunities
constexpr const char* adsRemovedKey = "db_ADFree";
// Leaving a level costs the life it was started with.
constexpr const char* lifeCost = "-1";

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    foundation::SetLanguageText(widget->node(), key);
}

}  // namespace

bool ExitPanel::inLevel() {
    // The level's session lives exactly as long as the level's scene, however the level was entered.
    return bool(session::PassLevel::action);
}

void ExitPanel::InitUI() {
    panel = this;
    const bool level = inLevel();
    text(detail.ExitUIRemark_Text, level ? "ExitUIRemark2" : "ExitUIRemark1");
    text(detail.ExitTitle_Text, "ExitTitle");
    text(detail.ExitUIConBtn_Text, "ExitUIConBtn");
    text(detail.ExitUISureBtn_Text, "ExitUISureBtn");
    detail.consumeText_Text->setText(lifeCost);
    // Only a level has a life at stake; on the map leaving costs nothing, so the cost is not shown there.
    detail.consume_Node->setActive(level);
    showInterstitial();
}

void ExitPanel::showInterstitial() {
    if (DataManager::iSelectNowLv < countedFromLevel) return;
    ++exitCount;
    DataManager& data = DataManager::Instance();
    if (exitCount % 2 != 0 || data.GetDBKey(adsRemovedKey, 0) == 1) return;
    if (data.platform() != platform::PlatformId::Android || !DataManager::b_isGoolge) return;
    const std::string key = foundation::keys::composed(adOpportunitiesKey, foundation::Util::GetNowTime_Day());
    data.SaveDBKey(key, data.GetDBKey(key, 0) + 1);
}

void ExitPanel::OnSure_Button() {
    if (foundation::GameController::launchType == 1) foundation::GameController::launchType = 3;
    if (!inLevel()) {
        engine::log::info("exit panel: leaving the game");
        if (foundation::GameQuitPanel::quitGame) {
            foundation::GameQuitPanel::quitGame();
        } else {
            engine::log::error("exit panel: the app gave no way to quit");
        }
        return;
    }
    session::endOpenReplay();
    // The scene change takes the panel away with the level.
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
}

void ExitPanel::OnContinue_Button() {
    ui::UI::Instance().ClosePanel(*this);
}

void ExitPanel::OnS_Close_Button() {
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace settings
