/*
 * Passes shop requests on to the purchase manager and the ads singleton.
 */
#include "shop/shop_requests.h"

#include "ads/ads_all.h"
#include "shop/pay_manager.h"

namespace shop {

void requestPurchase(const std::string& payKey) {
    PayManager::Instance().Pay(payKey);
}

void requestVideo(const std::string& tag) {
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // `ShowVideo` takes no argument, so the tag must be set before it.
    ads.index = tag;
    ads.ShowVideo();
}

void payVideoDirectly(const std::string& tag) {
    PayManager::Instance().VideoCallBack(tag);
}

}  // namespace shop
