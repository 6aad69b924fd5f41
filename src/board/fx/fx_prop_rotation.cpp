#include "board/fx/fx_prop_rotation.h"

#include "engine/scene/node.h"

#include <cmath>

namespace board {

void FxPropRotation::update() {
    // Kept within one turn, so that a glow left spinning for hours turns as smoothly as a new one.
    node().setRotation(std::fmod(node().rotation() + degreesPerStep, 360.f));
}

}  // namespace board
