/*
 * Turns the app's return to the foreground into an opened pause panel. The application callback
 * starts a routine that polls canPause and gives up after a limited number of tries.
 */
#include "hud/panels/pause_on_return.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "hud/panels/pause_panel.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

namespace hud {

namespace {

using foundation::DataManager;
using session::PassLevel;

}  // namespace

void PauseOnReturn::onApplicationPause(bool paused) {
    // Each change of state ends the previous attempt, so going away again cancels it and a quick
    // return leaves just one routine polling.
    stopRoutine(trying_);
    if (!paused) trying_ = startRoutine(pauseWhenReady());
}

bool PauseOnReturn::canPause() {
    const PassLevel* level = PassLevel::action.get();
    const ui::BaseUIAnimation* flights = ui::BaseUIAnimation::action.get();
    // A level object must exist, while a missing flight animation object simply counts as no
    // flights.
    return level && PassLevel::isLevelStart && !PassLevel::isWinFlag && !PassLevel::isLoseFlag &&
           !DataManager::bSkillIng && !DataManager::Instance().bplayGameSkill && level->isCanUseSkill(true) &&
           board::LevelManager::iNowMove > 0 && !(flights && flights->flyCount > 0) &&
           ui::UI::Instance().GetUICount() == 0;
}

engine::Routine PauseOnReturn::pauseWhenReady() {
    for (float tried = 0; tried <= tryFor; tried += tryEvery) {
        if (canPause()) {
            // The mark is saved before the panel opens; PausePanel sets it back to 0 on resume or
            // on leaving the level.
            DataManager::Instance().SaveDBKey(PausePanel::backgroundPauseKey, 1);
            engine::log::info("analytics: Level:Pause:Level_{}", DataManager::iSelectNowLv);
            ui::UI::Instance().OpenPanel(ui::UIPanelType::Pause);
            co_return;
        }
        co_await engine::seconds(tryEvery);
    }
}

}  // namespace hud
