#pragma once
/// A gift box that drifts across the map screen once, along a slow curve, and is gone after its flight. Tapping it
/// opens the special award and takes the box away. While the game has no special-awards panel the box is not shown at
/// all, so that it never stands before the player as a dead button.
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>

namespace map {

class AwardBox final : public engine::Component {
public:
    static constexpr float flightSeconds = 40;
    static constexpr engine::Vec2 startPoint{640, 640};
    /// The curve's points after the start, in the parent's design pixels.
    static constexpr std::array<engine::Vec2, 4> flightPoints{{{50, 0}, {180, -500}, {-160, -210}, {-500, 0}}};
    static constexpr int curveResolution = 10;

    void awake() override;
    void start() override;

    /// The tap: the special award opens and the box goes.
    void OpenSpecialAwards();
};

}  // namespace map
