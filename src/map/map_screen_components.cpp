/*
 * Ties the map screen's component names to their types, the first call doing the work and later
 * ones returning at once.
 */
#include "map/map_screen_components.h"

#include "engine/scene/registry.h"
#include "map/level_scene_ui.h"
#include "map/map_btnscript_fun.h"

namespace map {

void registerMapScreenComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::registerComponent;
    registerComponent<LevelSceneUI>("LevelSceneUI");
    registerComponent<MapBtnscriptFun>("MapBtnscriptFun");
}

}  // namespace map
