#pragma once
/// What every world of the game has: the components that data may name, and the systems that run each step.
namespace engine {
class World;
}

namespace app {

/// Registers every component kind of the engine and of the game; once per process.
void registerComponents();
/// Adds the systems (widget events, tweens, clips) to a new world.
void installSystems(engine::World& world);
/// Adds the sound; a silent one decodes nothing. The window opens first, so that a machine with no display says
/// only that.
void installAudio(engine::World& world, bool silent);

}  // namespace app
