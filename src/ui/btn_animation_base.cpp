/*
 * Turns the press, release and click of the node's `Button` into scale tweens and a delayed
 * action. `awake` subscribes to the three events; a press marks the button as held, and release
 * and click both bring the scale back to 1 over `UpBtnTime`. The idle pulse is a chain in which
 * each finished pulse calls `ButtonPingpong` for the next, so it ends when the button is found not
 * interactable at that moment. Callbacks hold a `Ref` and test it first, since the component may
 * be gone when they run.
 */
#include "ui/btn_animation_base.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "ui/base_ui_animation.h"
#include "ui/ui_sound.h"

#include <glm/mat3x3.hpp>

namespace ui {
namespace {

constexpr float settleTime = 0.05f;

}  // namespace

void BtnAnimationBase::awake() {
    auto& button = require<engine::Button>();
    const engine::Ref<BtnAnimationBase> self(this);
    button.onDown([self] {
        if (self) self->press();
    });
    button.onUp([self] {
        if (self) self->release();
    });
    button.onClick([self] {
        if (self) self->click();
    });
}

void BtnAnimationBase::SetType(BtnType type) {
    btnType = type;
    if (type == BtnType::STATIC) {
        UpBtnTime = stillReturn;
        return;
    }
    // Set before the interactable test, so that a button disabled now still has the right return
    // time once it is enabled.
    UpBtnTime = breathingReturn;
    if (!interactable()) return;
    engine::tween(node()).scale(1, settleTime).onComplete([self = engine::Ref<BtnAnimationBase>(this)] {
        if (self) self->ButtonPingpong();
    });
}

void BtnAnimationBase::ButtonPingpong() {
    if (!interactable()) return;
    BaseUIAnimation::pulse(node()).onComplete([self = engine::Ref<BtnAnimationBase>(this)] {
        if (self) self->ButtonPingpong();
    });
}

void BtnAnimationBase::update() {
    // The pointer leaving a held button: the button hears no such event, so it is watched while held.
    if (!isPointDown) return;
    engine::World& world = engine::world();
    const engine::Vec2 screen = world.pixelToScreen(world.input().pointerPixel());
    // The rectangle is in the node's own space, so the pointer is brought there through the
    // inverse matrix before the test.
    const engine::Vec2 local = engine::apply(glm::inverse(node().screenMatrix()), screen);
    if (!node().rect().contains(local)) leave();
}

void BtnAnimationBase::press() {
    m_OnLongpress.call(*this, "long press");
    isPointExit = false;
    isPointDown = true;
    lastInvokeTime = float(engine::gameTime().gameTime());
    if (btnType != BtnType::NONE) return;
    // The running pulse must stop first, or it and the squash would both drive the scale.
    engine::killTweens(node());
    BaseUIAnimation::squash(node());
}

void BtnAnimationBase::release() {
    isPointDown = false;
    auto back = engine::tween(node()).scale(1, UpBtnTime);
    // The press ended the pulse chain, so a breathing button has to start it again here once it is
    // back to size.
    if (btnType == BtnType::NONE)
        back.onComplete([self = engine::Ref<BtnAnimationBase>(this)] {
            if (self) self->ButtonPingpong();
        });
}

void BtnAnimationBase::leave() {
    isPointExit = true;
    isPointDown = false;
}

void BtnAnimationBase::click() {
    playUiSound("button");
    isPointDown = false;
    // A click at 10.0 s with a return of 0.2 s counts as acting until 10.2 s plus one step; the
    // extra step leaves room for the tween to complete on a step boundary.
    actingUntil_ = engine::gameTime().gameTime() + UpBtnTime + engine::stepSeconds;
    engine::tween(node()).scale(1, UpBtnTime).onComplete([self = engine::Ref<BtnAnimationBase>(this)] {
        // `action` is read when the tween completes, so one set during the return is the one that
        // runs.
        if (self && self->action) self->action();
    });
}

bool BtnAnimationBase::acting() const {
    return engine::gameTime().gameTime() < actingUntil_;
}

bool BtnAnimationBase::interactable() const {
    const auto* button = get<engine::Button>();
    return button && button->interactable() && isActiveAndEnabled();
}

}  // namespace ui
