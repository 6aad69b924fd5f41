/*
 * Turns changes of the enabled flag into hook calls and binds routines to their component's life.
 * Hooks go through World::guarded, and routines through the current world's scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/fields.h"
#include "engine/world.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

Component::~Component() {
    // A component may be destroyed when no world exists, and then there is no scheduler to ask.
    if (World::exists()) World::current().routines().stopAll(*this);
}

void Component::configure(const Fields& fields) {
    if (!fields.keys().empty()) fields.fail("this component takes no fields");
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Without a live, active node only the flag changes; no hook is called.
    if (!node_ || !node_->live() || !node_->activeInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            World::guarded(*this, "awake", [this] { awake(); });
        }
        // Set before the hook, so that a component switching itself off inside onEnable still gets
        // its onDisable.
        enableSent_ = true;
        World::guarded(*this, "onEnable", [this] { onEnable(); });
        if (!started_) World::current().queueStart(*this);
    } else {
        if (enableSent_) {
            enableSent_ = false;
            World::guarded(*this, "onDisable", [this] { onDisable(); });
        }
        World::current().routines().stopAll(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && node_->live() && node_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    // Ids start at 1, so 0 matches no routine and stopping it does nothing.
    if (!isActiveAndEnabled()) return 0;  // like a switched-off owner: it never runs
    return World::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    World::current().routines().stop(id);
}

void Component::stopAllRoutines() {
    World::current().routines().stopAll(*this);
}

std::string Component::typeName() const {
    if (registeredName_) return registeredName_;
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : typeid(*this).name();
    // The demangled name is allocated with malloc and belongs to the caller.
    std::free(name);
    return readable;
}

}  // namespace engine
