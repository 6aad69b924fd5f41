#pragma once
/// The start scene's controller: loads the tables once, registers the scenes, reads the lives clock and picks the
/// language of the texts.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace foundation {

class GameControllerStart final : public engine::Component {
public:
    static inline engine::Ref<GameControllerStart> Instance;

    void awake() override { Instance = engine::Ref<GameControllerStart>(*this); }
    void start() override { Init(); }
    void Init();
    /// The node whose collider holds the screen point (game-screen pixels), or null.
    static engine::Node* TouchChecker(engine::Vec2 screenPixel);
};

}  // namespace foundation
