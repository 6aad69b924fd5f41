#pragma once
/// The names of the saved keys that the start-up and the settings own, and the way composed keys are written.
///
/// Prefixes: "DB_" for game state, "db_" for purchases and economy logs, "FB_" for daily statistics; a few keys are
/// bare words. A composed key appends a level, slot or booster number, an item id or a day "yyyyMMdd" to a fixed
/// part ("DB_LevelStar_" + 12, "DB_UpCheck" + "20260105"). Instants are Unix seconds, lists comma-separated texts,
/// and yes and no are 1 and 0.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace foundation::keys {

// First start and sessions.
inline constexpr std::string_view firstLogin = "DB_FirstLogin";                  // 1 once the first gifts were given
inline constexpr std::string_view firstLoginSecondWave = "DB_FirstLogin1";       // 1 once the pre-level gifts were
inline constexpr std::string_view firstLoginDay = "DB_FirstLoginTime";           // day of the very first start
inline constexpr std::string_view firstLoginSecond = "DB_FirstLoginGetNowTime";  // Unix second of that start
inline constexpr std::string_view lastSessionDay = "DB_PlayGame";                // day of the last session
inline constexpr std::string_view giftPackStart = "DB_sGoogleLibaoTime";         // + day: first start that day

// Level set, boosters and the map's sale.
inline constexpr std::string_view levelType = "DB_Level_Type";
inline constexpr std::string_view level10Type = "DB_Level_10_Type";
inline constexpr std::string_view levelTypeLabel = "FB_Leveltype";
inline constexpr std::string_view boosterLock = "DB_SkillOpen_";  // + booster number: 1 locked, 0 unlocked
inline constexpr std::string_view mapOpenSale = "DB_in_map_openSale";

// Daily checks.
inline constexpr std::string_view updateCheck = "DB_UpCheck";  // + day
inline constexpr std::string_view challengeOpen = "DB_ChallengeOpen";
inline constexpr std::string_view challengePicked = "DB_OpenToDayUI";  // + day
inline constexpr std::string_view challengeSlot = "DB_ChallengeID";    // + slot 1 to 3; 0 is an empty slot

// Settings.
inline constexpr std::string_view language = "DB_language";  // empty: follow the system language
inline constexpr std::string_view musicSwitch = "MusicSwitch";
inline constexpr std::string_view soundSwitch = "SoundSwitch";
inline constexpr int switchOn = 0;
inline constexpr int switchOff = 1;
inline constexpr std::string_view powerTime = "iPowerTimeDKey";

// Levels.
inline constexpr std::string_view collectedColours =
    "DB_NowPsscandy";  // goal candies of a plain colour collected, ever

/// A fixed part followed by a number or a text: `composed(boosterLock, 4)` is "DB_SkillOpen_4".
inline std::string composed(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}
inline std::string composed(std::string_view prefix, std::string_view suffix) {
    return fmt::format("{}{}", prefix, suffix);
}

/// The progress counter of a daily challenge task: the task number, "Challenge", the counter's title key.
inline std::string challengeProgress(int number, std::string_view titleKey) {
    return fmt::format("{}Challenge{}", number, titleKey);
}

}  // namespace foundation::keys
