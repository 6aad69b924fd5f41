/*
 * Registers the map's extra components under their names and does nothing on a second call.
 */
#include "map/map_extras_components.h"

#include "engine/scene/registry.h"
#include "map/award_box.h"
#include "map/map_anim_script.h"
#include "map/map_reward_btn.h"

namespace map {

void registerMapExtrasComponents() {
    // One name stands for all three, as they are registered together.
    if (engine::isRegistered("MapRewardBtnScript")) return;
    engine::registerComponent<MapRewardBtnScript>("MapRewardBtnScript");
    engine::registerComponent<AwardBox>("AwardBox");
    engine::registerComponent<MapAnimScript>("MapAnimScript");
}

}  // namespace map
