/*
 * Turns the remote text into PromotedApp records, checks the bytes of icons and picks which game
 * to promote next. parsePromotionList cuts the text into records and fields with split, then trims
 * each field it uses and checks numbers and addresses before a record is stored. The icon
 * functions read the PNG header straight from the bytes at fixed offsets. Nothing here keeps state
 * between calls, so results depend on the arguments alone.
 */
#include "ads/promotion_list.h"

#include "engine/core/log.h"
#include "platform/web_address.h"

#include <charconv>
#include <cstdint>

namespace ads {
namespace {

constexpr std::size_t fieldsOfRecord = 8;
constexpr std::size_t flagNameLength = 48;
enum Field { free, dbName, name, link, pack, bonus, linkImage, description };

// The pieces are views into the given text, which must outlive them. Neighbouring separators give
// empty pieces, so "a,,b" split at ',' has three and the later fields keep their positions.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool parseInt(std::string_view text, int& value) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12" passes while "12a" and an empty field fail.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::string webAddressOrNothing(std::string_view address, std::string_view what) {
    address = trimmed(address);
    if (platform::isWebAddress(address)) return std::string(address);
    if (!address.empty()) engine::log::error("House ads: {} '{}' is not a web address and is not used", what, address);
    return {};
}

std::string biggerIcon(std::string address) {
    for (std::size_t at = address.find("=s144"); at != std::string::npos; at = address.find("=s144", at + 5))
        address.replace(at, 5, "=s256");
    return address;
}

// Needs four bytes from `at` on. Each goes through uint8_t first, since a signed char from 0x80 up
// would spread its sign over the higher bits; the bytes 00 00 01 00 read as 256.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

}  // namespace

std::string PromotedApp::savedKey() const {
    std::string key(flagPrefix);
    for (char c : dbName) {
        // At most 48 characters follow the prefix. Anything but ASCII letters, digits and
        // underscore becomes '_', so "my-game" is saved as "HouseAds_opened_my_game".
        if (key.size() >= flagPrefix.size() + flagNameLength) break;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        key += plain ? c : '_';
    }
    return key;
}

std::vector<PromotedApp> parsePromotionList(std::string_view text) {
    std::vector<PromotedApp> apps;
    const std::vector<std::string_view> pieces = split(text, '*');
    for (std::size_t record = 1; record < pieces.size(); ++record) {
        const std::vector<std::string_view> fields = split(pieces[record], ',');
        PromotedApp app;
        // Checked before the record is stored, so no half-read game enters the list. Fields past
        // the eighth are ignored, which ends a description at its first comma.
        if (fields.size() < fieldsOfRecord || !parseInt(fields[bonus], app.bonus)) {
            engine::log::error("House ads: record {} of the list is malformed; the list ends before it", record - 1);
            break;
        }
        app.dbName = std::string(trimmed(fields[dbName]));
        app.name = std::string(trimmed(fields[name]));
        app.link = webAddressOrNothing(fields[link], "link");
        app.packageName = std::string(trimmed(fields[pack]));
        app.iconAddress = biggerIcon(webAddressOrNothing(fields[linkImage], "icon address"));
        app.description = std::string(trimmed(fields[description]));
        apps.push_back(std::move(app));
    }
    return apps;
}

std::pair<int, int> iconPixels(std::string_view bytes) {
    // 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at 16 and the height
    // at 20, 24 bytes in all.
    if (bytes.size() < 24) return {0, 0};
    return {int(bigEndian(bytes, 16)), int(bigEndian(bytes, 20))};
}

std::string iconProblem(std::string_view bytes) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() > maxIconBytes) return "icon of " + std::to_string(bytes.size()) + " bytes is too large";
    // The header chunk follows the signature: its length, "IHDR", then width and height.
    if (bytes.size() < 24 || bytes.substr(0, signature.size()) != signature || bytes.substr(12, 4) != "IHDR")
        return "icon is not a PNG picture";
    // Compared as unsigned: as an int, a width of 0x80000000 would turn negative and slip under
    // the limit.
    const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
    if (width == 0 || height == 0 || width > std::uint32_t(maxIconPixels) || height > std::uint32_t(maxIconPixels))
        return "icon of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is out of bounds";
    return {};
}

int nextApp(int start, const std::vector<bool>& installed) {
    const int count = int(installed.size());
    if (count == 0) return 0;
    int i = start >= 0 && start < count ? start : 0;
    // With games 0 and 2 of three installed and start 2, the search begins again at 0 and finds
    // game 1; without this step it would run off the end and return 0, an installed game.
    if (i == count - 1 && installed[std::size_t(i)]) i = 0;
    for (; i < count; ++i)
        if (!installed[std::size_t(i)]) return i;
    return 0;
}

}  // namespace ads
