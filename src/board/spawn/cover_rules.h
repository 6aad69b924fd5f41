#pragma once
/// What the board's passes ask of the covers on its cells: matching, gravity, the swipe, the move search and the
/// blasts. Each answer is the plain one for a cell without a cover, and for a board without covers at all.
#include <string_view>

namespace board::covers {

/// A flea or a cage holds the cell's piece out of every match, and no line runs through it.
bool freezes(int row, int col);
/// The cell's piece may be picked, swapped and may fall, and the cell fed from above.
bool letsMove(int row, int col);
/// The cell's cover does not stop the supply from above, and a removal of its piece goes on past it.
bool letsSupply(int row, int col);
/// The cell's cover pins its piece: a reshuffle leaves it, and the move search does not count on moving it.
bool pins(int row, int col);
/// Whether the cell's cover has this key.
bool is(int row, int col, std::string_view key);
/// A chain lies on the edge between two neighbouring cells, drawn by either of them. False for cells that are not
/// neighbours.
bool chainedBetween(int row, int col, int row2, int col2);
/// The chain that stops the piece at (row, col) stepping one cell that way: 1 up, 2 down, 3 left, 4 right, as the
/// bump shows it; 0 when the edge is free.
int chainStopsStep(int row, int col, int dRow, int dCol);
/// A flea is jumping or landing somewhere: the board holds still meanwhile.
bool anyJumpingOrLanding();
/// A flea is jumping or a belt carries a cover.
bool anyJumpingOrCarried();
/// A flea is jumping or a cover is going.
bool anyJumpingOrGoing();
/// Clears the flags of every cover that last one removal pass, and starts the next pass's number.
void endPass();
/// The number of the removal pass under way: a stage made in it takes no hit from its removals, also from those
/// that reach the covers round them a moment later.
int passNumber();
/// The door index of an entrance "I" or exit "O" (the cover string's second field); empty elsewhere.
std::string_view doorIndex(int row, int col);

}  // namespace board::covers
