/*
 * Registers the component with the world's `GuiSystem` while it is enabled and lets the lead
 * component alone draw the shared frame.
 */
#include "engine/debug/gui_component.h"

#include "engine/debug/gui_system.h"
#include "engine/world.h"

namespace engine {

void GuiComponent::onEnable() {
    GuiSystem::of(world()).add(*this);
}

void GuiComponent::onDisable() {
    // Looks the system up without adding one.
    if (GuiSystem* system = world().findSystem<GuiSystem>()) system->remove(*this);
}

void GuiComponent::draw(DrawList& list) const {
    GuiSystem* system = world().findSystem<GuiSystem>();
    if (system && system->lead() == this) system->drawFrame(list);
}

}  // namespace engine
