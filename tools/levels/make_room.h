#pragma once
/// How much room a composed board leaves to play: a board walled up by pieces that never move or covers that pin
/// their pieces may have no opening deal with a move at all, and the game then cannot start the level.
#include "make_draft.h"

namespace levels {

/// The runs of three open cells (a cell with a piece that may be swapped and lined up) in a row or a column that
/// an open cell beside them could be swapped into: the places a move can be made at the start.
int openingMoves(const LevelDraft& level);
/// Whether the board has room enough for an opening deal with moves: a share of its cells' worth of such runs.
bool roomToPlay(const LevelDraft& level);

}  // namespace levels
