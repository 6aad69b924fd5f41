#pragma once
/// The bot's choice of a move: a player's greedy look, one move deep, at the board as it is shown. Every swap the
/// game would take is valued by what it removes for the open goals (their colours, the barriers and obstacles
/// they count, the floor it spreads), by the specials it makes (a line of four or five, an L or a T) and by the
/// specials and combinations it fires; the best one is played, and ties are broken by the bot's own random draw.
/// It never looks at the game's random stream or at what will fall in.
#include "board_view.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace levels {

enum class Direction { up, down, left, right };

struct Move {
    int row = 0, col = 0;
    Direction direction = Direction::right;
    double value = 0;

    /// The row and column of the cell the piece moves to.
    int toRow() const;
    int toCol() const;
    /// The driver's command for this move: "swipe ROW COL DIR".
    std::string swipe() const;
};

/// Every swap the game takes as a move on `view`, each with its value; at most one for each pair of cells.
std::vector<Move> legalMoves(const BoardView& view);

/// The most valuable move other than those in `refused` (swaps the game turned back), ties broken by `random`;
/// nothing when the board offers none.
std::optional<Move> chooseMove(const BoardView& view, std::mt19937_64& random, const std::vector<Move>& refused = {});

}  // namespace levels
