/*
 * Runs the short stop between two scenes: a routine waits briefly, clears the UI, loads the scene
 * whose type DataManager holds in ChangeSceneType, then hides the loading overlay unless the
 * target is the map.
 */
#include "foundation/loading_scene.h"

#include "ads/ads_admob.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/loading_scene_ui.h"
#include "foundation/scene_manager.h"
#include "ui/ui.h"

namespace foundation {
namespace {

constexpr float settleBeforeLoading = 0.1f;

}  // namespace

void LoadingScene::start() {
    ads::AdsAdmob::Instance().HideBaner();
    startRoutine(load());
}

engine::Routine LoadingScene::load() {
    co_await engine::seconds(settleBeforeLoading);
    ui::UI::Instance().ClearUI();
    const EnumSceneType target = DataManager::Instance().ChangeSceneType;
    const auto name = SceneManager::Instance().GetSceneName(target);
    // An unregistered type ends the routine here: nothing is loaded and the overlay is not hidden.
    if (!name) co_return;
    engine::world().loadScene(*name);
    // The map hides the overlay itself once its pages are ready.
    if (LoadingSceneUI* overlay = LoadingSceneUI::action.get(); overlay && target != EnumSceneType::LevelScene)
        overlay->HideLoadingSceneUI();
}

}  // namespace foundation
