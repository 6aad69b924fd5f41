/*
 * Keeps a shared set of enabled shields and answers whether one of them covers a screen point.
 * Enabling adds to the set, disabling and destruction remove from it, and setShield edits it at
 * once when the flag changes.
 */
#include "engine/ui/blocker.h"

#include "engine/scene/fields.h"
#include "engine/ui/active_set.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_space.h"

namespace engine {

using Shields = ActiveSet<Blocker>;

void Blocker::configure(const Fields& fields) {
    fields.allowOnly({"shield"});
    shield_ = fields.flag("shield", false);
}

void Blocker::onEnable() {
    if (shield_) Shields::add(*this);
}

void Blocker::onDisable() {
    Shields::remove(*this);
}

Blocker::~Blocker() {
    Shields::remove(*this);
}

void Blocker::setShield(bool shield) {
    shield_ = shield;
    // While the component is inactive only the flag is stored; onEnable reads it later and joins
    // the set then.
    if (shield && isActiveAndEnabled()) {
        Shields::add(*this);
    } else {
        Shields::remove(*this);
    }
}

bool Blocker::anyShieldCovers(Vec2 screen) {
    bool covered = false;
    Shields::forEach([&](const Blocker& blocker) {
        if (!covered && blocker.isActiveAndEnabled() && raysReach(blocker.node(), screen) &&
            screenRectContains(blocker.node(), screen))
            covered = true;
    });
    return covered;
}

}  // namespace engine
