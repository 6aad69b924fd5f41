/*
 * Builds each move as a chain of settings on one tween. A speed above 0 wins over the time, which
 * is then ignored.
 */
#include "engine/tween/move_to.h"

namespace engine {

Tween moveTo(Node& node, const MoveArgs& args, std::function<void()> onComplete) {
    Tween made = tween(node);
    args.speed > 0 ? made.moveAtSpeed(args.position, args.speed) : made.move(args.position, args.time);
    // Without this call the position is taken as local, as in moveLocal.
    if (!args.local) made.inWorld();
    made.delay(args.delay).ease(args.ease).onComplete(std::move(onComplete));
    return made;
}

Tween moveLocal(Node& node, Vec2 to, float seconds, Ease ease, std::function<void()> onComplete) {
    return tween(node).move(to, seconds).ease(ease).onComplete(std::move(onComplete));
}

}  // namespace engine
