#pragma once
/// The names of the daily challenge counters: each task of table "Challenge" watches one of them in its "titlekey"
/// column, and play raises them through `DataManager::SetChallenge`.
#include <string_view>

namespace foundation::challenge {

inline constexpr std::string_view colourBallMade = "createcai";
inline constexpr std::string_view starsGained = "start";
inline constexpr std::string_view wonWithThreeStars = "pass3";
inline constexpr std::string_view levelWon = "pass";
inline constexpr std::string_view fleaRemoved = "killtz";
inline constexpr std::string_view goldSpent = "usegb";  // once per spend
inline constexpr std::string_view comboFired = "skill";
inline constexpr std::string_view cookieRemoved = "killbg";
inline constexpr std::string_view iceCreamCollected = "killxg";
inline constexpr std::string_view greenRemoved = "killlv";
inline constexpr std::string_view redRemoved = "killhong";
inline constexpr std::string_view yellowRemoved = "killhuang";
inline constexpr std::string_view chocolateRemoved = "killqkl";
inline constexpr std::string_view colourBallFired = "usecai";
inline constexpr std::string_view spoonUsed = "useskill";

}  // namespace foundation::challenge
