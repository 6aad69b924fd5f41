#pragma once
/// The draw of a new daily challenge task for an empty or skipped slot: a number from 2 to 20 that no slot holds
/// and that the table has. Every candidate is tried at most once, so a draw ends even when nothing fits.
#include <array>
#include <optional>
#include <string>

namespace foundation {

class Table;

inline constexpr int challengeSlots = 3;
inline constexpr int firstChallengeTask = 1;  // the first pick, and never drawn again
inline constexpr int lowestDrawnTask = 2, highestDrawnTask = 20;

/// The task numbers held in the three slots (0 for an empty slot), as saved.
std::array<int, challengeSlots> savedChallengeSlots();

/// A task number that is in no slot and has a row in `tasks`; with `distinctCounters`, its row's "titlekey" must
/// also differ from the counter of every filled slot. Nothing when no candidate fits.
std::optional<int> drawChallengeTask(const Table& tasks, const std::array<int, challengeSlots>& slots,
                                     bool distinctCounters);

/// The counter that task `number` watches, or empty when the table has no such row.
std::string challengeCounterOf(const Table& tasks, int number);

}  // namespace foundation
