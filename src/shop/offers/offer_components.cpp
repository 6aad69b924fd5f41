/*
 * Ties the nine offer panel classes to the names under which templates ask for them.
 */
#include "shop/offers/offer_components.h"

#include "engine/scene/registry.h"
#include "shop/offers/coin_carnal_panel.h"
#include "shop/offers/feizhu_panel.h"
#include "shop/offers/gift_pack_panels.h"
#include "shop/offers/super_sale_panel.h"
#include "shop/offers/video_sale_panels.h"

namespace shop {

void registerOfferComponents() {
    // This one name stands for the whole batch, so a repeated call does nothing. It must match the
    // name registered on the next line, or the check would no longer stop a second registration.
    if (engine::isRegistered("FeizhuPanel")) return;
    engine::registerComponent<feizhuPanel>("FeizhuPanel");
    engine::registerComponent<SugerGiftPanel>("SugerGiftPanel");
    engine::registerComponent<SuperSalePanel>("SuperSalePanel");
    engine::registerComponent<BuyDaojuLb1Panel>("BuyDaojuLb1Panel");
    engine::registerComponent<BuyDaojuLb2Panel>("BuyDaojuLb2Panel");
    engine::registerComponent<BuyOneHLibaoPanel>("BuyOneHLibaoPanel");
    engine::registerComponent<BuyCoinCarnalPanel>("BuyCoinCarnalPanel");
    engine::registerComponent<GoogleVideoPanel>("GoogleVideoPanel");
    engine::registerComponent<LoveSalePanel>("LoveSalePanel");
}

}  // namespace shop
