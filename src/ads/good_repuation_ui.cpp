/*
 * Closes a window on the first press outside the level scene that misses the window's own nodes,
 * and clears two shared DataManager flags on release. closing_ keeps later updates from asking for
 * the close again.
 */
#include "ads/good_repuation_ui.h"

#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"

#include <string_view>

namespace ads {
namespace {

constexpr std::string_view ownName = "GoodRepuationUI";
constexpr std::string_view levelScene = "GameScene";

}  // namespace

void GoodRepuationUI::OnUpdate(float) {
    engine::World& world = engine::world();
    if (closing_ || !world.input().pressed() || world.sceneName() == levelScene) return;
    const engine::Node* hit = foundation::GameController::TouchChecker(world.input().pointerPixel());
    // A press that hits no node closes the window too; only a hit whose name contains ownName
    // keeps it open.
    if (hit && hit->name().find(ownName) != std::string::npos) return;
    closing_ = true;
    CloseUI(false);
}

void GoodRepuationUI::OnRelease() {
    foundation::DataManager& data = foundation::DataManager::Instance();
    data.OpenUILive_Money = false;
    data.bGameingOpenUI = false;
    BaseUI::OnRelease();
}

}  // namespace ads
