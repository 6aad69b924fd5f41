#pragma once
/// The developer console behind the gift-code screens: a text typed into a gift-code field is read as commands that
/// wipe the save, grant gold, chest or piggy-bank progress, unlimited lives, or open levels with full stars.
///
/// Each command has a word; all but the wipe act when the text holds their word anywhere, and read their number
/// from the word after the first blank ("gold 500"). A missing or bad number makes that command do nothing. The
/// commands act in a fixed order that each screen gives, until one ends the run (the lives with 99, or a scene
/// change). Which screens may run it at all is the screens' business.
#include <string>
#include <string_view>

namespace settings {

enum class GiftScreen { CdKey, CdKey2, CdKey2UI };

namespace console {

inline constexpr std::string_view wipe = "wipe";  // the whole text must be this word
inline constexpr std::string_view gold = "gold";
inline constexpr std::string_view chest = "chest";
inline constexpr std::string_view piggy = "piggy";
inline constexpr std::string_view lives = "lives";
inline constexpr std::string_view unlock = "unlock";
inline constexpr std::string_view adLogOn = "adlog on";
inline constexpr std::string_view adLogOff = "adlog off";

/// The lives number that means two hours of unlimited lives instead.
inline constexpr int unlimitedLives = 99;
inline constexpr double unlimitedHours = 2.0;
inline constexpr int unlockedStars = 3;
inline constexpr int unlockedScore = 88888;

}  // namespace console

/// Runs the commands of `code` in the order of `screen`.
void GMRun(GiftScreen screen, const std::string& code);

}  // namespace settings
