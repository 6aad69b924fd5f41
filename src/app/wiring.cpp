/*
 * Joins the game's modules to the engine: component registration, the systems that run in a world,
 * and sound. Registration happens once for the process, while the two install functions add to the
 * world they are given on each call and so belong to its set-up. Sound is separate because it
 * alone depends on whether the run is silent.
 */
#include "app/wiring.h"

#include "ads/bridge_components.h"
#include "ads/house_components.h"
#include "ads/my_tip_view.h"
#include "app/store_card.h"
#include "board/components.h"
#include "devtools/devtools_components.h"
#include "editor/level_editor_scene.h"
#include "engine/audio/audio.h"
#include "engine/clip/clip_system.h"
#include "engine/clip/components.h"
#include "engine/debug/components.h"
#include "engine/particles/components.h"
#include "engine/particles/particle_system.h"
#include "engine/text/components.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"
#include "foundation/components.h"
#include "map/map_components.h"
#include "rewards/rewards_components.h"
#include "settings/gift_code_components.h"
#include "settings/settings_components.h"
#include "shop/offers/offer_components.h"
#include "shop/pay_manager.h"
#include "shop/shop_components.h"
#include "ui/sound_controller.h"
#include "ui/ui_components.h"

namespace app {

// The work sits in the initialiser of a static, which the language runs once even if several
// threads arrive together. Later calls do nothing, so every world can ask for it. A new module's
// registration belongs inside the lambda.
void registerComponents() {
    static const bool registered = [] {
        engine::registerUiComponents();
        engine::registerTextComponents();
        engine::registerClipComponents();
        engine::registerDebugComponents();
        engine::registerParticleComponents();
        foundation::registerFoundationComponents();
        ui::registerSoundComponents();
        ui::registerPanelComponents();
        board::registerBoardComponents();
        map::registerMapComponents();
        ads::registerBridgeComponents();
        ads::registerAdsComponents();
        shop::registerVideoMessages();
        shop::registerShopComponents();
        shop::registerPurchaseMessages();
        registerStoreCard();
        ads::registerHouseComponents();
        shop::registerOfferComponents();
        rewards::registerRewardComponents();
        settings::registerSettingsComponents();
        settings::registerGiftCodeComponents();
        devtools::registerDevtoolsComponents();
        editor::registerEditorComponents();
        return true;
    }();
    (void)registered;
}

void installSystems(engine::World& world) {
    world.addSystem<engine::EventSystem>();
    // Tweens animate before clips, so a clip keyed on a node has the last word on it.
    engine::addTweenSystem(world);
    // If a tween sets a scale to 1.2 and a clip keys it to 1 in the same step, the node ends at 1;
    // swapping these calls would leave 1.2.
    engine::clipSystem(world);
    engine::particleSystem(world);
}

// The audio system is added in both cases and only its output differs, so a silent run still has
// one.
void installAudio(engine::World& world, bool silent) {
    world.addSystem<engine::Audio>(
        engine::Audio::Options{.output = silent ? engine::Audio::Output::Silent : engine::Audio::Output::Device,
                               .resources = world.sharedResources()});
}

}  // namespace app
