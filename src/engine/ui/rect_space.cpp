#include "engine/ui/rect_space.h"

#include "engine/scene/node.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {

Vec2 screenToLocal(const Node& node, Vec2 screen) {
    return apply(glm::inverse(node.screenMatrix()), screen);
}

bool screenRectContains(const Node& node, Vec2 screen) {
    // A node scaled to nothing has no inverse; its point comes out as NaN, which no rectangle contains.
    return node.rect().contains(screenToLocal(node, screen));
}

Rect screenBounds(const Node& node) {
    const Affine toScreen = node.screenMatrix();
    const Rect own = node.rect();
    Rect bounds{apply(toScreen, own.min), apply(toScreen, own.min)};
    for (const Vec2 corner : {Vec2{own.max.x, own.min.y}, own.max, Vec2{own.min.x, own.max.y}}) {
        const Vec2 seen = apply(toScreen, corner);
        bounds.min = glm::min(bounds.min, seen);
        bounds.max = glm::max(bounds.max, seen);
    }
    return bounds;
}

}  // namespace engine
