/*
 * Turns a press or drag into a value from 0 to 1 and shows it on two optional linked nodes.
 * Pointer events pass through `follow`, which measures along the rectangle, then `setValue`, which
 * clamps, redraws and last tells the listeners. `awake` resolves the links before it calls `show`,
 * so the configured value appears without a notification.
 */
#include "engine/ui/slider.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_space.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {

void Slider::configure(const Fields& fields) {
    fields.allowOnly({"value", "handle", "fill", "interactable"});
    value_ = fields.number("value", 0);
    if (value_ < 0 || value_ > 1) fields.fail("\"value\" must lie between 0 and 1");
    handle_.read(fields, "handle");
    fill_.read(fields, "fill");
    interactable_ = fields.flag("interactable", true);
}

void Slider::awake() {
    handle_.resolve(node());
    fill_.resolve(node());
    if (Node* fill = fill_.get(); fill && !fill->get<Image>())
        throw DataError(fill->path() + ": a slider's fill needs an Image");
    show();
}

void Slider::setValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    show();
    if (notify) changes_.call(*this, "change", value_);
}

void Slider::pointerDown(const PointerEvent& event) {
    if (interactable_) follow(event.screen);
}

bool Slider::dragBegin(const PointerEvent&) {
    return interactable_;
}

void Slider::dragMove(const PointerEvent& event) {
    if (interactable_) follow(event.screen);
}

void Slider::follow(Vec2 screen) {
    const Rect rect = node().rect();
    // Without a width there is nothing to divide by, so the value stays.
    if (rect.size().x <= 0) return;
    // With the left edge at -100 and a width of 200, local x 50 gives 0.75; `setValue` clamps a
    // pointer past either end.
    setValue((screenToLocal(node(), screen).x - rect.min.x) / rect.size().x);
}

void Slider::show() {
    if (Node* fill = fill_.get())
        if (Image* image = fill->get<Image>()) image->setFill(value_);
    if (Node* handle = handle_.get()) {
        // The handle keeps its height and moves across.
        const Affine toScreen = node().screenMatrix();
        // Worked out in the slider's own space, so a turned slider still moves its handle along
        // its length.
        Vec2 local = apply(glm::inverse(toScreen), handle->screenPosition());
        const Rect rect = node().rect();
        local.x = rect.min.x + value_ * rect.size().x;
        handle->setScreenPosition(apply(toScreen, local));
    }
}

}  // namespace engine
