#pragma once
/// A switch that a click turns on and off. Its `mark` (a child, by path) shows while it is on. Below a
/// `ToggleGroup` it is one of a set of which one at most is on: a click turns it on and the others off, and a
/// click on the one that is on leaves it on.
#include "engine/scene/component.h"
#include "engine/ui/linked_node.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Component, public PointerHandler {
public:
    void configure(const Fields& fields) override;
    void awake() override;

    bool on() const { return on_; }
    /// Switches it, and with `notify` tells the listeners if that changed it.
    void setOn(bool on, bool notify = true);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// The group it belongs to: the nearest one on its node or above it.
    ToggleGroup* group() const;
    Node* mark() const { return mark_.get(); }

    void onChange(std::function<void(bool)> listener) { changes_.add(std::move(listener)); }

    void pointerClick(const PointerEvent& event) override;

private:
    void showMark();

    LinkedNode mark_;
    Listeners<bool> changes_;
    bool on_ = false;
    bool interactable_ = true;
};

}  // namespace engine
