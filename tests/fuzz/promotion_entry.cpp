/*
 * Splits one input at its first NUL byte: the text before it is parsed as a house-ad list whose
 * apps are checked one by one, and the bytes after it are judged as an icon. The list cannot make
 * the answer a refusal; that comes from a problem reported with the icon. A broken promise in
 * either half throws EntryFault.
 */
#include "ads/promotion_list.h"
#include "entries.h"
#include "platform/web_address.h"

#include <string>

namespace fuzz {

namespace {

// Plain ASCII ranges keep the answer free of the locale, and a char with a negative value simply
// fails them.
bool plainKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// What the list promises the game whatever the text: its flags stay under their prefix and use plain characters,
/// and its links are web addresses or nothing.
void checkApp(const ads::PromotedApp& app) {
    const std::string key = app.savedKey();
    if (!key.starts_with(ads::flagPrefix)) throw EntryFault("a house-ad flag escapes its prefix");
    for (char c : key)
        if (!plainKeyCharacter(c)) throw EntryFault("a house-ad flag holds a character that is not plain");
    for (const std::string* address : {&app.link, &app.iconAddress})
        if (!address->empty() && !platform::isWebAddress(*address))
            throw EntryFault("a house-ad address is not a web address");
}

}  // namespace

Outcome feedPromotionList(std::string_view bytes) {
    const std::size_t nul = bytes.find('\0');
    // Without a NUL the count is npos, so the list is the whole input.
    const std::string_view list = bytes.substr(0, nul);
    for (const ads::PromotedApp& app : ads::parsePromotionList(list)) checkApp(app);
    (void)ads::nextApp(int(list.size() % 7) - 1, std::vector<bool>(list.size() % 5, list.size() % 2 == 0));
    if (nul == std::string_view::npos) return Outcome::taken;
    const std::string_view icon = bytes.substr(nul + 1);
    const std::string problem = ads::iconProblem(icon);
    if (!problem.empty()) return Outcome::refused;
    const auto [width, height] = ads::iconPixels(icon);
    if (width < 1 || height < 1 || width > ads::maxIconPixels || height > ads::maxIconPixels)
        throw EntryFault("an icon out of bounds is accepted");
    return Outcome::taken;
}

}  // namespace fuzz
