/*
 * Ties `PayLoading` to its name in the engine's component registry.
 */
#include "shop/shop_components.h"

#include "engine/scene/registry.h"
#include "shop/pay_loading.h"

namespace shop {

void registerShopComponents() {
    engine::registerComponent<PayLoading>("PayLoading");
}

}  // namespace shop
