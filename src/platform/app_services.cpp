/*
 * Works out the system language from the environment, and opens links or vibrates while keeping a
 * record of both. A language lookup tries the variables in turn and reduces each value to a short
 * code. A link has to pass the web address check before it is recorded, logged or handed to SDL.
 */
#include "platform/app_services.h"

#include <SDL2/SDL.h>

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"
#include "platform/web_address.h"

namespace platform {
namespace {

// The order is the priority: the first variable that yields a language wins.
constexpr std::array languageVariables{"LANGUAGE", "LC_ALL", "LANG"};
constexpr std::string_view fallbackLanguage = "en";
/// Chinese is written in two scripts, told apart by the region, so its code keeps the region.
constexpr std::string_view languageWithRegion = "zh";

std::string lowered(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string raised(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

AppServices::AppServices(const HostConfig& config, std::string bundleId, bool opensLinks)
    : platform_(config.platform), online_(config.online), bundleId_(std::move(bundleId)), opensLinks_(opensLinks) {}

// Cuts the text down in steps: "zh-tw.UTF-8:en" becomes "zh-tw.UTF-8", then "zh-tw", and comes out
// as "zh_TW". Either separator is accepted, and the result uses an underscore.
std::string AppServices::languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find(':'));  // LANGUAGE lists several, best first
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The encoding is already cut off here, so "C.UTF-8" counts as "C" too.
    if (locale == "C" || locale == "POSIX") return "";
    const auto split = locale.find_first_of("_-");
    auto language = lowered(locale.substr(0, split));
    if (language != languageWithRegion || split == std::string_view::npos) return language;
    return language + "_" + raised(locale.substr(split + 1));
}

std::string AppServices::systemLanguage() {
    for (const char* variable : languageVariables) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        // An empty code passes the search on: with LC_ALL set to "C" and LANG to "fr_FR.UTF-8",
        // the answer is "fr".
        if (auto language = languageOfLocale(value); !language.empty()) return language;
    }
    return std::string(fallbackLanguage);
}

bool AppServices::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        engine::log::error("Refused to open \"{}\": only http and https links are opened", url);
        return false;
    }
    record_.push_back("open " + std::string(url));
    engine::log::info("Opening {}", url);
    // With links turned off the call still succeeds, and the record shows what would have opened.
    if (!opensLinks_) return true;
    // SDL needs a null-terminated text, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        engine::log::error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void AppServices::vibrate() {
    record_.emplace_back("vibrate");
    engine::log::info("Vibrate");
}

}  // namespace platform
