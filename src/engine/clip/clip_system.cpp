#include "engine/clip/clip_system.h"

#include "engine/clip/animator.h"

namespace engine {

void ClipSystem::add(Animator& animator) {
    animators_.emplace_back(animator);
}

void ClipSystem::animate() {
    const double seconds = time_.gameTime() - animated_;
    animated_ = time_.gameTime();
    // Listeners may wake new animators; they join this pass, and the list is walked by index.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* animator = animators_[i].get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        World::guarded(*animator, "animate", [animator, seconds] { animator->advance(seconds); });
    }
    std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
}

ClipSystem& clipSystem(World& world) {
    if (auto* found = world.findSystem<ClipSystem>()) return *found;
    return world.addSystem<ClipSystem>(world.time());
}

}  // namespace engine
