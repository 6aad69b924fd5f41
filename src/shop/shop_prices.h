#pragma once
/// The price text of a store product: the store's own text once it has sent its prices, else the given fallback.
#include <string>
#include <string_view>

namespace shop {

std::string priceText(std::string_view productId, std::string_view fallback);
/// The fallback of a pack from the pay table's dollar price ("$1.99"), or `otherwise` when it has no row.
std::string payTablePrice(std::string_view payKey, std::string_view otherwise);

/// The price text of a pack of the pay table: the store's price of its product id, else its dollar price, else
/// `otherwise`.
std::string packPriceText(std::string_view payKey, std::string_view otherwise);

}  // namespace shop
