#pragma once
/// Advances every animator once a step, with the other animations, whether or not the step is drawn. Animators
/// join the world's clip system when they wake; the game may make it at start with `clipSystem(world)`, so that the
/// world's list of systems never grows while it is being walked.
#include "engine/core/ref.h"
#include "engine/world.h"

#include <vector>

namespace engine {

class Animator;

class ClipSystem final : public System {
public:
    explicit ClipSystem(const Time& time) : time_(time), animated_(time.gameTime()) {}
    void animate() override;
    void add(Animator& animator);
    std::size_t count() const { return animators_.size(); }

private:
    const Time& time_;
    double animated_;  // the game time of the last pass: steps are measured on the exact clock, not summed
    std::vector<Ref<Animator>> animators_;
};

/// The world's clip system, made on first use.
ClipSystem& clipSystem(World& world);

}  // namespace engine
