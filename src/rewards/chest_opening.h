#pragma once
/// The treasure chest over the saved keys: the points earned towards it ("DB_BaoxiangLevel"), the chests opened
/// ("DB_baoxiangCount"), and the opening itself. The first chest needs 5 points, the second 10, every later 15;
/// points beyond a chest's need carry over to the next.
///
///     if (auto dealt = ChestOpening::open(table, engine::random())) show(*dealt);
///
/// An opening spends the points, draws all six rewards and grants them within the one call, so that the save,
/// committed at the end of the step, holds the spending and the six rewards together or none of them. What the
/// panel then shows is only the picture of what has been given.
#include "rewards/chest_table.h"

#include <array>
#include <optional>

namespace engine {
class Random;
}

namespace rewards {

class ChestOpening {
public:
    using Dealt = std::array<ChestTable::Reward, ChestTable::slots>;

    /// The points that the chest after `opened` chests needs.
    static int pointsNeeded(int opened);
    static int points();
    static int opened();
    /// The points still missing for the next chest; 0 when it can be opened.
    static int missing();

    /// When the chest is full: spends its points, draws slots 1 to 6 (each starting from the one before, the
    /// first from item 1 × 1) and grants them. Nothing happens, and nothing is given, when it is not full.
    static std::optional<Dealt> open(const ChestTable& table, engine::Random& random);

    /// Grants one reward by item number: boosters 1 to 5 and 9 to 11, gold 6, lives 7, unlimited lives 8 and 14
    /// (n half hours); any other item gives nothing. Answers whether something was given.
    static bool grant(ChestTable::Reward reward);
};

}  // namespace rewards
