#pragma once
/// Notes, once a step, where the new particles of trail emitters are born, so that they stay behind when their node
/// moves whether or not frames are drawn. Other emitters need nothing each step. Particles with a trail join the
/// world's particle system when they wake; the game may make it at start with `particleSystem(world)`, so that the
/// world's list of systems never grows while it is being walked.
#include "engine/core/ref.h"
#include "engine/world.h"

#include <vector>

namespace engine {

class Particles;

class ParticleSystem final : public System {
public:
    void animate() override;
    void add(Particles& particles);

private:
    std::vector<Ref<Particles>> joined_;
};

/// The world's particle system, made on first use.
ParticleSystem& particleSystem(World& world);

}  // namespace engine
