/*
 * Animates a message box by two tweens started together, one for the rise and one for the fade and
 * removal.
 */
#include "hud/panels/short_message.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace hud {

void ShortMessage::awake() {
    engine::Node* box = node().child("SM");
    // The box is required because start animates it; its text is optional, and SetText does
    // nothing without one.
    if (!box) throw engine::Error("the toast has no message box SM");
    SM = engine::Ref<engine::Node>(*box);
    if (auto* text = box->getInChildren<engine::Text>()) SMText = engine::Ref<engine::Text>(*text);
}

void ShortMessage::start() {
    const engine::Ref<engine::Node> toast(node());
    engine::tween(*SM).moveY(riseTo, riseSeconds).ease(engine::Ease::outSine);
    // The fade waits 1 + 1 seconds, takes 1 more, and after another 2 the toast is destroyed,
    // about 5 seconds after the start.
    engine::tween(*SM)
        .fade(0, fadeSeconds)
        .delay(riseSeconds + holdSeconds)
        .ease(engine::Ease::outSine)
        .then()
        .wait(goneAfter)
        .onComplete([toast] {
            if (toast) toast->destroy();
        });
}

void ShortMessage::SetText(const std::string& str) {
    if (SMText) SMText->setText(str);
}

}  // namespace hud
