#include "hud/panels/tip_win_panel.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "ui/music_controller.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

namespace hud {

namespace {

using foundation::DataManager;

constexpr const char* challengeOpenKey = "DB_ChallengeOpen";
constexpr const char* challengePanelKey = "DB_OpenChallengeUI";  // + today

}  // namespace

void TipWinPanel::InitUI() {
    panel = this;
    DataManager::isreplay = false;
    DataManager& data = DataManager::Instance();
    data.SaveDBKey("FB_isreplay", 0);
    CheckChallenge();
    ui::playUiSound("cheer");
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->BG_Win_play();
    foundation::SetLanguageText(detail.CheerText_Text->node(), "TipWin_Text");
    // The result is saved once, by the finale, when its board has come to rest: saving it here too would count
    // one win twice (the sums, the chest, the streak and the daily three-star count).
    startRoutine(IEClose());
}

void TipWinPanel::CheckChallenge() {
    DataManager& data = DataManager::Instance();
    const int open = data.GetDBKey(challengeOpenKey, 0);
    if (open == 0 && DataManager::iSelectNowLv >= challengesFromLevel) {
        data.SaveDBKey(challengeOpenKey, 1);
        foundation::InitGame::AddChallenge(true);
        engine::log::info("daily challenges unlocked at level {}", DataManager::iSelectNowLv);
    } else if (open != 1) {
        return;
    }
    const std::string today = challengePanelKey + foundation::Util::GetNowTime_Day();
    if (data.GetDBKey(today, 0) == 0) data.SaveDBKey(today, 1);
}

engine::Routine TipWinPanel::IEClose() {
    co_await engine::seconds(showSeconds);
    board::LevelManager::Instance().isPlayTipWinUI = true;
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace hud
