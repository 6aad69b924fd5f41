#pragma once
/// Clips everything below its node, drawing and ray casts alike, to the node's rectangle (the box around it on the
/// screen when the node is turned).
#include "engine/scene/component.h"

namespace engine {

class Mask final : public Component {
public:
    void draw(DrawList& list) const override;
    void drawAfterChildren(DrawList& list) const override;

    /// Whether a point in screen design pixels lies inside the clip.
    bool contains(Vec2 screen) const;
};

}  // namespace engine
