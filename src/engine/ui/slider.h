#pragma once
/// A value from 0 to 1 set by pressing or dragging along its node's rectangle, left to right. Its `handle` (a node
/// below it) moves to the value, and its `fill` (a node below it with an `Image`) is filled to it.
#include "engine/scene/component.h"
#include "engine/ui/linked_node.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Slider final : public Component, public PointerHandler {
public:
    void configure(const Fields& fields) override;
    void awake() override;

    float value() const { return value_; }
    /// Clamped to 0..1; with `notify` the listeners hear of a change.
    void setValue(float value, bool notify = true);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void onChange(std::function<void(float)> listener) { changes_.add(std::move(listener)); }

    void pointerDown(const PointerEvent& event) override;
    bool dragBegin(const PointerEvent& event) override;
    void dragMove(const PointerEvent& event) override;

private:
    void follow(Vec2 screen);
    void show();

    LinkedNode handle_;
    LinkedNode fill_;
    Listeners<float> changes_;
    float value_ = 0;
    bool interactable_ = true;
};

}  // namespace engine
