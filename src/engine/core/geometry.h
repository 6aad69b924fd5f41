#pragma once
/// Points, rectangles, colours and 2D transforms. y points up everywhere; angles are degrees, anticlockwise.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect intersect(const Rect& other) const;
};

/// Linear RGBA in 0..1, multiplied down the tree.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color white() { return {}; }
    static Color rgba(std::uint32_t value);  // 0xrrggbbaa
    /// "#rrggbb" or "#rrggbbaa"; throws engine::Error on anything else.
    static Color parse(std::string_view text);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

Color lerp(const Color& from, const Color& to, float t);

/// A 2D affine transform as a 3x3 matrix (column vectors).
using Affine = glm::mat3;

Affine translation(Vec2 offset);
Affine rotation(float degrees);
Affine scaling(Vec2 factors);
Vec2 apply(const Affine& transform, Vec2 point);
Vec2 applyVector(const Affine& transform, Vec2 vector);

}  // namespace engine
