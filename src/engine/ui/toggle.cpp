/*
 * Holds an on/off state that clicks and code change through `setOn`, which updates the mark, then
 * the group, then the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::configure(const Fields& fields) {
    fields.allowOnly({"on", "mark", "interactable"});
    on_ = fields.flag("on", false);
    mark_.read(fields, "mark");
    interactable_ = fields.flag("interactable", true);
}

void Toggle::awake() {
    // One that joins a group with a toggle on already starts off.
    if (ToggleGroup* set = group(); on_ && set)
        for (const Toggle* other : set->toggles())
            if (other != this && other->on()) on_ = false;
    // Comes after the group check, so the mark first shows the settled state.
    mark_.resolve(node());
    showMark();
}

ToggleGroup* Toggle::group() const {
    return node().getInParent<ToggleGroup>();
}

void Toggle::setOn(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    showMark();
    // The others are only switched off, so their own `setOn` skips this branch and the calls end
    // there.
    if (on_)
        if (ToggleGroup* set = group()) set->exclude(*this);
    if (notify) changes_.call(*this, "change", on_);
}

void Toggle::pointerClick(const PointerEvent&) {
    if (!interactable_) return;
    // Holds back clicks only: `setOn(false)` can still leave the set with none on.
    if (on_ && group()) return;
    setOn(!on_);
}

void Toggle::showMark() {
    if (Node* shown = mark_.get()) shown->setActive(on_);
}

}  // namespace engine
