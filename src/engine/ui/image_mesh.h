#pragma once
/// The geometry of an image: the patches of its picture over the node's rectangle (one, or nine for a sliced
/// picture, whose borders keep their size), and those patches cut down to the filled part as triangles.
#include "engine/core/geometry.h"
#include "engine/draw/draw_list.h"

#include <array>
#include <cstddef>

namespace engine {

struct Picture;

enum class ImageFit : std::uint8_t { stretch, inside, cover };
enum class FillMode : std::uint8_t { horizontal, vertical, radial };

/// A rectangle in the node's design pixels and the page region drawn on it (uv.min at its top left).
struct Patch {
    Rect rect;
    Rect uv;
};

struct Patches {
    std::array<Patch, 9> items;
    std::size_t count = 0;

    void add(const Patch& patch) { items[count++] = patch; }
    const Patch* begin() const { return items.data(); }
    const Patch* end() const { return items.data() + count; }
};

/// The patches of a picture over `rect`; with no picture, one plain patch. Sliced pictures ignore `fit`.
Patches layPatches(const Picture* picture, Rect rect, ImageFit fit);

/// Adds the part of the patches that a fill of `amount` (0 to 1) shows: from the left, from the bottom, or a pie
/// clockwise from the top around the middle of `rect`.
void addFilled(DrawList& list, const Texture* texture, const Patches& patches, const Affine& toScreen, Rect rect,
               FillMode mode, float amount, Color color, Blend blend);

}  // namespace engine
