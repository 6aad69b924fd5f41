/*
 * Keeps a single instance alive across scene loads and passes pause events through `logsPause()`,
 * which is constantly false here, so nothing is written.
 */
#include "ads/app_pause.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace ads {

void AppPause::awake() {
    if (AppPause* first = Action.get(); first && first != this) {
        node().destroy();
        return;
    }
    Action = engine::Ref<AppPause>(*this);
    node().keepAcrossLoads();
}

void AppPause::onDestroy() {
    if (Action.get() == this) Action.reset();
}

void AppPause::onApplicationPause(bool paused) {
    if (logsPause()) engine::log::info("app paused: {}", paused);
}

}  // namespace ads
