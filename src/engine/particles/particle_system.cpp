/*
 * Walks the joined components each step to record trail births, and creates the system in the
 * world when it is first asked for.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particles.h"

namespace engine {

void ParticleSystem::add(Particles& particles) {
    joined_.emplace_back(particles);
}

void ParticleSystem::animate() {
    for (std::size_t i = 0; i < joined_.size(); ++i) {
        Particles* particles = joined_[i].get();
        if (!particles || !particles->isActiveAndEnabled()) continue;
        World::guarded(*particles, "animate", [particles] { particles->recordTrails(); });
    }
    // Dead references go after the walk, so no index shifts during it.
    std::erase_if(joined_, [](const Ref<Particles>& particles) { return !particles; });
}

ParticleSystem& particleSystem(World& world) {
    if (auto* found = world.findSystem<ParticleSystem>()) return *found;
    return world.addSystem<ParticleSystem>();
}

}  // namespace engine
