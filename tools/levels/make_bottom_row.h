#pragma once
/// Tracks and locked bead chains, which the campaign lays along a board's bottom row on a few fixed levels: there
/// nothing lies below them that they would starve of falling pieces. Tracks come in a mirrored pair, each fed from
/// a source at the board's edge and leading its pieces in to the middle; a bead chain lies centred, its padlock at
/// the left, its ring at the right and biscuits on the beads between.
#include "make_board.h"

#include <optional>
#include <string>

namespace levels {

/// What a level lays along its bottom row, and whether it is the first level to show it (alone and gently).
struct BottomRow {
    std::string name;  // "track" or "beads", as the catalogue names them
    bool first = false;
};

/// The bottom-row obstacle a level is given, if any: tracks and bead chains each come back every eightieth level
/// after their first, so that one of the two turns up every fortieth.
std::optional<BottomRow> bottomRowOn(int level);

/// Lays `name` along the bottom row of `board`, weaker when `gentle`, stronger with `difficulty` (0 to 1); false
/// when the bottom row has no free run long enough for it.
bool layBottomRow(DraftBoard& board, const std::string& name, bool gentle, double difficulty);

}  // namespace levels
