#pragma once
/// Marks an animated map decoration: whether it is on screen now, and the game time at which it was last drawn, so
/// that its animation can rest while nobody sees it.
#include "engine/scene/component.h"

namespace map {

class MapAnimScript final : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void draw(engine::DrawList& list) const override;

    /// The game time of its last drawing.
    mutable double curtTime = 0;
    bool isRendering = true;
};

}  // namespace map
