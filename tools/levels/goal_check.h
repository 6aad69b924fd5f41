#pragma once
/// Whether each goal of a level can be met by what the level holds or makes: a colour that is dropped, an obstacle
/// that is on the board at least as often as the goal counts it, a machine for its goal, an exit for cakes. A level
/// of a boss kind, which can never be won, and a cover named as a goal are faults too.
#include "fault.h"

namespace board {
class LevelManager;
}

namespace levels {

/// The faults of the level now read into `level`.
Faults goalFaults(const board::LevelManager& level);

}  // namespace levels
