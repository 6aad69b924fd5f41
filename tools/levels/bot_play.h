#pragma once
/// One play of one level by the bot, in this process: the real game, undrawn, on the save and data folders given,
/// from the level's opening to its win screen, its lose panel, a stall or an error.
#include <filesystem>
#include <string>

namespace levels {

struct PlayResult {
    int level = 0;
    int seed = 0;
    std::string result;  // "won", "lost", "stalled" or "error"
    int movesLeft = 0;   // when the goals were met, before the finale spent them
    int score = 0;       // as the win screen shows it
    int goalScore = 0;   // when the goals were met: what a win without moves to spare scores
    int stars = 0;
    double gameSeconds = 0;
    int movesUsed = 0;
    std::string error;  // what went wrong, for "stalled" and "error"

    /// The play as one line of JSON, keys in a fixed order.
    std::string json() const;
};

struct PlaySetup {
    int level = 1;
    int seed = 1;
    std::filesystem::path save;  // a fresh folder of its own
    std::filesystem::path data;  // searched before the shipped data; may be empty
};

/// Plays the level; every failure of the game is answered in the result, never thrown.
PlayResult playLevel(const PlaySetup& setup);

}  // namespace levels
