#include "rewards/chest_table.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/table.h"

#include <exception>

namespace rewards {

ChestTable ChestTable::read(const foundation::Table& table) {
    ChestTable chest;
    for (const foundation::TableRow& row : table) {
        try {
            const int slot = row.integer("local");
            const int p = row.integer("p");
            const Reward reward{row.integer("skillid"), row.integer("number")};
            if (slot < 1 || slot > slots || p < 0) {
                engine::log::error("chest table, line {}: slot {} or weight {} out of range; row left out", row.line(),
                                   slot, p);
                continue;
            }
            chest.rows_[slot - 1].push_back({p, reward});
        } catch (const std::exception& e) {
            engine::log::error("chest table: row left out: {}", e.what());
        }
    }
    return chest;
}

const std::vector<ChestTable::Row>* ChestTable::rowsOf(int slot) const {
    if (slot < 1 || slot > slots) return nullptr;
    return &rows_[slot - 1];
}

int ChestTable::weight(int slot) const {
    int sum = 0;
    if (const std::vector<Row>* rows = rowsOf(slot))
        for (const Row& row : *rows) sum += row.weight + 1;
    return sum;
}

// The roll runs from 0 to below the sum, and the first row whose running sum reaches it wins: with weights 0 and 2
// the rolls 0 and 1 give the first row and 2 and 3 the second, as the chest has always drawn.
ChestTable::Reward ChestTable::pick(int slot, int roll, Reward previous) const {
    const std::vector<Row>* rows = rowsOf(slot);
    if (!rows || rows->empty()) return previous;
    int running = 0;
    for (const Row& row : *rows) {
        running += row.weight + 1;
        if (running >= roll) return row.reward;
    }
    return rows->back().reward;
}

ChestTable::Reward ChestTable::draw(int slot, engine::Random& random, Reward previous) const {
    return pick(slot, random.range(0, weight(slot)), previous);
}

}  // namespace rewards
