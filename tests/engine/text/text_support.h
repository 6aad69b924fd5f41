#pragma once
// Helpers for the text tests: requests, and where the drawn pixels lie.
#include "engine/core/log.h"
#include "engine/text/text_raster.h"
#include "engine/text/text_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace test {

inline engine::TextRequest request(std::string text, engine::Vec2 box, float size = 40) {
    engine::TextRequest made;
    made.style.text = std::move(text);
    made.style.size = size;
    made.box = box;
    return made;
}

/// The rectangle of pixels at least this opaque, in pixels from the top left, or nothing.
inline std::optional<engine::Rect> opaqueBounds(const engine::Pixels& pixels, int alphaAbove = 127) {
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.rgba[std::size_t(y * pixels.width + x) * 4 + 3] > alphaAbove) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    return engine::Rect{{float(left), float(top)}, {float(right + 1), float(bottom + 1)}};
}

/// Where the opaque pixels of a drawn text lie when its box is `box` (y up, design pixels).
inline engine::Rect drawnInk(const engine::RenderedText& drawn, engine::Rect box) {
    const auto bounds = opaqueBounds(drawn.texture->pixels());
    EXPECT_TRUE(bounds.has_value());
    if (!bounds) return {};
    const engine::Rect placed = drawn.placeIn(box);
    const float scale = drawn.pixelScale;
    return {{placed.min.x + bounds->min.x / scale, placed.max.y - bounds->max.y / scale},
            {placed.min.x + bounds->max.x / scale, placed.max.y - bounds->min.y / scale}};
}

/// No errors left over from another test, and English.
class TextTest : public ::testing::Test {
protected:
    TextTest() {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        engine::setTextLanguage("en");
    }
    ~TextTest() override {
        engine::setTextLanguage("en");
        engine::log::setPrinted(true);
    }
};

}  // namespace test
