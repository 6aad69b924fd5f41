/*
 * Reads the saved challenge slots and draws a new task number for them. The draw shuffles the
 * whole candidate range, then returns the first number that passes the tests on slots, table and,
 * if asked, counters. It saves nothing, so storing the result is up to the caller.
 */
#include "foundation/challenge_draw.h"

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/saved_keys.h"
#include "foundation/table.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace foundation {

std::array<int, challengeSlots> savedChallengeSlots() {
    const DataManager& data = DataManager::Instance();
    std::array<int, challengeSlots> slots{};
    // The saved keys number the slots from 1, the array from 0.
    for (int slot = 0; slot < challengeSlots; ++slot)
        slots[std::size_t(slot)] = data.GetDBKey(keys::composed(keys::challengeSlot, slot + 1), 0);
    return slots;
}

// A missing row and a row without "titlekey" both give an empty string, so neither can be drawn.
std::string challengeCounterOf(const Table& tasks, int number) {
    const TableRow* row = tasks.find(std::to_string(number));
    const std::string* counter = row ? row->find("titlekey") : nullptr;
    return counter ? *counter : std::string();
}

std::optional<int> drawChallengeTask(const Table& tasks, const std::array<int, challengeSlots>& slots,
                                     bool distinctCounters) {
    std::vector<int> candidates(std::size_t(highestDrawnTask - lowestDrawnTask + 1));
    std::iota(candidates.begin(), candidates.end(), lowestDrawnTask);
    // A uniform shuffle taken in order draws each candidate at most once, with the same odds as a redraw loop.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[std::size_t(engine::random().range(0, int(i)))]);

    // Task 1 is never a candidate, but while a slot holds it its counter still blocks others under
    // `distinctCounters`.
    std::vector<std::string> watched;
    for (const int held : slots)
        if (held > 0) watched.push_back(challengeCounterOf(tasks, held));
    for (const int number : candidates) {
        // With slots {1, 5, 0}, only 5 is passed over here; the 0 of an empty slot matches no
        // candidate.
        if (std::find(slots.begin(), slots.end(), number) != slots.end()) continue;
        const std::string counter = challengeCounterOf(tasks, number);
        if (counter.empty()) continue;  // no such task in the table
        if (distinctCounters && std::find(watched.begin(), watched.end(), counter) != watched.end()) continue;
        return number;
    }
    return std::nullopt;
}

}  // namespace foundation
