#include "engine/ui/scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_space.h"
#include "engine/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The share of its speed that a flung view keeps after a second.
constexpr float deceleration = 0.135f;
/// How quickly the drag's velocity follows the pointer: the share taken in per second.
constexpr float velocityTracking = 20;
/// The time in seconds that content past an edge takes to spring back, roughly.
constexpr float springTime = 0.1f;
/// How hard it is to pull content past an edge.
constexpr float stretchResistance = 0.55f;
/// Design pixels a second below which a flung view stops.
constexpr float restingSpeed = 1;
/// Content springing back settles on the edge when this close to it (design pixels) and this slow (a second).
constexpr float settlingDistance = 0.5f;
constexpr float settlingSpeed = 30;
/// Design pixels a line of the wheel moves the content.
constexpr float wheelLine = 60;

/// Damped movement towards `target`, critically damped, as a spring that neither overshoots nor stalls.
float springTowards(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * dt;
    velocity = (velocity - omega * pull) * decay;
    return target + (change + pull) * decay;
}

/// The distance shown for content pulled `overshoot` past an edge of a view `length` long: less and less.
float rubberBand(float overshoot, float length) {
    if (length <= 0) return 0;
    const float shown = (1 - 1 / (std::abs(overshoot) * stretchResistance / length + 1)) * length;
    return std::copysign(shown, overshoot);
}

}  // namespace

void ScrollView::configure(const Fields& fields) {
    fields.allowOnly({"content", "horizontal", "vertical"});
    content_.read(fields, "content");
    if (!content_.named()) fields.fail("\"content\" must name the node that scrolls");
    horizontal_ = fields.flag("horizontal", false);
    vertical_ = fields.flag("vertical", true);
}

void ScrollView::awake() {
    content_.resolve(node());
}

void ScrollView::start() {
    if (content()) moveContent(outOfBounds(contentBounds()));
    lastCorner_ = content() ? contentBounds().min : Vec2{0, 0};
}

void ScrollView::setVertical(bool vertical) {
    if (!vertical) stop();
    vertical_ = vertical;
}

void ScrollView::onDisable() {
    dragging_ = false;
    stop();
}

Rect ScrollView::contentBounds() const {
    const Node& shown = *content_.get();
    const Affine toView = glm::inverse(node().screenMatrix()) * shown.screenMatrix();
    const Rect own = shown.rect();
    Rect bounds{apply(toView, own.min), apply(toView, own.min)};
    for (const Vec2 corner : {Vec2{own.max.x, own.min.y}, own.max, Vec2{own.min.x, own.max.y}}) {
        bounds.min = glm::min(bounds.min, apply(toView, corner));
        bounds.max = glm::max(bounds.max, apply(toView, corner));
    }
    return bounds;
}

Vec2 ScrollView::outOfBounds(Rect bounds) const {
    const Rect view = node().rect();
    Vec2 offset{0, 0};
    // Content narrower than the view rests at its left; shorter content rests at its top.
    if (horizontal_) {
        if (bounds.size().x <= view.size().x || bounds.min.x > view.min.x) {
            offset.x = view.min.x - bounds.min.x;
        } else if (bounds.max.x < view.max.x) {
            offset.x = view.max.x - bounds.max.x;
        }
    }
    if (vertical_) {
        if (bounds.size().y <= view.size().y || bounds.max.y < view.max.y) {
            offset.y = view.max.y - bounds.max.y;
        } else if (bounds.min.y > view.min.y) {
            offset.y = view.min.y - bounds.min.y;
        }
    }
    return offset;
}

void ScrollView::moveContent(Vec2 distance) {
    if (distance == Vec2{0, 0}) return;
    Node& shown = *content_.get();
    shown.setScreenPosition(shown.screenPosition() + applyVector(node().screenMatrix(), distance));
}

Vec2 ScrollView::alongAxes(Vec2 distance) const {
    return {horizontal_ ? distance.x : 0, vertical_ ? distance.y : 0};
}

Vec2 ScrollView::pointerInView(Vec2 screen) const {
    return screenToLocal(node(), screen);
}

