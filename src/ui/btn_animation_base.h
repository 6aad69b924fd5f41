#pragma once
/// The animated button: the behaviour that panel bases give every button they bind. A breathing button (NONE) pulses
/// while idle, squashes when pressed and comes back in 0.2 s; a still one (STATIC, the "S_" buttons) does neither and
/// comes back in 0.01 s. A click plays "button" and runs the button's action only when it is back to its size, so
/// the press is seen before anything reacts: 0.2 s after the click for NONE, 0.01 s for STATIC.
///
/// It sits beside the node's `Button` and hears its press, release and click; a button that is not interactable
/// hears nothing, so neither does this.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/listeners.h"

#include <functional>

namespace ui {

enum class BtnType { NONE = 0, STATIC = 1 };

class BtnAnimationBase final : public engine::Component {
public:
    static constexpr float breathingReturn = 0.2f;
    static constexpr float stillReturn = 0.01f;

    /// The kind; a breathing button that is interactable settles to its size in 0.05 s and starts to pulse.
    void SetType(BtnType type);
    /// What a click does, once the button is back to its size.
    void SetAction(std::function<void()> clicked) { action = std::move(clicked); }
    /// The idle pulse, again and again while the button stays interactable.
    void ButtonPingpong();
    /// A click was taken and its action waits for the button's return to its size.
    bool acting() const;

    void awake() override;
    void update() override;

    float interval = 0.1f;
    /// Called at once on every press.
    engine::Listeners<> m_OnLongpress;
    bool isPointDown = false;
    float lastInvokeTime = 0;  // game time of the last press
    bool isPointExit = false;  // the pointer left the button after the press
    float UpBtnTime = breathingReturn;
    std::function<void()> action;
    BtnType btnType = BtnType::NONE;

private:
    void press();
    void release();
    void leave();
    void click();
    bool interactable() const;

    double actingUntil_ = -1;  // game time by which a click's action has run
};

}  // namespace ui
