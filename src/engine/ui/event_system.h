#pragma once
/// Brings the pointer to the widgets: each step, after the input is taken, it casts a ray at a press, tells the
/// handlers of the node it hits, turns a press that moves far enough into a drag for the first handler that takes
/// it (the node's own, then its parents'; a parent that takes it lets the pressed node go), clicks when the release
/// falls on the pressed node with no drag between, and gives the wheel to the handlers under the pointer. It also keeps
/// the input's shield flag and the canvases' sizes up to date. The host adds one to the world:
/// `world().addSystem<EventSystem>()`.
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/world.h"

namespace engine {

class Node;

class EventSystem final : public System {
public:
    /// Design pixels that a press must move before it becomes a drag.
    static constexpr float dragThreshold = 10;

    void input() override;

    /// The ray cast of the interface, as `engine::raycast`.
    Node* raycast(Vec2 screen) const;
    /// The node under the current press, or null.
    Node* pressed() const { return press_.node.get(); }
    /// The node whose handler took the current drag, or null.
    Node* dragged() const { return press_.dragNode.get(); }

private:
    struct Press {
        Ref<Node> node;
        Ref<Component> dragComponent;
        Ref<Node> dragNode;
        PointerHandler* dragHandler = nullptr;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
        bool dragTried = false;
        bool clickable = true;
        bool upSent = false;  // a drag taken by a parent ended the press for the pressed node
    };

    void beginPress(Vec2 screen);
    void movePress(Vec2 screen);
    void endPress(Vec2 screen);
    void beginDrag(const PointerEvent& event);
    void turnWheel(Vec2 screen, float wheel);
    PointerEvent eventAt(Vec2 screen) const;

    Press press_;
    bool pressing_ = false;
};

/// The running world's event system; throws when it has none.
EventSystem& eventSystem();

}  // namespace engine
