#pragma once
/// A named picture: a rectangle of an atlas page, with its size in design pixels and, for frames and buttons, the
/// borders that nine-slicing keeps.
#include "engine/core/geometry.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

class Texture;

struct Picture {
    std::string name;
    const Texture* texture = nullptr;
    /// The rectangle on the page, in pixels from the top left.
    Rect pixels;
    /// The size in design pixels.
    Vec2 size{0, 0};
    /// Left, top, right and bottom borders in design pixels, for nine-slicing.
    std::optional<std::array<float, 4>> slice;

    /// The page coordinates (0 to 1) of a point given in design pixels from the picture's top left.
    Vec2 uvAt(Vec2 designFromTopLeft) const;
};

}  // namespace engine
