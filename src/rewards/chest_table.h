#pragma once
/// The treasure chest's contents: six slots, each a list of weighted rows (item number and count), read from the
/// table "baoxiang". A row of weight p counts p + 1 times, so a row of weight 0 can still be drawn.
///
///     ChestTable table = ChestTable::read(data.dDatabaoxiang);
///     ChestTable::Reward reward = table.draw(1, engine::random(), reward);
///
/// A row that is not four integers, or names a slot outside 1 to 6, is logged and left out; a slot without rows
/// gives back the reward it was handed.
#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace foundation {
class Table;
}

namespace rewards {

class ChestTable {
public:
    static constexpr int slots = 6;

    /// One reward by item number.
    struct Reward {
        int item = 1;
        int count = 1;
        bool operator==(const Reward&) const = default;
    };

    static ChestTable read(const foundation::Table& table);

    /// Σ (p + 1) over the slot's rows (0 for an empty slot or one outside 1 to 6).
    int weight(int slot) const;
    /// The row that `roll` (0 ≤ roll < weight) lands on: the first whose running sum of p + 1 passes it.
    /// Gives `previous` when the slot has no rows.
    Reward pick(int slot, int roll, Reward previous) const;
    /// A roll from `random`, then `pick`.
    Reward draw(int slot, engine::Random& random, Reward previous) const;

private:
    struct Row {
        int weight = 0;
        Reward reward;
    };
    const std::vector<Row>* rowsOf(int slot) const;

    std::array<std::vector<Row>, slots> rows_;
};

}  // namespace rewards
