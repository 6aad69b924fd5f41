#pragma once
/// Pictures of frames as files: shots of the game, and what tests look at.
#include "engine/draw/texture.h"

#include <filesystem>

namespace engine {

/// Writes RGBA pixels to a PNG file; false, logged, when it cannot.
bool savePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace engine
