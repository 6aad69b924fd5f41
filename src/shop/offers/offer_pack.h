#pragma once
/// What an offer panel shows of the pack it sells, read from the pay table so that the panel always shows what the
/// purchase grants: the price as the store quotes it, and one picture and count for each thing in the pack.
///
///     detail.Price_Text->setText(shop::offerPrice("VantropeGoogle_SugarGift"));
///     shop::showPackContents(*detail.Items_Node, "VantropeGoogle_SugarGift");
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace shop {

/// One thing a pack gives: its reward item number and the count shown under it ("x3", "1h", "30m", "500").
struct PackEntry {
    int item = 0;
    std::string count;
};

/// A booster that a purchase gives on top of its pay-table row: its reward item number and how many.
struct BonusBooster {
    int item = 0;
    int count = 0;
};

/// The pack's contents in the order the grant gives them: coins, then the boosters (with `bonus` added to the
/// row's own), then lives or unlimited lives. A key without a pay-table row gives nothing (and is logged).
std::vector<PackEntry> packContents(std::string_view payKey, std::span<const BonusBooster> bonus = {});

/// The price text: the store's own price of the pack's store id once the store has sent its prices and knows it;
/// else the "EnglishiMoney" text of the gold-shop row `buyGoldRow` when given and present; else the pay table's
/// dollar price ("$4.99"); else empty.
std::string offerPrice(std::string_view payKey, std::string_view buyGoldRow = {});

/// Fills `row` (a node with a `Layout`) with one "Offers/PackItem" for each entry, replacing what it held, and
/// shrinks the row when the entries would not fit across it.
void showPackContents(engine::Node& row, std::string_view payKey, std::span<const BonusBooster> bonus = {});

}  // namespace shop
