#pragma once
/// Makes the particle effects' component known to data files by its name, `Particles`.

namespace engine {

/// Call once at start, before any data is read.
void registerParticleComponents();

}  // namespace engine
