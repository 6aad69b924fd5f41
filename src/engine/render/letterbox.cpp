#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Vec2 screenPixels, Vec2 outputPixels) {
    if (screenPixels.x <= 0 || screenPixels.y <= 0) return {};
    const float scale = std::min(outputPixels.x / screenPixels.x, outputPixels.y / screenPixels.y);
    const Vec2 size{std::round(screenPixels.x * scale), std::round(screenPixels.y * scale)};
    // Whole pixels keep the edges of the game screen sharp.
    const Vec2 origin{std::floor((outputPixels.x - size.x) / 2), std::floor((outputPixels.y - size.y) / 2)};
    return {origin, size, scale};
}

}  // namespace engine
