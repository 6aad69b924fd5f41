/*
 * Ties the `Particles` type to its data name in the component registry.
 */
#include "engine/particles/components.h"

#include "engine/particles/particles.h"
#include "engine/scene/registry.h"

namespace engine {

void registerParticleComponents() {
    registerComponent<Particles>("Particles");
}

}  // namespace engine
