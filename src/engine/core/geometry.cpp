/*
 * Implements the rectangle, colour and transform helpers. Matrices are filled column by column, as
 * glm stores them, so in a product the right-hand factor acts on a point first.
 */
#include "engine/core/geometry.h"

#include "engine/core/error.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>
#include <string>

namespace engine {

// Rectangles that do not overlap give a max below or equal to the min on some axis, which empty()
// reports as true.
Rect Rect::intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Color Color::rgba(std::uint32_t value) {
    auto channel = [value](int shift) { return float((value >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color Color::parse(std::string_view text) {
    std::uint32_t value = 0;
    const bool shaped = text.size() >= 7 && text.front() == '#' && (text.size() == 7 || text.size() == 9);
    const auto digits = shaped ? text.substr(1) : std::string_view();
    // from_chars stops at the first character that is not a hex digit and still reports success,
    // so the check of end is what rejects "#12x456".
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (!shaped || problem != std::errc() || end != digits.data() + digits.size())
        throw Error("not a colour: \"" + std::string(text) + "\" (write #rrggbb or #rrggbbaa)");
    // Six digits get an opaque alpha in the low byte: #102030 becomes 0x102030ff.
    return rgba(digits.size() == 6 ? value << 8 | 0xff : value);
}

// t is not clamped, so values outside 0..1 extrapolate.
Color lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Affine translation(Vec2 offset) {
    Affine m(1.0f);
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

Affine rotation(float degrees) {
    const float radians = glm::radians(degrees), c = std::cos(radians), s = std::sin(radians);
    Affine m(1.0f);
    // The columns are the images of the x and y axes; 90 degrees takes (1, 0) to (0, 1).
    m[0] = {c, s, 0};
    m[1] = {-s, c, 0};
    return m;
}

Affine scaling(Vec2 factors) {
    Affine m(1.0f);
    m[0][0] = factors.x;
    m[1][1] = factors.y;
    return m;
}

Vec2 apply(const Affine& transform, Vec2 point) {
    return Vec2(transform * glm::vec3(point, 1.0f));
}
// The third component 0 cancels the translation column, so only rotation and scale act on a
// direction.
Vec2 applyVector(const Affine& transform, Vec2 vector) {
    return Vec2(transform * glm::vec3(vector, 0.0f));
}

}  // namespace engine
