/*
 * Checks an address in two steps: no byte may be a space or control character, then one of the two
 * schemes must be followed by something that can begin a host.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

constexpr std::array webSchemes{std::string_view("http://"), std::string_view("https://")};

/// Whether `text` starts with `prefix`, which is lower case, in any case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool isPrintable(char c) {
    // As unsigned values, UTF-8 bytes above 0x7f pass; where char is signed they would compare
    // below the space.
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (!std::all_of(address.begin(), address.end(), isPrintable)) return false;
    for (const auto scheme : webSchemes) {
        if (!startsWithNoCase(address, scheme)) continue;
        const auto rest = address.substr(scheme.size());
        return !rest.empty() && rest.front() != '/';
    }
    return false;
}

}  // namespace platform
