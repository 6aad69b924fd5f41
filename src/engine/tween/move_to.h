#pragma once
/// Two short ways to make one move, for code written in their style; both are plain tweens underneath.
///
///     moveTo(piece, {.position = target, .speed = 4, .local = true}, [piece = Ref(piece)] { ... });
///     moveLocal(hand, second, 1.5f, Ease::outSine);
#include "engine/tween/tween.h"

#include <functional>

namespace engine {

/// One move by named arguments. It goes to `position` in world units unless `local`, taking `time` seconds, or as
/// long as its distance takes at `speed` units a second when a speed is given.
struct MoveArgs {
    Vec2 position{0, 0};
    float time = 0;
    float speed = 0;
    bool local = false;
    float delay = 0;
    Ease ease = Ease::outQuad;
};

Tween moveTo(Node& node, const MoveArgs& args, std::function<void()> onComplete = {});

/// The smallest call: one move of the local position, with an ease and a completion.
Tween moveLocal(Node& node, Vec2 to, float seconds, Ease ease = Ease::outQuad, std::function<void()> onComplete = {});

}  // namespace engine
