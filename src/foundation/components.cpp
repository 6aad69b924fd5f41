/*
 * Ties each foundation component type to the string by which scenes name it, through the engine's
 * registry. It has to run before a scene that uses these names is built.
 */
#include "foundation/components.h"

#include "engine/scene/registry.h"
#include "foundation/begin_load.h"
#include "foundation/game_controller.h"
#include "foundation/game_controller_start.h"
#include "foundation/game_quit_panel.h"
#include "foundation/init_game.h"
#include "foundation/load_fail.h"
#include "foundation/loading_scene.h"
#include "foundation/loading_scene_ui.h"
#include "foundation/main_scene.h"
#include "foundation/persistence.h"
#include "foundation/resolution.h"

namespace foundation {

// The strings are part of the scene data: renaming a class here must leave its string as it is, or
// the scenes that name it must change too. A new component that scenes are to name needs its
// header above and a line here.
void registerFoundationComponents() {
    using engine::registerComponent;
    registerComponent<InitGame>("InitGame");
    registerComponent<GameController>("GameController");
    registerComponent<GameControllerStart>("GameControllerStart");
    registerComponent<BeginLoad>("BeginLoad");
    registerComponent<LoadingScene>("LoadingScene");
    registerComponent<LoadingSceneUI>("LoadingSceneUI");
    registerComponent<MainScene>("MainScene");
    registerComponent<GameQuitPanel>("GameQuitPanel");
    registerComponent<LoadFail>("LoadFail");
    registerComponent<DontDestroyOnload>("DontDestroyOnload");
    registerComponent<DeadTime>("DeadTime");
    registerComponent<Resolution>("Resolution");
    registerComponent<ScreenPeople>("ScreenPeople");
    registerComponent<GameScreenUI>("GameScreenUI");
    registerComponent<ResolutionPeople>("ResolutionPeople");
}

}  // namespace foundation
