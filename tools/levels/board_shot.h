#pragma once
/// One board as the game draws it: the level opened undrawn with seed 1, settled past its start panels, the frame
/// drawn as the driver's `shot` draws it, and the board's rectangle cut out and shrunk into a square tile.
#include "engine/draw/texture.h"

#include <filesystem>

namespace levels {

/// Plays level `level` up to its first rest and answers its board as a `side` by `side` tile. Throws, saying why,
/// when the level cannot be opened or does not settle. The game's managers last as long as the process: call it
/// once a process.
engine::Pixels shootBoard(int level, const std::filesystem::path& data, int side);

}  // namespace levels