bool ScrollView::dragBegin(const PointerEvent& event) {
    if (!content()) return false;
    const Vec2 moved = pointerInView(event.screen) - pointerInView(event.pressScreen);
    // A drag mostly along an axis this view does not scroll belongs to a view around it.
    if (!horizontal_ && std::abs(moved.x) > std::abs(moved.y)) return false;
    if (!vertical_ && std::abs(moved.y) > std::abs(moved.x)) return false;
    dragging_ = true;
    // Measured from the press, so the content keeps up with the pointer over the distance a drag takes to start.
    dragPointer_ = pointerInView(event.pressScreen);
    dragBounds_ = contentBounds();
    lastCorner_ = dragBounds_.min;
    stop();
    return true;
}

void ScrollView::dragMove(const PointerEvent& event) {
    if (!dragging_ || !content()) return;
    const Vec2 pulled = alongAxes(pointerInView(event.screen) - dragPointer_);
    const Rect wanted{dragBounds_.min + pulled, dragBounds_.max + pulled};
    const Vec2 back = outOfBounds(wanted);
    const Vec2 view = node().rect().size();
    // Past an edge the content follows the pointer less and less.
    const Vec2 shown = pulled + back + Vec2{rubberBand(-back.x, view.x), rubberBand(-back.y, view.y)};
    moveContent(dragBounds_.min + shown - contentBounds().min);
}

void ScrollView::dragEnd(const PointerEvent& event) {
    dragMove(event);
    dragging_ = false;
}

bool ScrollView::scroll(const PointerEvent& event) {
    // A view with both axes switched off keeps still (and lets the wheel go to the views around it).
    if (!content() || dragging_ || (!vertical_ && !horizontal_)) return false;
    // Turning the wheel away shows what lies above, or to the left on a view that only scrolls across.
    const float lines = event.wheel * wheelLine;
    const Vec2 distance = vertical_ ? Vec2{0, -lines} : Vec2{lines, 0};
    stop();
    moveContent(distance);
    moveContent(outOfBounds(contentBounds()));
    lastCorner_ = contentBounds().min;
    return true;
}

void ScrollView::lateUpdate() {
    if (!content()) return;
    const float dt = world().time().unscaledDelta();
    const Rect bounds = contentBounds();
    if (dragging_) {
        const Vec2 travel = (bounds.min - lastCorner_) / dt;
        velocity_ += (travel - velocity_) * std::min(1.0f, dt * velocityTracking);
        lastCorner_ = bounds.min;
        return;
    }
    const Input& input = world().input();
    if (input.pressed() && screenRectContains(node(), world().pixelToScreen(input.pointerPixel()))) stop();
    const Vec2 back = outOfBounds(bounds);
    Vec2 move{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float& speed = velocity_[axis];
        if (back[axis] != 0) {
            float step = springTowards(0, back[axis], speed, springTime, dt);
            if (std::abs(back[axis] - step) < settlingDistance && std::abs(speed) < settlingSpeed) {
                step = back[axis];
                speed = 0;
            }
            move[axis] = step;
        } else if (speed != 0) {
            speed *= std::pow(deceleration, dt);
            if (std::abs(speed) < restingSpeed) speed = 0;
            move[axis] = speed * dt;
        }
    }
    moveContent(move);
    lastCorner_ = contentBounds().min;
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content()) return {0, 0};
    const Rect bounds = contentBounds();
    const Rect view = node().rect();
    const Vec2 spare = bounds.size() - view.size();
    return {spare.x > 0 ? (view.min.x - bounds.min.x) / spare.x : 0,
            spare.y > 0 ? (view.min.y - bounds.min.y) / spare.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    if (!content()) return;
    const Rect bounds = contentBounds();
    const Rect view = node().rect();
    const Vec2 spare = glm::max(bounds.size() - view.size(), Vec2{0, 0});
    const Vec2 wanted = view.min - glm::clamp(position, Vec2{0, 0}, Vec2{1, 1}) * spare;
    stop();
    moveContent(alongAxes(wanted - bounds.min));
    moveContent(outOfBounds(contentBounds()));
}

}  // namespace engine
