#pragma once
/// What a widget or a game component implements to hear the pointer. The event system finds the topmost node with
/// a handler under a press and talks to the handlers of that node; drags and the wheel go up the tree to the first
/// handler that takes them, so a drag that starts on a button inside a scroll view moves the view.
///
///     class Piece : public engine::Component, public engine::PointerHandler {
///         void pointerClick(const engine::PointerEvent&) override { select(); }
///     };
#include "engine/core/geometry.h"

namespace engine {

struct PointerEvent {
    /// Where the pointer is, in screen design pixels (origin in the middle, y up).
    Vec2 screen{0, 0};
    /// Where the press began, in the same space.
    Vec2 pressScreen{0, 0};
    /// The movement since the last event of this press, in screen design pixels.
    Vec2 delta{0, 0};
    /// Wheel lines, positive away from the player.
    float wheel = 0;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void pointerDown(const PointerEvent& /*event*/) {}
    /// The press ended, wherever the pointer is now.
    virtual void pointerUp(const PointerEvent& /*event*/) {}
    /// A press and a release both on this handler, with no drag between.
    virtual void pointerClick(const PointerEvent& /*event*/) {}

    /// The press moved far enough to be a drag. Return true to take it; otherwise it is offered to the parents.
    virtual bool dragBegin(const PointerEvent& /*event*/) { return false; }
    virtual void dragMove(const PointerEvent& /*event*/) {}
    virtual void dragEnd(const PointerEvent& /*event*/) {}

    /// The wheel turned over this handler. Return true if it was used; otherwise it is offered to the parents.
    virtual bool scroll(const PointerEvent& /*event*/) { return false; }

    /// Whether ray casts stop at this node. A handler that only listens to drags from its children says no.
    virtual bool raycastTarget() const { return true; }
};

}  // namespace engine
