/*
 * Gives the first reason, in a fixed order, why the map is still busy: page set-up, the loading
 * overlay, the avatar's walk, the arrival, the clouds, then scrolling. It only reads state that
 * the map and foundation code keep.
 */
#include "app/map_inspection.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/loading_scene_ui.h"
#include "map/map_controller.h"
#include "map/scroll_loop_controller.h"

#include <glm/geometric.hpp>

namespace app {
namespace {

constexpr float restingSpeed = 1;  // design pixels a second

bool shown(const engine::Ref<engine::Node>& node) {
    return node && node->activeInHierarchy();
}

}  // namespace

std::string mapUnsettled() {
    const map::MapController* map = map::MapController::controller.get();
    if (!map) return "";
    // Zero pages counts as busy; otherwise 0 loaded of 0 would pass as finished before loading
    // begins.
    if (map->LoadMapCount == 0 || map->LoadMapCount != map->mapLoadEndCount) return "the map's pages are set up";
    if (const auto* overlay = foundation::LoadingSceneUI::action.get();
        overlay && overlay->node().find("Loading_img") && overlay->node().at("Loading_img").activeSelf())
        return "the loading overlay covers the map";
    const foundation::DataManager& data = foundation::DataManager::Instance();
    if (data.bLevelMoveing) return "the avatar walks to the new level";
    if (data.bLevelMoveing2 || map::MapController::popUpsPending) return "the map's arrival runs";
    if (shown(map->loadCloudUP) || shown(map->loadCloudDown)) return "a cloud covers the map";
    if (map->scroll) {
        const engine::ScrollView& view = map->scroll->view();
        // The speed is the vector's length, so a drift of (0.6, 0.6), about 0.85, counts as rest.
        if (view.dragging() || glm::length(view.velocity()) > restingSpeed) return "the map glides";
    }
    return "";
}

}  // namespace app
