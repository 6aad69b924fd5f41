/*
 * Makes and changes images in memory, held as rows of four bytes a pixel from the top left. One
 * part shrinks a piece of a frame into a square tile by averaging; the others fill an image, copy
 * a tile onto a sheet and draw a number from a small built-in font. Filling, pasting and numbering
 * leave out whatever falls beyond the image, so their callers need not clip.
 */
#include "sheet_image.h"

#include <algorithm>
#include <array>
#include <string>

namespace levels {
namespace {

constexpr int glyphColumns = 3, glyphRows = 5;
// Each digit as five rows of three bits, the top row first.
constexpr std::array<std::array<int, glyphRows>, 10> digits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Pixels outside the image are dropped, which lets writeNumber draw over an edge.
void setPixel(engine::Pixels& image, int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const std::size_t at = (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
    // The shifts are 24, 16, 8 and 0, so 0x100d1aff is stored as 10, 0d, 1a, ff.
    for (int channel = 0; channel < 4; ++channel)
        image.rgba[at + std::size_t(channel)] = std::uint8_t(rgba >> (24 - 8 * channel));
}

}  // namespace

engine::Pixels filled(int width, int height, std::uint32_t rgba) {
    engine::Pixels image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) setPixel(image, x, y, rgba);
    return image;
}

engine::Pixels shrunkInto(const engine::Pixels& frame, PixelRect from, int side, std::uint32_t background) {
    engine::Pixels tile = filled(side, side, background);
    // The corner is brought into the frame first, because the limits for the size below depend on
    // it. The frame must have at least one pixel each way.
    from.x = std::clamp(from.x, 0, frame.width - 1);
    from.y = std::clamp(from.y, 0, frame.height - 1);
    from.width = std::clamp(from.width, 1, frame.width - from.x);
    from.height = std::clamp(from.height, 1, frame.height - from.y);
    // The longer side fills the tile and the proportions are kept: 720 by 360 into 180 gives a
    // scale of 0.25 and 180 by 90, with 45 rows of background above and below.
    const double scale = double(side) / std::max(from.width, from.height);
    const int width = std::max(1, int(from.width * scale)), height = std::max(1, int(from.height * scale));
    const int left = (side - width) / 2, top = (side - height) / 2;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            // The mean of the frame's pixels that fall into this tile pixel.
            const int x0 = from.x + int(tx / scale), x1 = std::max(x0 + 1, from.x + int((tx + 1) / scale));
            // At a scale of 0.25, tile row 10 takes frame rows 40 to 43. When the piece is
            // enlarged both ends can fall on the same row, and the max then still takes one.
            const int y0 = from.y + int(ty / scale), y1 = std::max(y0 + 1, from.y + int((ty + 1) / scale));
            std::array<unsigned, 4> sum{};
            unsigned count = 0;
            for (int y = y0; y < y1 && y < frame.height; ++y)
                for (int x = x0; x < x1 && x < frame.width; ++x, ++count)
                    for (std::size_t channel = 0; channel < 4; ++channel)
                        sum[channel] +=
                            frame.rgba[(std::size_t(y) * std::size_t(frame.width) + std::size_t(x)) * 4 + channel];
            const std::size_t at = (std::size_t(top + ty) * std::size_t(side) + std::size_t(left + tx)) * 4;
            // The divisor is at least 1, so a pixel that gathered nothing does not divide by zero.
            for (std::size_t channel = 0; channel < 4; ++channel)
                tile.rgba[at + channel] = std::uint8_t(sum[channel] / std::max(1u, count));
        }
    return tile;
}

// All four bytes are copied, alpha included: the tile replaces what was there and is not blended
// with it.
void paste(engine::Pixels& sheet, const engine::Pixels& tile, int x, int y) {
    for (int row = 0; row < tile.height; ++row) {
        if (y + row < 0 || y + row >= sheet.height) continue;
        for (int col = 0; col < tile.width; ++col) {
            if (x + col < 0 || x + col >= sheet.width) continue;
            const std::size_t from = (std::size_t(row) * std::size_t(tile.width) + std::size_t(col)) * 4;
            const std::size_t to = (std::size_t(y + row) * std::size_t(sheet.width) + std::size_t(x + col)) * 4;
            std::copy_n(tile.rgba.begin() + long(from), 4, sheet.rgba.begin() + long(to));
        }
    }
}

// The number must not be negative, as the font holds digits only.
void writeNumber(engine::Pixels& sheet, int number, int centreX, int top, int digitHeight, std::uint32_t rgba) {
    const std::string text = std::to_string(number);
    // A font dot becomes a square of whole pixels: a height of 15 gives blocks of 3, and one below
    // 5 still gives blocks of 1.
    const int block = std::max(1, digitHeight / glyphRows);
    // The extra column is the space between digits. The last digit needs none, so one block comes
    // off the width: 12 at blocks of 3 is 2 * 12 - 3 = 21 pixels wide.
    const int advance = (glyphColumns + 1) * block;
    int x = centreX - (int(text.size()) * advance - block) / 2;
    for (const char digit : text) {
        const auto& glyph = digits[std::size_t(digit - '0')];
        // The highest of a row's three bits is the left column, so 6 lights the left and middle
        // dots.
        for (int row = 0; row < glyphRows; ++row)
            for (int col = 0; col < glyphColumns; ++col)
                if (glyph[std::size_t(row)] & (1 << (glyphColumns - 1 - col)))
                    for (int dy = 0; dy < block; ++dy)
                        for (int dx = 0; dx < block; ++dx)
                            setPixel(sheet, x + col * block + dx, top + row * block + dy, rgba);
        x += advance;
    }
}

}  // namespace levels
