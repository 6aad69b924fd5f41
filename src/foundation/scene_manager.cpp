/*
 * Maps scene types to scene names and starts a change of scene. ChangeScene does not load its
 * target: it stores the type in DataManager and loads the small loading scene, whose routine later
 * asks GetSceneName for the name. The target must therefore be registered by then, or the change
 * stops in the loading scene.
 */
#include "foundation/scene_manager.h"

#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/loading_scene_ui.h"
#include "ui/ui_manager.h"

namespace foundation {

const char* sceneTypeName(EnumSceneType id) {
    switch (id) {
        case EnumSceneType::None: return "None";
        case EnumSceneType::StartGame: return "StartGame";
        case EnumSceneType::MainScene: return "MainScene";
        case EnumSceneType::LevelScene: return "LevelScene";
        case EnumSceneType::GameScene: return "GameScene";
        case EnumSceneType::LevelEditor: return "LevelEditor";
    }
    return "?";
}

void SceneManager::InitSceneInfo() {
    // None and StartGame get no entry here, so unless registered elsewhere they make GetSceneName
    // log an error.
    RegisterScene(EnumSceneType::MainScene, "MainScene");
    RegisterScene(EnumSceneType::LevelScene, "LevelScene");
    RegisterScene(EnumSceneType::GameScene, "GameScene");
    RegisterScene(EnumSceneType::LevelEditor, "LevelEditor");
}

void SceneManager::RegisterScene(EnumSceneType id, std::string name, std::vector<std::string> params) {
    dicSceneInfos.try_emplace(id, SceneInfoData{std::move(name), std::move(params)});
}

std::optional<std::string> SceneManager::GetSceneName(EnumSceneType id) const {
    if (const auto found = dicSceneInfos.find(id); found != dicSceneInfos.end()) return found->second.SceneName;
    engine::log::error("This Scene is not register! ID: {}", sceneTypeName(id));
    return std::nullopt;
}

void SceneManager::ChangeScene(EnumSceneType id) {
    if (LoadingSceneUI* overlay = LoadingSceneUI::action.get()) overlay->ShowLoadingSceneUI();
    ui::UIManager::Instance().CloseUIAll();
    // Must be set before the loading scene runs, since both LoadingScene and the overlay read the
    // target from here.
    DataManager::Instance().ChangeSceneType = id;
    engine::world().loadScene(loadingScene);
}

}  // namespace foundation
