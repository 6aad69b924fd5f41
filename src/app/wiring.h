#pragma once
/// What every world of the game has: the components that data may name, and the systems that run each step.
namespace engine {
class World;
}

namespace app {

/// Registers every component kind of the engine and of the game; once per process.
void registerComponents();
/// Adds the systems (tweens, widget events, clips, audio) to a new world; a silent one decodes no sound.
void installSystems(engine::World& world, bool silent);

}  // namespace app
