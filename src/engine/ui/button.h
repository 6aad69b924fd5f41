#pragma once
/// A button: pressed anywhere in its node's rectangle, it clicks when the press is released on it without having
/// become a drag. The game listens with `onClick`, and with `onDown` and `onUp` for the press itself.
///
///     button.onClick([this] { openShop(); });
#include "engine/scene/component.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Button final : public Component, public PointerHandler {
public:
    void configure(const Fields& fields) override;
    void onDisable() override { held_ = false; }

    bool interactable() const { return interactable_; }
    /// A button that is not interactable still stops the pointer, but does nothing.
    void setInteractable(bool interactable);
    /// Held down by the pointer now.
    bool held() const { return held_; }

    void onClick(std::function<void()> listener) { clicks_.add(std::move(listener)); }
    void onDown(std::function<void()> listener) { downs_.add(std::move(listener)); }
    void onUp(std::function<void()> listener) { ups_.add(std::move(listener)); }
    void clearListeners();
    /// What a click does, for code that clicks on the player's behalf.
    void click();

    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void pointerClick(const PointerEvent& event) override;

private:
    Listeners<> clicks_;
    Listeners<> downs_;
    Listeners<> ups_;
    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace engine
