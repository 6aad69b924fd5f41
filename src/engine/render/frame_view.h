#pragma once
/// How a draw list is laid on its output: the game screen it was made for, the design scale, and the camera's blur.
#include "engine/core/geometry.h"

namespace engine {

class World;

struct FrameView {
    Vec2 screenPixels{720, 1280};
    /// Game-screen pixels per design pixel.
    float designScale = 1;
    /// From 0 (none) to 1: how much what lies below `blurBelowOrder` is blurred.
    float blur = 0;
    int blurBelowOrder = 2000;

    /// The running world's screen and camera.
    static FrameView of(World& world);
};

}  // namespace engine
