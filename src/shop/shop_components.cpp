#include "shop/shop_components.h"

#include "engine/scene/registry.h"
#include "shop/buy_gold_panel.h"
#include "shop/buy_gold_row.h"
#include "shop/buy_lives_panel.h"
#include "shop/buy_skill_panel.h"
#include "shop/daily_item_row.h"
#include "shop/free_drops_panel.h"
#include "shop/free_drops_ui.h"
#include "shop/pay_loading.h"

namespace shop {

void registerShopComponents() {
    using engine::registerComponent;
    registerComponent<PayLoading>("PayLoading");
    registerComponent<BuyGoldPanel>("BuyGoldPanel");
    registerComponent<BuyGoldeUI_Lgold>("BuyGoldeUI_Lgold");
    registerComponent<ByGoogleDaoJu>("ByGoogleDaoJu");
    registerComponent<BuySkillPanel>("BuySkillPanel");
    registerComponent<BuyLivesPanel>("BuyLivesPanel");
    registerComponent<FreeDropsPanel>("FreeDropsPanel");
    registerComponent<FreeDropsUI>("FreeDropsUI");
}

}  // namespace shop
