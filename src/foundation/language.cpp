/*
 * Chooses the interface language and turns text keys into words on widgets. `LoadLanguage` settles
 * the column name in `DataManager::Language` and passes the matching code and fonts to the engine.
 * `localizedText` reads that column at each call, so the language must be chosen before texts are
 * set, and texts already set keep their words when it changes. Both setters go through `putWords`,
 * which decides whether a widget is touched.
 */
#include "foundation/language.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_settings.h"
#include "foundation/data_manager.h"
#include "foundation/saved_keys.h"
#include "platform/app_services.h"

#include <algorithm>
#include <set>

namespace foundation {
namespace {

constexpr std::string_view fallbackLanguage = "English";
constexpr std::string_view lineBreakEscape = "<BR>";
constexpr char commaEscape = '|';

/// Regions and scripts of Chinese written in traditional characters ("zh_TW", "zh_HANT_...").
constexpr std::array<std::string_view, 4> traditionalChinese = {"TW", "HK", "MO", "HANT"};

/// What was reported already: a missing text is logged once, not at every panel that shows it.
std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> lines;
    return lines;
}

void reportOnce(const std::string& line) {
    // The whole line is the key of the set, so the same text key missing in a second language is
    // logged again.
    if (reported().insert(line).second) engine::log::error(line);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` cannot
    // loop; `from` itself must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string unescaped(std::string text) {
    // "Hi|<BR>you" becomes "Hi,", a line break and "you".
    text = replaceAll(std::move(text), lineBreakEscape, "\n");
    std::replace(text.begin(), text.end(), commaEscape, ',');
    return text;
}

std::string upper(std::string_view text) {
    std::string raised(text);
    // Only ASCII letters change, so the result does not depend on the locale as `toupper` would.
    for (char& c : raised)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return raised;
}

std::string_view chineseColumn(std::string_view regionAndScript) {
    const std::string tags = upper(regionAndScript);
    // Matches the start of the tags: "HANT_HK" is traditional, while "HANS_HK" and an empty rest
    // are simplified.
    for (std::string_view tag : traditionalChinese)
        if (tags.starts_with(tag)) return "Traditional_Chinese";
    return "Simplified_Chinese";
}

void applyTextLanguage(std::string_view column) {
    for (const UiLanguage& language : uiLanguages) engine::setTextFamily(language.code, language.families);
    const UiLanguage* language = findUiLanguage(column);
    if (!language) {
        engine::log::error("The saved language \"{}\" is none of the game's; its texts are empty", column);
        // Only the engine's language falls back. `DataManager::Language` keeps the unknown name,
        // so lookups still find no column. The fallback is an entry of `uiLanguages`, so the
        // pointer is not null below.
        language = findUiLanguage(fallbackLanguage);
    }
    engine::setTextLanguage(language->code);
}

/// The key's words on the text, or false when there are none (the text then keeps its own).
bool putWords(engine::Text* text, std::string_view key) {
    if (!text) {
        engine::log::error("No text to show \"{}\" on", key);
        return false;
    }
    if (key.empty()) {
        engine::log::error("A text was given no language key");
        return false;
    }
    std::optional<std::string> words = localizedText(key);
    // Only a missing row stops here; an empty text goes on and blanks the widget.
    if (!words) return false;
    text->setText(std::move(*words));
    return true;
}

/// The outline's colour, or none for a width of 0. Asked before anything changes, so a bad index changes nothing.

}  // namespace

const UiLanguage* findUiLanguage(std::string_view name) {
    const auto found = std::find_if(uiLanguages.begin(), uiLanguages.end(),
                                    [&](const UiLanguage& language) { return language.name == name; });
    // Points into a constant array, so the pointer stays valid for the whole run.
    return found == uiLanguages.end() ? nullptr : &*found;
}

std::string_view uiLanguageForSystem(std::string_view systemCode) {
    const auto split = systemCode.find_first_of("_-");
    const std::string language = upper(systemCode.substr(0, split));
    // Without a separator, `split + 1` would wrap to 0 and give the whole code as the rest.
    // "zh_TW" splits into "ZH" and "TW".
    const std::string_view rest = split == std::string_view::npos ? "" : systemCode.substr(split + 1);
    if (language == "ZH") return chineseColumn(rest);
    for (const UiLanguage& known : uiLanguages)
        if (known.code.size() == 2 && upper(known.code) == language) return known.name;
    return fallbackLanguage;
}

std::string_view fontAssetFor(LanguageType type) {
    // An empty `fontType` equals no type, so Arabic is never picked here.
    for (const UiLanguage& language : uiLanguages)
        if (language.fontType == type) return language.families;
    return latinFirst;
}

engine::Color languageColor(int index) {
    // Negative values are refused before the cast, which would turn them into huge indices.
    if (index < 0 || index >= int(LanguageColor.size()))
        throw engine::Error(
            fmt::format("there is no text colour {}; the colours are 0 to {}", index, LanguageColor.size() - 1));
    return LanguageColor[std::size_t(index)];
}

void LoadLanguage(std::string_view fontAsset) {
    DataManager& data = DataManager::Instance();
    DataManager::MyTMP_FontAsset = std::string(fontAsset);
    const std::string saved = data.GetDBKey(keys::language, std::string_view());
    // A saved name is taken unchecked; `applyTextLanguage` deals with one that is not in the list.
    if (!saved.empty()) {
        DataManager::Language = saved;
    } else {
        const std::string system = platform::AppServices::systemLanguage();
        DataManager::Language = std::string(uiLanguageForSystem(system));
        engine::log::info("The system speaks \"{}\": the texts are {}", system, DataManager::Language);
    }
    applyTextLanguage(DataManager::Language);
}

std::optional<std::string> localizedText(std::string_view key) {
    const TableRow* row = DataManager::Instance().dDataLanguage.find(key);
    if (!row) {
        reportOnce(fmt::format("{} is not in table Language", key));
        return std::nullopt;
    }
    const std::string* cell = row->find(DataManager::Language);
    if (!cell) {
        reportOnce(fmt::format("{} has no text in the language \"{}\"", key, DataManager::Language));
        return std::string();
    }
    return unescaped(*cell);
}

void SetLanguageFont(const engine::Ref<engine::Text>& text, int faceColour, int outlineColour, float /*outlineWidth*/,
                     std::string_view key) {
    // The colours and the width are taken and checked, but the text keeps the look that its scene gave it.
    languageColor(faceColour);
    // Called only for the throw on a bad index, ahead of `putWords`, so the text is then still
    // unchanged.
    languageColor(outlineColour);
    putWords(text.get(), key);
}

void SetLanguageText(engine::Node& node, std::string_view key) {
    putWords(node.get<engine::Text>(), key);
}

}  // namespace foundation
