#include "shop/shop_requests.h"

#include "engine/core/log.h"

namespace shop {

void requestPurchase(const std::string& payKey) {
    engine::log::error("no store takes the purchase of {} in this build", payKey);
}

void requestVideo(const std::string& tag) {
    engine::log::error("no video network takes the video for {} in this build", tag);
}

void payVideoDirectly(const std::string& tag) {
    engine::log::error("no video payout takes {} in this build", tag);
}

}  // namespace shop
