/*
 * Makes the bridge's components known to the engine's registry under fixed names.
 */
#include "ads/bridge_components.h"

#include "ads/ad_manager.h"
#include "ads/app_pause.h"
#include "ads/game_push.h"
#include "ads/native_ads_method.h"
#include "engine/scene/registry.h"
#include "ui/l_msg.h"

namespace ads {

void registerBridgeComponents() {
    // The static initialiser runs on the first call only, so calling this again registers nothing
    // twice.
    static const bool registered = [] {
        engine::registerComponent<GamePush>("GamePush");
        engine::registerComponent<AdManager>("AdManager");
        engine::registerComponent<AppPause>("AppPause");
        engine::registerComponent<NativeAdsMethod>("NativeAdsMethod");
        engine::registerComponent<ui::LMsg>("LMsg");
        return true;
    }();
    (void)registered;
}

}  // namespace ads
