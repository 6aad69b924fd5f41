#pragma once
/// The pixel work of a contact sheet: cutting a rectangle out of a frame and shrinking it into a tile, laying tiles
/// on the sheet and writing numbers under them in a small block font of our own, which needs no text engine.
#include "engine/draw/texture.h"

namespace levels {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// An image of `width` by `height` pixels, filled with one colour.
engine::Pixels filled(int width, int height, std::uint32_t rgba);
/// The part `from` of `frame`, shrunk (by averaging) to fit `side` by `side` pixels, centred on `background`.
engine::Pixels shrunkInto(const engine::Pixels& frame, PixelRect from, int side, std::uint32_t background);
/// Copies `tile` onto `sheet` with its top left at (x, y).
void paste(engine::Pixels& sheet, const engine::Pixels& tile, int x, int y);
/// Writes `number` in digits `digitHeight` pixels tall, centred on the point (centreX, top).
void writeNumber(engine::Pixels& sheet, int number, int centreX, int top, int digitHeight, std::uint32_t rgba);

}  // namespace levels
