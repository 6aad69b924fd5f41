#include "engine/ui/collider.h"

#include "engine/scene/node.h"
#include "engine/ui/active_set.h"
#include "engine/ui/rect_space.h"
#include "engine/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <vector>

namespace engine {
namespace {

using Colliders = ActiveSet<Collider>;

/// The node's place in the tree, as the index of each step down from the world's roots.
std::vector<std::size_t> treePlace(const Node& node) {
    std::vector<std::size_t> place;
    const Node* at = &node;
    for (; at->parent(); at = at->parent()) place.push_back(at->siblingIndex());
    const auto& roots = world().roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == at) place.push_back(i);
    return {place.rbegin(), place.rend()};
}

/// Drawn later, and so on top: a higher sorting order, or the same order later in the tree.
bool drawnAfter(const Node& a, const Node& b) {
    const int orderA = a.sortingOrder(), orderB = b.sortingOrder();
    if (orderA != orderB) return orderA > orderB;
    return treePlace(a) > treePlace(b);
}

}  // namespace

void Collider::onEnable() {
    Colliders::add(*this);
}

void Collider::onDisable() {
    Colliders::remove(*this);
}

Collider::~Collider() {
    Colliders::remove(*this);
}

bool Collider::contains(Vec2 worldPoint) const {
    const Node& own = node();
    if (own.underCanvas()) return screenRectContains(own, world().worldToScreen(worldPoint));
    const Vec2 local = apply(glm::inverse(own.rootMatrix()), worldPoint * designPixelsPerUnit);
    return own.rect().contains(local);
}

Node* pointQuery(Vec2 worldPoint) {
    Node* top = nullptr;
    Colliders::forEach([&](Collider& collider) {
        Node& node = collider.node();
        if (!collider.isActiveAndEnabled() || node.destroying() || !collider.contains(worldPoint)) return;
        if (!top || drawnAfter(node, *top)) top = &node;
    });
    return top;
}

}  // namespace engine
