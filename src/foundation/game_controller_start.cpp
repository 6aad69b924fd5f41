#include "foundation/game_controller_start.h"

#include "engine/scene/node.h"
#include "engine/tween/move_to.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"

namespace foundation {

void GameControllerStart::Init() {
    DataManager& data = DataManager::Instance();
    // The app has read the tables before anything could write the save; this only confirms it.
    data.LocalStaticLoadData();
    // A first short move wakes the tweens before the screens need them.
    engine::moveLocal(node(), {0, 0}, 0.1f, engine::Ease::linear);
    SceneManager::Instance().InitSceneInfo();
    data.LoadPowerTime();
    LoadLanguage(fontAssetFor(DataManager::LanguageTp));
}

engine::Node* GameControllerStart::TouchChecker(engine::Vec2 screenPixel) {
    return GameController::TouchChecker(screenPixel);
}

}  // namespace foundation
