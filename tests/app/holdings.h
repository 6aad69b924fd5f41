#pragma once
// What the player holds of each reward item, read from the economy, for tests that check what a reward gave.
#include "foundation/user_manager.h"

#include <array>
#include <cstdint>

namespace test {

/// The highest item number that a reward may name.
inline constexpr int lastRewardItem = 14;

/// The held count by item number (index 0 unused): the five boosters, gold, lives, unlimited lives in half hours
/// (items 8 and 14 both add to them, kept under 8), and the three level-start boosters.
using Holdings = std::array<std::int64_t, lastRewardItem + 1>;

inline Holdings holdings() {
    constexpr std::int64_t halfHour = 1800;
    foundation::UserManager& user = foundation::UserManager::Instance();
    Holdings held{};
    held[1] = user.getSkill_spoon();
    held[2] = user.getSkill_xipai();
    held[3] = user.getSkill_brush();
    held[4] = user.getSkill_dropper();
    held[5] = user.getSkill_cream();
    held[6] = user.getGold();
    held[7] = user.getPower();
    held[8] = (user.getLoveInfinite() + halfHour / 2) / halfHour;
    for (int i = 0; i < 3; ++i) held[9 + i] = user.getSkill_play(i + 1);
    return held;
}

/// Adds a reward of `count` of `item` to what is expected to be held.
inline void addReward(Holdings& held, int item, std::int64_t count) {
    held[item == lastRewardItem ? 8 : item] += count;
}

}  // namespace test
