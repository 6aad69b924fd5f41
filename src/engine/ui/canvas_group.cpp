/*
 * Stores a panel's two input switches and forwards its alpha to the node, which holds the only
 * copy.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

void CanvasGroup::configure(const Fields& fields) {
    fields.allowOnly({"alpha", "interactable", "blocksRaycasts"});
    const float own = fields.number("alpha", 1);
    if (own < 0 || own > 1) fields.fail("\"alpha\" must lie between 0 and 1");
    // Multiplies into what the node has: 0.5 on the node and 0.5 here give 0.25, and configuring
    // again would multiply again.
    node().setAlpha(node().alpha() * own);
    interactable_ = fields.flag("interactable", true);
    blocksRaycasts_ = fields.flag("blocksRaycasts", true);
}

float CanvasGroup::alpha() const {
    return node().alpha();
}

void CanvasGroup::setAlpha(float alpha) {
    node().setAlpha(alpha);
}

}  // namespace engine
