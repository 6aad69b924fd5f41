/*
 * Reads numbers in two layers: readInt and readFloat strip the text through numberPart and let
 * std::from_chars parse the rest, and toInt and toFloat turn their empty result into an
 * engine::Error that quotes the original text.
 */
#include "foundation/numbers.h"

#include "engine/core/error.h"

#include <charconv>
#include <cmath>
#include <string>

namespace foundation {
namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

/// The text without the blanks around it and without one leading "+", or nothing when what is left cannot start
/// a number (a second sign, or nothing at all).
std::optional<std::string_view> numberPart(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus has to go first.
    const bool plus = text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Without the last test "+-2" would be read as -2, since its plus is already gone.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    return text;
}

}  // namespace

std::optional<int> readInt(std::string_view text) {
    const auto part = numberPart(text);
    if (!part) return std::nullopt;
    int value = 0;
    const char* end = part->data() + part->size();
    const auto [stop, error] = std::from_chars(part->data(), end, value);
    // A value out of range sets error, and a tail such as the "x" of "12x" leaves stop short of
    // end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<float> readFloat(std::string_view text) {
    const auto part = numberPart(text);
    if (!part) return std::nullopt;
    float value = 0;
    const char* end = part->data() + part->size();
    const auto [stop, error] = std::from_chars(part->data(), end, value);
    // from_chars reads "inf" and "nan" without an error, so the value itself is tested too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int toInt(std::string_view text) {
    if (const auto value = readInt(text)) return *value;
    throw engine::Error("\"" + std::string(text) + "\" is not a whole number");
}

float toFloat(std::string_view text) {
    if (const auto value = readFloat(text)) return *value;
    throw engine::Error("\"" + std::string(text) + "\" is not a number");
}

}  // namespace foundation
