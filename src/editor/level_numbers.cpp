/*
 * Turns typed text into checked numbers and level names. Both parsers return nothing on bad input
 * instead of a partial value, so callers have one test to make.
 */
#include "editor/level_numbers.h"

#include <charconv>

namespace editor {
namespace {

constexpr std::size_t longestNumber = 6;  // the game has hundreds of levels; more digits are a slip
constexpr int lastVariantLevel = 100;
constexpr std::string_view variantSuffix = "_1";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    // `std::from_chars` takes a minus sign but no plus, so the plus is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12a"; the error check covers numbers too large
    // for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<LevelName> parseLevelName(std::string_view text) {
    LevelName name;
    if (text.ends_with(variantSuffix)) {
        name.variant = true;
        text.remove_suffix(variantSuffix.size());
    }
    if (text.empty() || text.size() > longestNumber) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // At most six digits reach this point, so the conversion cannot fail or overflow.
    std::from_chars(text.data(), text.data() + text.size(), name.number);
    if (name.number < 1) return std::nullopt;
    return name;
}

bool gamePlaysFile(const LevelName& name) {
    // Level 100 wants the variant and 101 the plain file; "100" or "101_1" gives false.
    return name.variant == (name.number <= lastVariantLevel);
}

}  // namespace editor
