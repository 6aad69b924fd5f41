/*
 * Ties component names to their types so that scenes and templates can name them, and calls two
 * smaller groups to do the same.
 */
#include "map/map_components.h"

#include "engine/scene/registry.h"
#include "map/level_scene.h"
#include "map/map_btn.h"
#include "map/map_cell.h"
#include "map/map_controller.h"
#include "map/map_extras_components.h"
#include "map/map_screen_components.h"
#include "map/scroll_loop_controller.h"

namespace map {

void registerMapComponents() {
    using engine::registerComponent;
    registerComponent<MapController>("MapController");
    registerComponent<ScrollLoopController>("ScrollLoopController");
    registerComponent<MapCell>("MapCell");
    registerComponent<MapBtn>("MapBtn");
    registerComponent<LevelScene>("LevelScene");
    // Both groups return at once if already registered.
    registerMapExtrasComponents();
    registerMapScreenComponents();
}

}  // namespace map
