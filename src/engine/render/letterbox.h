#pragma once
/// Where the game screen lies in an output of another shape: as large as fits, centred, with bars on the sides or
/// above and below. Output and game-screen pixels both have their origin at the top left, y down.
#include "engine/core/geometry.h"

namespace engine {

struct Letterbox {
    /// The game screen's top left in the output, in whole pixels.
    Vec2 origin{0, 0};
    /// The game screen's size in the output, in whole pixels.
    Vec2 size{0, 0};
    /// Output pixels per game-screen pixel.
    float scale = 1;

    static Letterbox fit(Vec2 screenPixels, Vec2 outputPixels);
    /// The whole output, one to one: for drawing into a target of the game screen's own size.
    static Letterbox exact(Vec2 screenPixels) { return {{0, 0}, screenPixels, 1}; }

    Vec2 toScreenPixel(Vec2 outputPixel) const { return (outputPixel - origin) / scale; }
    Vec2 toOutput(Vec2 screenPixel) const { return origin + screenPixel * scale; }
};

}  // namespace engine
