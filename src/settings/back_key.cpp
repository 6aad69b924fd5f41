/*
 * Turns a press of the back key into a quit request. `answerBackKey` looks at the key first and
 * then asks `backKeyAllowed`, which refuses at the first condition that fails; a refused press is
 * dropped, not kept for later.
 */
#include "settings/back_key.h"

#include "engine/world.h"
#include "foundation/native_messages.h"
#include "session/pass_level.h"
#include "ui/ui.h"

#include <string_view>

namespace settings {

namespace {

constexpr std::string_view mapScene = "LevelScene";
constexpr std::string_view levelScene = "GameScene";
constexpr const char* quitRequest = "OpenQuit";

}  // namespace

bool backKeyAllowed(engine::World& world, bool cardShows) {
    const std::string& scene = world.sceneName();
    if (scene != mapScene && scene != levelScene) return false;
    // While a scene change is pending, the current scene's name may still pass the test above.
    if (world.sceneChangePending() || cardShows) return false;
    // A won level plays its finale and then its win screen, which answer for themselves.
    if (scene == levelScene && session::PassLevel::isWinFlag) return false;
    return ui::UI::Instance().nothingOpen();
}

void answerBackKey(engine::World& world, bool cardShows) {
    if (!world.input().keyPressed(backKeyName)) return;
    if (backKeyAllowed(world, cardShows)) foundation::native::send(quitRequest, "");
}

}  // namespace settings
