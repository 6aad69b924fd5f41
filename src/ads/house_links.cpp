/*
 * Builds the game's store address and hands checked web addresses to the phone's services. Both
 * users of those services read the shared pointer anew at each call and answer false while it is
 * null.
 */
#include "ads/house_links.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "platform/app_services.h"
#include "platform/web_address.h"

namespace ads {

std::string HouseLinks::gameStorePage() {
    if (storePage.empty()) return {};
    // Nothing is put between the two parts, so storePage must already end with whatever separator
    // the id needs.
    return storePage + bundleId;
}

bool HouseLinks::open(std::string_view address) {
    if (!platform::isWebAddress(address)) {
        engine::log::error("House link refused, not a web address: '{}'", address);
        return false;
    }
    platform::AppServices* services = foundation::DataManager::services;
    if (!services) {
        engine::log::info("House link not opened, no phone services: {}", address);
        return false;
    }
    return services->openUrl(address);
}

bool HouseLinks::online() {
    platform::AppServices* services = foundation::DataManager::services;
    return services && services->internetReachable();
}

}  // namespace ads
