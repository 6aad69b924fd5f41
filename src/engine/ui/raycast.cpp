#include "engine/ui/raycast.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_space.h"
#include "engine/world.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

/// What a component means to a ray, found once for each type: a cast across to the handler interface is slow, and a
/// ray meets every component below the canvases.
enum class Role : std::uint8_t { none, group, mask, handler };

Role roleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end()) return found->second;
    Role role = Role::none;
    if (dynamic_cast<const CanvasGroup*>(&component)) {
        role = Role::group;
    } else if (dynamic_cast<const Mask*>(&component)) {
        role = Role::mask;
    } else if (dynamic_cast<const PointerHandler*>(&component)) {
        role = Role::handler;
    }
    return known.emplace(type, role).first->second;
}

/// The walk of one ray, front to back: the reverse of drawing order within each sorting order. Once something is
/// hit, only a node of a higher sorting order can lie above it, so the rest of the walk tests few rectangles.
class Ray {
public:
    explicit Ray(Vec2 screen) : screen_(screen) {}

    void walk(const Node& node, int parentOrder) {
        if (!node.activeSelf() || node.destroying()) return;
        const int order = node.order().value_or(parentOrder);
        bool target = false;
        for (const auto& component : node.components()) {
            if (!component->enabled()) continue;
            switch (roleOf(*component)) {
                case Role::none: break;
                case Role::group:
                    if (!static_cast<const CanvasGroup&>(*component).letsRaysIn()) return;
                    break;
                case Role::mask:
                    if (!static_cast<const Mask&>(*component).contains(screen_)) return;
                    break;
                case Role::handler:
                    target = target || dynamic_cast<const PointerHandler&>(*component).raycastTarget();
                    break;
            }
        }
        const auto& children = node.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) walk(**child, order);
        if (target && (!best_ || order > bestOrder_) && screenRectContains(node, screen_)) {
            best_ = &node;
            bestOrder_ = order;
        }
    }

    Node* best() const { return const_cast<Node*>(best_); }

private:
    Vec2 screen_;
    const Node* best_ = nullptr;
    int bestOrder_ = 0;
};

}  // namespace

Node* raycast(Vec2 screen) {
    Ray ray(screen);
    const auto& roots = world().roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if ((*root)->screenSpace()) ray.walk(**root, 0);
    return ray.best();
}

bool reachableAtCentre(const Node& node) {
    if (!node.live() || node.destroying() || !node.activeInHierarchy()) return false;
    const Node* hit = raycast(apply(node.screenMatrix(), node.rect().centre()));
    return hit && (hit == &node || node.isAncestorOf(*hit) || hit->isAncestorOf(node));
}

bool raysReach(const Node& node, Vec2 screen) {
    if (!node.live() || node.destroying()) return false;
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->activeSelf()) return false;
        if (const auto* group = at->get<CanvasGroup>(); group && !group->letsRaysIn()) return false;
        if (const auto* mask = at->get<Mask>(); mask && mask->enabled() && !mask->contains(screen)) return false;
        if (!at->parent() && !at->screenSpace()) return false;
    }
    return true;
}

std::vector<HandlerOf> handlersOf(const Node& node) {
    std::vector<HandlerOf> found;
    for (const auto& component : node.components())
        if (component->enabled())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
                found.push_back({component.get(), handler});
    return found;
}

}  // namespace engine
