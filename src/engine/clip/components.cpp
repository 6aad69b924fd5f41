/*
 * Ties the data name `Animator` to its component class.
 */
#include "engine/clip/components.h"

#include "engine/clip/animator.h"
#include "engine/scene/registry.h"

namespace engine {

void registerClipComponents() {
    registerComponent<Animator>("Animator");
}

}  // namespace engine
