/*
 * Enabling and disabling set the flag; drawing stamps the time, in a mutable field because `draw`
 * is const.
 */
#include "map/map_anim_script.h"

#include "engine/world.h"

namespace map {

void MapAnimScript::onEnable() {
    isRendering = true;
}

void MapAnimScript::onDisable() {
    isRendering = false;
}

void MapAnimScript::draw(engine::DrawList& /*list*/) const {
    curtTime = engine::gameTime().gameTime();
}

}  // namespace map
