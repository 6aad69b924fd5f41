// The purchase manager's achievement hooks: the game service's ids and the stage report.
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "shop/pay_manager.h"

#include <fmt/format.h>

namespace shop {
namespace {

constexpr std::string_view idPrefix = "com.example.vantrope.achievement.";
// The ascending order matters: stageAchievementsReached keeps the order of the list built from
// this array, so it is what makes its result run lowest first.
constexpr int stageThresholds[] = {20, 50, 100, 150, 200, 250, 300};
constexpr int candyThresholds[] = {30, 50, 100, 150, 200, 300, 400, 500, 600};
constexpr int comboThresholds[] = {5, 7, 9, 12, 15};
constexpr int scoreThresholds[] = {5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000};
constexpr double complete = 100;  // per cent

// Makes one achievement per threshold, in array order, by putting the number into the braces of
// the pattern behind the shared prefix: 20 with "stage_{}_clear" ends in "stage_20_clear". The
// pattern is a run-time argument, so fmt::runtime skips the compile-time check and a malformed
// pattern throws when the manager is built.
template <std::size_t N>
std::vector<PayManager::Achievement> ids(const int (&thresholds)[N], std::string_view pattern) {
    std::vector<PayManager::Achievement> made;
    for (int threshold : thresholds)
        made.push_back({threshold, std::string(idPrefix) + fmt::format(fmt::runtime(pattern), threshold)});
    return made;
}

}  // namespace

std::vector<PayManager::Achievement> PayManager::stageAchievementIds() {
    return ids(stageThresholds, "stage_{}_clear");
}
std::vector<PayManager::Achievement> PayManager::candyAchievementIds() {
    return ids(candyThresholds, "collect_{}_candies");
}
std::vector<PayManager::Achievement> PayManager::comboAchievementIds() {
    return ids(comboThresholds, "{}_combo");
}
std::vector<PayManager::Achievement> PayManager::scoreAchievementIds() {
    return ids(scoreThresholds, "clear_score_{}");
}

// The pointers lead into `stageAchievements` and dangle once that vector is changed or destroyed.
// Equality counts as reached: stage 100 gives the entries for 20, 50 and 100.
std::vector<const PayManager::Achievement*> PayManager::stageAchievementsReached(int stage) const {
    std::vector<const Achievement*> reached;
    for (const Achievement& achievement : stageAchievements)
        if (achievement.threshold <= stage) reached.push_back(&achievement);
    return reached;
}

// Keeps no record of earlier reports, so each call repeats the lower achievements: stage 50
// reports 20 and 50, though 20 was reported before.
void PayManager::UnLockstageAchievements(int stage) {
    const bool storeEdition = foundation::DataManager::Instance().platform() == platform::PlatformId::Android &&
                              foundation::DataManager::b_isGoolge;
    if (!storeEdition) return;  // the desktop has no game service of its own
    foundation::analytics::activity("UnLockstageAchievements", std::to_string(stage));
    // The activity's part, which the desktop plays too: each achievement reached is reported complete.
    for (const Achievement* achievement : stageAchievementsReached(stage))
        foundation::analytics::gameService(fmt::format("achievement {} {}", achievement->id, complete));
}

}  // namespace shop
