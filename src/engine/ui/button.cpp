/*
 * Turns pointer events into listener calls. The held_ flag pairs an up with an earlier down, so a
 * press that was refused at its start gives no up either.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

void Button::configure(const Fields& fields) {
    fields.allowOnly({"interactable"});
    interactable_ = fields.flag("interactable", true);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // A press under way is dropped without calling the up listeners, since pointerUp then finds
    // held_ false.
    if (!interactable) held_ = false;
}

void Button::clearListeners() {
    clicks_.clear();
    downs_.clear();
    ups_.clear();
}

void Button::click() {
    if (interactable_ && isActiveAndEnabled()) clicks_.call(*this, "click");
}

void Button::pointerDown(const PointerEvent&) {
    if (!interactable_) return;
    held_ = true;
    downs_.call(*this, "down");
}

void Button::pointerUp(const PointerEvent&) {
    if (!held_) return;
    held_ = false;
    ups_.call(*this, "up");
}

void Button::pointerClick(const PointerEvent&) {
    click();
}

}  // namespace engine
