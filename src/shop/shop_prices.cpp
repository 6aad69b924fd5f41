/*
 * Picks a price text from the store's list, the pay table or the caller's words, in that order.
 * `packPriceText` works out the table price first and hands it to `priceText` as the fallback.
 */
#include "shop/shop_prices.h"

#include "foundation/data_manager.h"

#include <fmt/format.h>

namespace shop {

std::string priceText(std::string_view productId, std::string_view fallback) {
    const auto& prices = foundation::DataManager::CommodityPricesDic;
    // The list may be unset, and an empty price counts as none.
    if (prices)
        if (auto found = prices->find(productId); found != prices->end() && !found->second.empty())
            return found->second;
    return std::string(fallback);
}

std::string payTablePrice(std::string_view payKey, std::string_view otherwise) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataPayGold.find(payKey);
    if (!row || !row->has("money")) return std::string(otherwise);
    // A bad number in the column ends in `otherwise` rather than an exception; 2 reads "$2.00".
    try {
        return fmt::format("${:.2f}", row->number("money"));
    } catch (const std::exception&) {
        return std::string(otherwise);
    }
}

std::string packPriceText(std::string_view payKey, std::string_view otherwise) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataPayGold.find(payKey);
    // Without a product id, the pay key itself is looked up.
    const std::string* productId = row ? row->find("GooglePay") : nullptr;
    return priceText(productId ? std::string_view(*productId) : payKey, payTablePrice(payKey, otherwise));
}

}  // namespace shop
