#include "engine/ui/image_mesh.h"

#include "engine/draw/picture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Page coordinates of a point of the picture (design pixels from its top left).
Vec2 uvOf(const Picture& picture, Vec2 fromTopLeft) {
    if (!picture.texture) return fromTopLeft / picture.size;
    return picture.uvAt(fromTopLeft);
}

Rect wholeUv(const Picture& picture) {
    return {uvOf(picture, {0, 0}), uvOf(picture, picture.size)};
}

void laySliced(Patches& patches, const Picture& picture, Rect rect) {
    const auto [left, top, right, bottom] = *picture.slice;
    const Vec2 size = rect.size();
    // Borders that do not fit shrink together, so the picture never turns inside out.
    const float shrinkX = left + right > size.x && left + right > 0 ? size.x / (left + right) : 1;
    const float shrinkY = top + bottom > size.y && top + bottom > 0 ? size.y / (top + bottom) : 1;
    const std::array<float, 4> xs{rect.min.x, rect.min.x + left * shrinkX, rect.max.x - right * shrinkX, rect.max.x};
    const std::array<float, 4> ys{rect.max.y, rect.max.y - top * shrinkY, rect.min.y + bottom * shrinkY, rect.min.y};
    const Vec2 whole = picture.size;
    const std::array<float, 4> us{0, left, whole.x - right, whole.x};
    const std::array<float, 4> vs{0, top, whole.y - bottom, whole.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect drawn{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            if (drawn.empty()) continue;
            patches.add({drawn, {uvOf(picture, {us[column], vs[row]}), uvOf(picture, {us[column + 1], vs[row + 1]})}});
        }
    }
}

Patch fitted(const Picture& picture, Rect rect, ImageFit fit) {
    const Vec2 own = picture.size;
    const Vec2 size = rect.size();
    if (fit == ImageFit::stretch || own.x <= 0 || own.y <= 0 || size.x <= 0 || size.y <= 0)
        return {rect, wholeUv(picture)};
    if (fit == ImageFit::inside) {
        const float scale = std::min(size.x / own.x, size.y / own.y);
        return {Rect::around(rect.centre(), own * scale), wholeUv(picture)};
    }
    // Covering: the rectangle shows the middle of the picture, cut to its proportions.
    const float scale = std::max(size.x / own.x, size.y / own.y);
    const Vec2 seen = size / scale;
    const Vec2 from = (own - seen) * 0.5f;
    return {rect, {uvOf(picture, from), uvOf(picture, from + seen)}};
}

/// The points p with dot(normal, p) >= offset.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// A convex polygon, small enough to live on the stack: a quad cut by two half-planes has at most six corners.
struct Polygon {
    std::array<Corner, 12> corners;
    std::size_t count = 0;
};

Polygon cut(const Polygon& shape, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < shape.count; ++i) {
        const Corner& from = shape.corners[i];
        const Corner& to = shape.corners[(i + 1) % shape.count];
        const float a = glm::dot(plane.normal, from.position) - plane.offset;
        const float b = glm::dot(plane.normal, to.position) - plane.offset;
        if (a >= 0) kept.corners[kept.count++] = from;
        if ((a >= 0) != (b >= 0)) {
            const float t = a / (a - b);
            kept.corners[kept.count++] = {from.position + (to.position - from.position) * t,
                                          from.uv + (to.uv - from.uv) * t};
        }
    }
    return kept;
}

Polygon quadOf(const Patch& patch) {
    const Rect& r = patch.rect;
    const Rect& uv = patch.uv;
    Polygon quad;
    quad.corners = {Corner{{r.min.x, r.max.y}, uv.min}, Corner{{r.max.x, r.max.y}, {uv.max.x, uv.min.y}},
                    Corner{{r.max.x, r.min.y}, uv.max}, Corner{{r.min.x, r.min.y}, {uv.min.x, uv.max.y}}};
    quad.count = 4;
    return quad;
}

/// The direction at `degrees` clockwise from the top.
Vec2 clockDirection(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

/// The half-planes of a pie slice from `from` to `to` degrees clockwise (at most 180 apart) around the middle of
/// `rect`. Angles are measured as if the rectangle were square, so a quarter always ends at the right edge.
std::array<HalfPlane, 2> slice(Rect rect, float from, float to) {
    const Vec2 centre = rect.centre();
    const Vec2 half = glm::max(rect.size() * 0.5f, Vec2(1e-6f));
    const Vec2 start = clockDirection(from), end = clockDirection(to);
    // Clockwise of the start edge, and anticlockwise of the end edge, in the squared space.
    const Vec2 afterStart = Vec2{start.y, -start.x} / half;
    const Vec2 beforeEnd = Vec2{-end.y, end.x} / half;
    return {HalfPlane{afterStart, glm::dot(afterStart, centre)}, HalfPlane{beforeEnd, glm::dot(beforeEnd, centre)}};
}

/// The convex regions that a fill shows, each cut out by its half-planes.
std::vector<std::vector<HalfPlane>> filledRegions(Rect rect, FillMode mode, float amount) {
    switch (mode) {
        case FillMode::horizontal: return {{HalfPlane{{-1, 0}, -(rect.min.x + amount * rect.size().x)}}};
        case FillMode::vertical: return {{HalfPlane{{0, -1}, -(rect.min.y + amount * rect.size().y)}}};
        case FillMode::radial: break;
    }
    const float degrees = amount * 360;
    if (degrees <= 180) {
        const auto planes = slice(rect, 0, degrees);
        return {{planes[0], planes[1]}};
    }
    const auto first = slice(rect, 0, 180), second = slice(rect, 180, degrees);
    return {{first[0], first[1]}, {second[0], second[1]}};
}

}  // namespace

Patches layPatches(const Picture* picture, Rect rect, ImageFit fit) {
    Patches patches;
    if (!picture) {
        patches.add({rect, {}});
    } else if (picture->slice) {
        laySliced(patches, *picture, rect);
    } else {
        patches.add(fitted(*picture, rect, fit));
    }
    return patches;
}

void addFilled(DrawList& list, const Texture* texture, const Patches& patches, const Affine& toScreen, Rect rect,
               FillMode mode, float amount, Color color, Blend blend) {
    if (amount <= 0 || color.a <= 0) return;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& region : filledRegions(rect, mode, amount)) {
        for (const Patch& patch : patches) {
            Polygon shape = quadOf(patch);
            for (const HalfPlane& plane : region) shape = cut(shape, plane);
            if (shape.count < 3) continue;
            const auto first = std::uint32_t(vertices.size());
            for (std::size_t i = 0; i < shape.count; ++i)
                vertices.push_back({apply(toScreen, shape.corners[i].position), shape.corners[i].uv, color});
            for (std::uint32_t i = 1; i + 1 < shape.count; ++i)
                indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
    list.triangles(texture, vertices, indices, blend);
}

}  // namespace engine
