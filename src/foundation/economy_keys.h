#pragma once
/// The saved keys of the player's economy and the table of the eight boosters: their numbers, the keys that count
/// them, lock them and list their timed copies.
///
/// All values are integers unless noted and read 0 when absent. Instants are Unix seconds, days "yyyyMMdd".
#include <array>
#include <string_view>

namespace foundation::keys {

// Gold.
inline constexpr std::string_view gold = "db_gold";
inline constexpr std::string_view goldGained = "FB_getcoin";  // + day
inline constexpr std::string_view goldSpent = "FB_costcoin";  // + day
inline constexpr std::string_view goldSpends = "db_UseGoldCount";
inline constexpr std::string_view topUps = "db_TopUpCount";
inline constexpr std::string_view goldBought = "db_goldLog";
inline constexpr std::string_view moneyPaid = "db_MoneyLog";  // float

// Lives.
inline constexpr std::string_view lives = "DB_LoveCount";
inline constexpr std::string_view livesFullAt = "DB_FullLoveTime";        // instant; 0 while full
inline constexpr std::string_view unlimitedLivesEnd = "DB_LoveInfinite";  // instant; 0 while none
inline constexpr std::string_view oneLifeItems = "Love1";
inline constexpr std::string_view fiveLivesItems = "Love5";

// Boosters.
inline constexpr std::string_view boostersGained = "Getskill_";  // + kind + day
inline constexpr std::string_view boostersUsed = "UsePropCount";
inline constexpr std::string_view timedBoosters = "DB_Skill_Count_Time_";  // + timed-list id: "end,end,..."

// Rewarded-video spacing.
inline constexpr std::string_view videoAvailableAt = "db_AdPointTime";  // instant
inline constexpr std::string_view awardCard = "db_AwardCatalogueNumber";

// Level results.
inline constexpr std::string_view bestScore = "DB_BestScore_";    // one key for all levels
inline constexpr std::string_view levelScore = "DB_LevelScore_";  // + level
inline constexpr std::string_view levelStars = "DB_LevelStar_";   // + level
inline constexpr std::string_view allStars = "DB_AllLevelStar";
inline constexpr std::string_view allScores = "DB_NowPssscore";
inline constexpr std::string_view levelsPassed = "DB_NowPssStage";
inline constexpr std::string_view chestProgress = "DB_BaoxiangLevel";
inline constexpr std::string_view winStreak = "DB_WininrowCount";
inline constexpr std::string_view highestLevelPassed = "DB_iNowPassLevelID";

}  // namespace foundation::keys

namespace foundation {

/// One booster: its number (the level session's `Put_SkillType`), the key that counts it, its kind in the day
/// keys ("Getskill_" + kind + day), the key of its daily use, its lock number ("DB_SkillOpen_" + number), the id
/// of its list of timed copies (the reward item number) and the highest level passed that unlocks it.
struct Booster {
    int number;
    std::string_view countKey;
    std::string_view kind;
    std::string_view dailyUseKey;  // + day
    int lockNumber;
    int timedListId;
    int unlockLevel;
};

inline constexpr std::array<Booster, 8> boosters{{
    {1, "skill_spoon", "spoon", "skill_spoon", 1, 1, 3},
    {2, "skill_dropper", "dropper", "skill_dropper", 2, 4, 11},
    {3, "skill_brush", "brush", "skill_brush", 3, 3, 8},
    {4, "skill_xipai", "xipai", "skill_xipai", 4, 2, 5},
    {5, "skill_cream", "cream", "skill_cream", 5, 5, 14},
    {6, "skill_play1", "play1", "play1", 9, 9, 7},
    {7, "skill_play2", "play2", "play2", 10, 10, 13},
    {8, "skill_play3", "play3", "play3", 11, 11, 17},
}};

/// The booster of a number, or null outside 1 to 8.
inline const Booster* boosterByNumber(int number) {
    return number >= 1 && number <= int(boosters.size()) ? &boosters[std::size_t(number - 1)] : nullptr;
}

/// The booster counted under a key ("skill_xipai"), or null.
inline const Booster* boosterByCountKey(std::string_view countKey) {
    for (const Booster& booster : boosters)
        if (booster.countKey == countKey) return &booster;
    return nullptr;
}

}  // namespace foundation
