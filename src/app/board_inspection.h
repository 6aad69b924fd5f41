#pragma once
/// What the test driver asks of a level in play: whether its board rests, the board drawn as text, and where a cell
/// shows on the screen.
#include "engine/core/geometry.h"

#include <optional>
#include <string>

namespace app {

/// Empty when no level is in play, or when its board is built (or could not be) and rests: nothing moves, is being
/// removed or flies, no reshuffle runs and no line is waiting to be matched. Otherwise what it waits for.
std::string boardUnsettled();
/// `{"rows": [...top row first...], "moves", "score", "goals": [{"key", "value"}], "won", "lost"}`. A row is one
/// character a cell: the piece's colour letter (a-f lower case for a special, with `specials` giving its kind), "*"
/// for a colour ball, "." for an empty cell, " " for no cell.
std::string describeBoard();
/// The driver's swipe for the move that the game's own search (its idle hint) finds, or nothing when it finds none.
std::optional<std::string> hintedSwipe();
/// The middle of cell (row, col) in game-screen pixels; throws when no board is in play.
engine::Vec2 cellPixel(int row, int col);

}  // namespace app
