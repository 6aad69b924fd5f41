/*
 * Reads a row of the pay table into a pack and words that pack for display. `of` copies numbers
 * and text keys without looking up any words; `title` and `contents` do the lookup at each call. A
 * key that has no localized text is shown as the key itself.
 */
#include "shop/pay_pack.h"

#include "foundation/language.h"
#include "foundation/table.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

namespace shop {
namespace {

struct BoosterColumn {
    const char* column;
    int booster;
    int item;
};
// The two numbers of a booster differ: "dropper" is booster 2 but item 4. The order here becomes
// the order in `boosters` and of the lines in `contents`.
constexpr BoosterColumn boosterColumns[] = {
    {"spoon", 1, 1}, {"dropper", 2, 4}, {"brush", 3, 3}, {"xipai", 4, 2}, {"cream", 5, 5}};

std::string words(const std::string& key) {
    return foundation::localizedText(key).value_or(key);
}

/// The words of `key` with its "{0}" replaced by `value`.
std::string counted(const std::string& key, const std::string& value) {
    // Replaces the first "{0}" alone; a text without one comes back unchanged, and other braces in
    // a translation do no harm.
    std::string text = words(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string hours(float value) {
    // Within 0.01 of a whole number the decimals go: 2.0 gives "2", 1.5 gives "1.5".
    return std::fabs(value - std::round(value)) < 0.01f ? fmt::format("{}", int(std::round(value)))
                                                        : fmt::format("{:.1f}", value);
}

}  // namespace

PayPack PayPack::of(const foundation::TableRow& row) {
    PayPack pack;
    pack.money = row.number("money");
    pack.gold = row.integer("Gold");
    for (const BoosterColumn& column : boosterColumns)
        pack.boosters.push_back({column.booster, column.item, row.integer(column.column)});
    pack.unlimitedLives = row.number("unlimitedlives");
    pack.productId = row.text("GooglePay");
    if (const std::string* title = row.find("title")) pack.titleKey = *title;
    if (const std::string* remark = row.find("remark")) pack.remarkKey = *remark;
    return pack;
}

std::string PayPack::title() const {
    return titleKey.empty() ? productId : words(titleKey);
}

std::string PayPack::contents() const {
    std::vector<std::string> lines;
    if (!remarkKey.empty()) lines.push_back(words(remarkKey));
    if (gold > 0) lines.push_back(counted("Pay_Coins", std::to_string(gold)));
    for (const Booster& booster : boosters)
        if (booster.count > 0)
            lines.push_back(counted("Pay_Item" + std::to_string(booster.item), std::to_string(booster.count)));
    // The sign picks the line: 3 is worded as 3 lives, -1.5 as 1.5 unlimited hours, and 0 adds
    // nothing.
    if (unlimitedLives > 0) lines.push_back(counted("Pay_Lives", std::to_string(int(unlimitedLives))));
    if (unlimitedLives < 0) lines.push_back(counted("Pay_Unlimited", hours(-unlimitedLives)));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace shop
