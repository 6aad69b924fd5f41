/*
 * Holds the text language, a table of font families per language and the pixel ratio in one shared
 * object, with the family in use worked out beforehand. The language setter and the family setter
 * both end by looking that family up again, so reading it needs no search. A notice goes out only
 * when the resulting family or the ratio really differs.
 */
#include "engine/text/text_settings.h"

#include "engine/core/log.h"
#include "engine/text/font_rebuilt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace engine {
namespace {

struct Settings {
    std::string language = "en";
    // Keyed by the normalised language; the transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::string, std::less<>> families;
    std::string family{defaultTextFamily};
    float pixelRatio = 1;
};

Settings& settings() {
    static Settings kept;
    return kept;
}

// Lower case with dashes; script tags become the regions that choose the same glyph forms.
std::string normalised(std::string_view language) {
    std::string result;
    // The cast matters: tolower is undefined for a negative char.
    for (char c : language) result += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    if (result == "zh-hant" || result == "zh-hk" || result == "zh-mo") return "zh-tw";
    if (result == "zh-hans" || result == "zh-sg") return "zh-cn";
    return result;
}

std::string_view primary(std::string_view language) {
    return language.substr(0, language.find('-'));
}

// The full language is tried first, then its part before the dash: with families set for "zh"
// alone, "zh-tw" uses those. With neither in the table the default returns.
void refreshFamily() {
    Settings& kept = settings();
    auto found = kept.families.find(kept.language);
    if (found == kept.families.end()) found = kept.families.find(primary(kept.language));
    kept.family = found != kept.families.end() ? found->second : std::string(defaultTextFamily);
}

/// Every text is shaped anew with another family: those who keep drawn texts hear of it.
void refreshFamilyWithNotice() {
    // A copy, since refreshFamily overwrites the string it is compared with.
    const std::string before = settings().family;
    refreshFamily();
    if (settings().family != before) noticeFontRebuilt(settings().family);
}

}  // namespace

void setTextLanguage(std::string_view language) {
    std::string chosen = normalised(language);
    if (chosen.empty()) chosen = "en";
    if (chosen == "zh") chosen = "zh-cn";  // simplified characters unless a region says otherwise
    settings().language = std::move(chosen);
    refreshFamilyWithNotice();
}

const std::string& textLanguage() {
    return settings().language;
}

bool textLanguageIsRightToLeft() {
    static constexpr std::array<std::string_view, 5> rightToLeft{"ar", "he", "fa", "ur", "yi"};
    const auto language = primary(settings().language);
    return std::find(rightToLeft.begin(), rightToLeft.end(), language) != rightToLeft.end();
}

void setTextFamily(std::string_view language, std::string_view families) {
    const std::string key = normalised(language);
    if (families.empty())
        settings().families.erase(key);
    else
        settings().families[key] = std::string(families);
    refreshFamilyWithNotice();
}

const std::string& textFamily() {
    return settings().family;
}

void setTextPixelRatio(float ratio) {
    // Written as a negation so that NaN is refused too; the earlier ratio then stays.
    if (!(ratio > 0)) {
        log::error("a text pixel ratio must be above 0, not {}", ratio);
        return;
    }
    if (ratio == settings().pixelRatio) return;
    settings().pixelRatio = ratio;
    noticeFontRebuilt(settings().family);
}

float textPixelRatio() {
    return settings().pixelRatio;
}

}  // namespace engine
