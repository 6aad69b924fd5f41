/*
 * Turns a pay-table row into the entries and the price text that an offer panel shows.
 * `packContents` reads the row's columns through `number`, where a missing or unreadable cell
 * becomes 0, and an amount of 0 adds no entry. `showPackContents` builds one cell for each entry
 * and fits the row to its width. `offerPrice` works apart from them and takes the first of its
 * price sources that has a text.
 */
#include "shop/offers/offer_pack.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/base_ui_animation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <exception>

namespace shop {
namespace {

using foundation::DataManager;

// The item number also ends the picture's name in `showPackContents`, so changing one changes the
// icon loaded.
constexpr int coinsItem = 6, livesItem = 7, hourLivesItem = 14;
constexpr const char* itemTemplate = "Offers/PackItem";

// The boosters of a pay row with the item that shows each, in the order the grant gives them.
struct BoosterColumn {
    const char* column;
    int item;
};
constexpr BoosterColumn boosterColumns[] = {{"spoon", 1}, {"dropper", 4}, {"brush", 3}, {"xipai", 2}, {"cream", 5}};

// `std::stod` reads a leading number and ignores what follows, so "12x" gives 12. Text without a
// number, or one out of range, throws; it is logged and counts as 0, so one bad cell does not stop
// the rest of the pack from showing.
double number(const foundation::TableRow& row, std::string_view column) {
    const std::string* text = row.find(column);
    if (!text || text->empty()) return 0;
    try {
        return std::stod(*text);
    } catch (const std::exception&) {
        engine::log::error("pay row {}: {} is not a number: \"{}\"", row.key(), column, *text);
        return 0;
    }
}

// Unlimited lives are sold in hours, some in half hours: "1h", "30m", "1h30m".
std::string hoursText(double hours) {
    // Rounding to whole minutes comes before the split, so 0.995 hours becomes 60 minutes and
    // reads "1h", not "60m"; 1.5 hours is 90 minutes, "1h30m".
    const long minutes = std::lround(hours * 60);
    if (minutes < 60) return fmt::format("{}m", minutes);
    if (minutes % 60 == 0) return fmt::format("{}h", minutes / 60);
    return fmt::format("{}h{}m", minutes / 60, minutes % 60);
}

const foundation::TableRow* payRow(std::string_view payKey) {
    const foundation::TableRow* row = DataManager::Instance().dDataPayGold.find(payKey);
    if (!row) engine::log::error("the offer {} has no row in the pay table", payKey);
    return row;
}

}  // namespace

std::vector<PackEntry> packContents(std::string_view payKey, std::span<const BonusBooster> bonus) {
    std::vector<PackEntry> entries;
    const foundation::TableRow* row = payRow(payKey);
    if (!row) return entries;
    if (const int gold = int(number(*row, "Gold")); gold > 0) entries.push_back({coinsItem, std::to_string(gold)});
    for (const auto& [column, item] : boosterColumns) {
        int count = int(number(*row, column));
        // The bonus is added before the test for 0, so a booster that the row lacks still shows: 0
        // in the row and a bonus of 2 give "x2". Repeated bonus items add up; an item outside
        // `boosterColumns` is passed over.
        for (const BonusBooster& extra : bonus)
            if (extra.item == item) count += extra.count;
        if (count > 0) entries.push_back({item, fmt::format("x{}", count)});
    }
    // The sign tells two goods apart in one column: 3 means three lives, "x3", while -0.5 means
    // half an hour of unlimited lives, "30m".
    const double lives = number(*row, "unlimitedlives");
    if (lives > 0) entries.push_back({livesItem, fmt::format("x{}", int(lives))});
    if (lives < 0) entries.push_back({hourLivesItem, hoursText(-lives)});
    return entries;
}

std::string offerPrice(std::string_view payKey, std::string_view buyGoldRow) {
    DataManager& data = DataManager::Instance();
    // Looked up directly, not through `payRow`, so a missing row is not logged here and the
    // gold-shop price can still be used.
    const foundation::TableRow* row = data.dDataPayGold.find(payKey);
    if (row && DataManager::CommodityPricesDic)
        if (const std::string* id = row->find("GooglePay"); id && !id->empty())
            if (auto price = DataManager::CommodityPricesDic->find(*id);
                price != DataManager::CommodityPricesDic->end())
                return price->second;
    if (!buyGoldRow.empty())
        if (const foundation::TableRow* gold = data.dDataBuyGold.find(buyGoldRow))
            if (const std::string* text = gold->find("EnglishiMoney"); text && !text->empty()) return *text;
    if (row)
        if (const double money = number(*row, "money"); money > 0) return fmt::format("${:.2f}", money);
    return {};
}

void showPackContents(engine::Node& row, std::string_view payKey, std::span<const BonusBooster> bonus) {
    // Old cells go first, so filling the row again does not add to the earlier contents.
    for (const auto& child : row.children()) child->destroy();
    const std::vector<PackEntry> entries = packContents(payKey, bonus);
    float across = 0;
    for (const PackEntry& entry : entries) {
        engine::Node& cell = engine::world().instantiate(itemTemplate, &row);
        if (engine::Node* icon = cell.child("Icon"))
            if (auto* image = icon->get<engine::Image>())
                image->setPicture(fmt::format("{}{}", ui::BaseUIAnimation::awardPicturePrefix, entry.item));
        if (engine::Node* count = cell.child("Count"))
            if (auto* text = count->get<engine::Text>()) text->setText(entry.count);
        across += cell.size().x;
    }
    // There is one gap fewer than there are cells. The test for empty also keeps `size() - 1` from
    // wrapping round to a huge number.
    if (const auto* layout = row.get<engine::Layout>(); layout && !entries.empty())
        across += layout->spacing().x * float(entries.size() - 1);
    const float room = row.size().x;
    // Three cells of 100 with gaps of 10 need 320; in a row 240 wide the scale is 0.75. Setting 1
    // otherwise undoes the shrinking of an earlier, longer fill.
    row.setScale(across > room && across > 0 ? room / across : 1.f);
}

}  // namespace shop
