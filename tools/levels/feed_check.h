#pragma once
/// Whether every cell that can hold a piece is fed again once its piece goes: by falls from the top of its column
/// (through gaps that let pieces pass), by the refill's diagonal slides from the cell above it to either side, by a
/// door from its entrance, by a track from its source or by a belt that passes a fed cell. What stops a column for
/// good is a wall gap, a cell that holds its piece still, a machine that never leaves and an iron chain; every other
/// obstacle goes in the end and lets the column through.
#include "fault.h"

namespace board {
class LevelManager;
}

namespace levels {

/// A fault for each cell of the level now read into `level` that nothing ever feeds.
Faults feedFaults(const board::LevelManager& level);

}  // namespace levels
