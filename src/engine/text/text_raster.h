#pragma once
/// Shapes a text and draws it into pixels: fonts with fallback, right-to-left scripts, wrapping, alignment, line
/// spacing, an outline, a soft shadow, and shrinking to fit a box.
///
/// Everything is measured in design pixels and drawn at `pixelScale` pixels per design pixel, so that a text is
/// sharp at the size it is shown. The fonts and the language are those of text_settings.h. For the main thread.
#include "engine/core/geometry.h"
#include "engine/draw/texture.h"
#include "engine/text/text_style.h"

#include <cstdint>
#include <memory>

namespace engine {

/// A text to lay out and the box it must fit.
struct TextRequest {
    TextStyle style;
    /// The box in design pixels; an axis of 0 or less does not constrain.
    Vec2 box{0, 0};
    float pixelScale = 1;
    /// The box takes the text's height: only its width constrains.
    bool grow = false;
};

/// What the layout came to.
struct TextLayoutInfo {
    /// The font size used, in design pixels: the asked size or less, to fit.
    float fittedSize = 0;
    /// The laid-out text with its outline, in design pixels.
    Vec2 size{0, 0};
    int lines = 0;
    /// Characters that no font has a glyph for.
    int missingGlyphs = 0;
    /// The first paragraph runs right to left.
    bool rightToLeft = false;
    /// The text lies inside its box; false when even the smallest size overflows it.
    bool fitsBox = true;
};

/// A drawn text and where it lies in its box.
struct RenderedText {
    TextLayoutInfo layout;
    /// Null for an empty text.
    std::unique_ptr<PixelTexture> texture;
    /// The pixels per design pixel it was drawn at.
    float pixelScale = 1;
    /// Where the box's top left lies on the texture, in pixels from the texture's top left.
    Vec2 boxOrigin{0, 0};
    /// The height of the box the text was placed in: the text's own with `grow`.
    float boxHeight = 0;

    /// Where to draw the texture, in the same space as `box`, the box's rectangle (y up).
    Rect placeIn(Rect box) const;
    std::size_t bytes() const { return texture ? std::size_t(texture->width()) * texture->height() * 4 : 0; }
};

/// Lays a text out and draws it. A failure is logged and gives an empty result.
RenderedText renderText(const TextRequest& request);
/// Lays a text out without drawing it.
TextLayoutInfo layoutText(const TextRequest& request);

/// How many texts have been laid out since the start (a request counts once, however many sizes it tried to fit):
/// an undrawn run of the game leaves it unchanged.
std::uint64_t textShapeCount();

}  // namespace engine
