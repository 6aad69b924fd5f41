#pragma once
/// What every text of the game shares: the language it is shown in, the fonts chosen for each language, and how
/// many real pixels stand for one pixel of the game screen.
///
/// The language picks the glyph forms of Chinese, Japanese and Korean characters that they share, and, for a
/// right-to-left language, the direction of a text that has no letters of its own ("12/30"). Changing any of these
/// only makes new keys for the text cache: what is drawn next uses them. A change of the family in use or of the
/// pixel ratio raises the font notice (font_rebuilt.h).
#include <string>
#include <string_view>

namespace engine {

/// Fonts tried in order for every character: Latin and Arabic first, then Chinese, Japanese and Korean.
inline constexpr std::string_view defaultTextFamily = "Lemonada, WenQuanYi Micro Hei";

/// "en", "fr", "de", "zh-CN", "zh-TW", "ja", "ko", "ar", ... ("zh_TW", "zh-Hant" and "zh-Hans" are understood).
void setTextLanguage(std::string_view language);
/// The language in lower case with a dash: "zh-tw".
const std::string& textLanguage();
/// Whether the text language is written right to left.
bool textLanguageIsRightToLeft();

/// The font families, first choice first, for one language; an empty list restores the default.
void setTextFamily(std::string_view language, std::string_view families);
/// The families for the current text language.
const std::string& textFamily();

/// Real pixels per game-screen pixel, for a window larger than the screen the game sees; 1 by default.
void setTextPixelRatio(float ratio);
float textPixelRatio();

}  // namespace engine
