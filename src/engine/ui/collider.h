#pragma once
/// Makes its node's rectangle answer point queries: the board asks which piece lies under a touch. Switched-on
/// colliders are kept in a list, so a query looks at them alone and never walks the tree.
#include "engine/scene/component.h"

namespace engine {

class Collider final : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    ~Collider() override;

    /// Whether the rectangle holds a point in the root's units: world units, or design pixels below a canvas.
    bool contains(Vec2 worldPoint) const;
};

/// The topmost node with a switched-on `Collider` that holds the point, by sorting order and then tree order, or
/// null. The point is in world units; colliders below a canvas are tested where the point shows on the screen.
Node* pointQuery(Vec2 worldPoint);

}  // namespace engine
