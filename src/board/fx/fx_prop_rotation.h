#pragma once
/// Keeps its node spinning: 5 degrees anticlockwise at every step of the game, so a full turn takes 1.2 s; for the
/// glows and rays that turn on their own. Data names it "FxPropRotation", since a component's key is capitalised.
#include "engine/scene/component.h"

namespace board {

class FxPropRotation final : public engine::Component {
public:
    static constexpr float degreesPerStep = 5;

    void update() override;
};

}  // namespace board
