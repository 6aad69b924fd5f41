#pragma once
/// A view onto a larger `content` node below it, moved by dragging (with inertia after the release, and edges that
/// give like elastic and spring back) or by the wheel. A drag that starts on a button inside the view moves the view
/// and does not click the button. Add a `Mask` to the same node to clip the content to the view.
///
/// A view that scrolls on one axis only lets a drag along the other axis go to the views around it.
#include "engine/scene/component.h"
#include "engine/ui/linked_node.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class ScrollView final : public Component, public PointerHandler {
public:
    /// `content` (a path below the node), `horizontal` (default false) and `vertical` (default true).
    void configure(const Fields& fields) override;
    void awake() override;
    /// Puts the content within the edges at once, once every layout below has had its say.
    void start() override;
    void onDisable() override;
    /// Inertia and springing back, on unscaled time, so the view moves while the game is paused.
    void lateUpdate() override;

    Node* content() const { return content_.get(); }
    void setContent(Node* content) { content_.set(content); }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    /// Switching an axis off also ends the content's glide.
    void setVertical(bool vertical);
    bool dragging() const { return dragging_; }
    /// Design pixels a second, in the view's space.
    Vec2 velocity() const { return velocity_; }
    void stop() { velocity_ = {0, 0}; }

    /// Where the content stands: 0 shows its left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    bool dragBegin(const PointerEvent& event) override;
    void dragMove(const PointerEvent& event) override;
    void dragEnd(const PointerEvent& event) override;
    bool scroll(const PointerEvent& event) override;

private:
    /// The content's rectangle in the view's design pixels.
    Rect contentBounds() const;
    /// How far the content must move, in the view's design pixels, to lie within the view's edges.
    Vec2 outOfBounds(Rect bounds) const;
    /// Moves the content by a distance in the view's design pixels.
    void moveContent(Vec2 distance);
    Vec2 alongAxes(Vec2 distance) const;
    Vec2 pointerInView(Vec2 screen) const;

    LinkedNode content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool dragging_ = false;
    Vec2 dragPointer_{0, 0};  // the press that began the drag, in the view
    Rect dragBounds_;         // the content's bounds when the drag began
    Vec2 velocity_{0, 0};
    Vec2 lastCorner_{0, 0};  // the content's corner a step ago, for the velocity of a drag
};

}  // namespace engine
