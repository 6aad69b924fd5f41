/*
 * Asks the scene manager for the game scene, passing no level number.
 */
#include "map/level_scene.h"

#include "foundation/scene_manager.h"

namespace map {

void LevelScene::SelectLevel() {
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
}

}  // namespace map
