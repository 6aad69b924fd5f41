/*
 * Compares two renders of one frame pixel by pixel to recover alpha and the undimmed colour.
 */
#include "devtools/transparent_frame.h"

#include <algorithm>
#include <cmath>

namespace devtools {

engine::Pixels transparentFrame(const engine::Pixels& overWhite, const engine::Pixels& overBlack) {
    if (overWhite.width != overBlack.width || overWhite.height != overBlack.height ||
        overWhite.rgba.size() != overBlack.rgba.size())
        return {};
    engine::Pixels out{overBlack.width, overBlack.height, std::vector<std::uint8_t>(overBlack.rgba.size(), 0)};
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        // With red 228 over white and 100 over black, alpha is 255 - 128 = 127, and red becomes
        // 100 * 255 / 127, about 201. The clamp covers a pixel that is darker over white.
        const int alpha = std::clamp(255 - (int(overWhite.rgba[i]) - int(overBlack.rgba[i])), 0, 255);
        if (alpha == 0) continue;  // left fully transparent
        for (std::size_t c = 0; c < 3; ++c)
            out.rgba[i + c] = std::uint8_t(std::min(255L, std::lround(overBlack.rgba[i + c] * 255.0 / alpha)));
        out.rgba[i + 3] = std::uint8_t(alpha);
    }
    return out;
}

}  // namespace devtools
