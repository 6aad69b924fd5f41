/*
 * Polls the pointer on each update and acts on the name of the node it hits, closing the card or
 * opening the store page.
 */
#include "ads/rate.h"

#include "ads/main_all.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/game_controller.h"

namespace ads {

void Rate::update() {
    const engine::Input& input = engine::world().input();
    if (closing_ || !input.pressed()) return;
    engine::Node* hit = foundation::GameController::TouchChecker(input.pointerPixel());
    if (!hit) return;
    if (hit->name() == "NoRate") {
        closing_ = true;
        // The card may be gone before the wait ends, so the callback holds a reference and tests
        // it.
        engine::tween(node()).wait(closeDelay).onComplete([self = engine::Ref<Rate>(*this)] {
            if (self) self->node().destroy();
        });
    } else if (hit->name() == "Rate") {
        MainAll::Rating2();
    }
    // "Contact" has nowhere to lead in this edition.
}

}  // namespace ads
