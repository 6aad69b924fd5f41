#pragma once
/// The registry of the game's scenes and the one way to change scene: through the persistent loading overlay and
/// the small "LoadingScene", which then loads the target.
#include "foundation/scene_type.h"
#include "foundation/singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

struct SceneInfoData {
    std::string SceneName;
    std::vector<std::string> Params;
};

class SceneManager : public Singleton<SceneManager> {
public:
    /// The scenes loaded by name, never registered.
    static constexpr const char* loadingScene = "LoadingScene";
    static constexpr const char* startScene = "StarBegin";

    /// Registers MainScene, LevelScene, GameScene and LevelEditor.
    void InitSceneInfo();
    /// An id that is registered already keeps its first name.
    void RegisterScene(EnumSceneType id, std::string name, std::vector<std::string> params = {});
    /// The registered name; an unregistered id logs "This Scene is not register! ID: " and gives nothing.
    std::optional<std::string> GetSceneName(EnumSceneType id) const;
    /// Shows the loading overlay, closes the windows, remembers the target and loads the loading scene.
    void ChangeScene(EnumSceneType id);

    std::map<EnumSceneType, SceneInfoData> dicSceneInfos;
};

const char* sceneTypeName(EnumSceneType id);

}  // namespace foundation
