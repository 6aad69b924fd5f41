/*
 * Ties each component class to the text name under which the engine's registry knows it, the same
 * name that templates use as a key. The names are written out as strings, so renaming a class
 * leaves them unchanged, while editing a string here cuts off templates that still use the old
 * one.
 */
#include "ads/house_components.h"

#include "ads/good_repuation_ui.h"
#include "ads/house_words.h"
#include "ads/inter_my_ads.h"
#include "ads/loading_back_mm.h"
#include "ads/looogo.h"
#include "ads/main_all.h"
#include "ads/my_ads.h"
#include "ads/my_rate.h"
#include "ads/rate.h"
#include "ads/remove_ads_by_install_game.h"
#include "engine/scene/registry.h"

namespace ads {

void registerHouseComponents() {
    using engine::registerComponent;
    registerComponent<HouseWords>("HouseWords");
    registerComponent<Looogo>("Looogo");
    registerComponent<MainAll>("MainAll");
    registerComponent<LoadingBackMM>("LoadingBackMM");
    registerComponent<MyAds>("MyAds");
    registerComponent<InterMyAds>("InterMyAds");
    registerComponent<MyRate>("MyRate");
    registerComponent<RemoveAdsByInstallGame>("RemoveAdsByInstallGame");
    registerComponent<Rate>("Rate");
    registerComponent<GoodRepuationUI>("GoodRepuationUI");
}

}  // namespace ads
