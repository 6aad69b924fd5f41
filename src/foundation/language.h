#pragma once
/// The game's words in the player's language: which of the eight languages the interface speaks, the fonts that
/// each is drawn in, the shared list of text colours, and the one way to put a text of table Language on a `Text`.
///
///     LoadLanguage(fontAssetFor(DataManager::LanguageTp));  // at start: the saved choice, else the system's
///     SetLanguageFont(title, 0, 7, 0.16f, "GameQuit_title"); // the words; the colours are taken, not applied
///     SetLanguageText(node, "LOADINGTEXT");                  // the words on a node's text
///
/// A cell of the table writes "<BR>" for a line break and "|" for a comma, since a comma ends the cell. A key that
/// the table lacks leaves the widget's text as it is, and a language that the row lacks blanks it; each is logged
/// once.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "foundation/language_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace foundation {

/// One of the languages that table Language has a column for.
struct UiLanguage {
    std::string_view name;                 // the column, and the value of `DataManager::Language`
    std::string_view code;                 // the engine's text language
    std::string_view families;             // fonts, first choice first
    std::optional<LanguageType> fontType;  // the font set that start-up may choose; Arabic has none
};

/// Latin and Arabic letters are Lemonada's; Chinese, Japanese and Korean characters are WenQuanYi's. Those three
/// put WenQuanYi first, so that the digits and the Latin punctuation between their characters come from the same
/// font and sit on the same baseline (Lemonada's digits stand above WenQuanYi's line).
inline constexpr std::string_view latinFirst = "Lemonada, WenQuanYi Micro Hei";
inline constexpr std::string_view cjkFirst = "WenQuanYi Micro Hei, Lemonada";

/// The eight, in the order of the table's columns.
inline constexpr std::array<UiLanguage, 8> uiLanguages = {{
    {"English", "en", latinFirst, LanguageType::English},
    {"Simplified_Chinese", "zh-CN", cjkFirst, LanguageType::Simplified_Chinese},
    {"Traditional_Chinese", "zh-TW", cjkFirst, LanguageType::Traditional_Chinese},
    {"Korean", "ko", cjkFirst, LanguageType::Korean},
    {"French", "fr", latinFirst, LanguageType::French},
    {"Japanese", "ja", cjkFirst, LanguageType::Japanese},
    {"German", "de", latinFirst, LanguageType::German},
    {"Arabic", "ar", latinFirst, std::nullopt},
}};

/// The language of a column name, or null.
const UiLanguage* findUiLanguage(std::string_view name);
/// The column that a system language speaks, from its code as `platform::AppServices::systemLanguage` gives it
/// ("fr", "zh_TW"): Chinese is simplified unless its region or script says traditional; any language that the
/// game does not speak is English.
std::string_view uiLanguageForSystem(std::string_view systemCode);
/// The fonts of a font set, as start-up hands them to `LoadLanguage`.
std::string_view fontAssetFor(LanguageType type);

/// The colours that panels pass with a text key, by index; all opaque.
inline constexpr std::array<engine::Color, 10> LanguageColor = {{
    {255 / 255.f, 255 / 255.f, 255 / 255.f},
    {42 / 255.f, 108 / 255.f, 175 / 255.f},
    {5 / 255.f, 120 / 255.f, 60 / 255.f},
    {119 / 255.f, 59 / 255.f, 19 / 255.f},
    {238 / 255.f, 165 / 255.f, 81 / 255.f},
    {94 / 255.f, 207 / 255.f, 64 / 255.f},
    {143 / 255.f, 95 / 255.f, 36 / 255.f},
    {93 / 255.f, 39 / 255.f, 22 / 255.f},
    {147 / 255.f, 70 / 255.f, 19 / 255.f},
    {162 / 255.f, 82 / 255.f, 23 / 255.f},
}};
/// An entry of `LanguageColor`; throws `engine::Error` for an index outside it.
engine::Color languageColor(int index);

/// Chooses the interface language: `DataManager::Language` from the saved key "DB_language" when it is set, else
/// from the system language (the choice is not saved). Keeps `fontAsset` in `DataManager::MyTMP_FontAsset`; the
/// texts take their fonts from the interface language, from the next drawing on.
void LoadLanguage(std::string_view fontAsset);

/// The key's text in the interface language, its escapes replaced; nothing when the table has no row for the key.
/// A row without the language's column gives an empty text. Logs what is missing, once.
std::optional<std::string> localizedText(std::string_view key);

/// Sets the text to the key's words (`localizedText`). The face and outline colours (indices of `LanguageColor`,
/// checked) and the outline width are accepted and not applied: the text keeps the look that its scene gave it.
/// A missing text or key is logged and changes nothing.
void SetLanguageFont(const engine::Ref<engine::Text>& text, int faceColour, int outlineColour, float outlineWidth,
                     std::string_view key);
/// The words alone, on the node's `Text`.
void SetLanguageText(engine::Node& node, std::string_view key);

}  // namespace foundation
