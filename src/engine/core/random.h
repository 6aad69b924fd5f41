#pragma once
/// Seeded random numbers. The game draws only from the engine's streams, so one seed plays the same every time.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    /// An integer in [low, high); an empty range gives `low`.
    int range(int low, int high);
    /// A float in [low, high], both ends included.
    float range(float low, float high);
    /// A float in [0, 1).
    float unit();
    bool chance(float probability) { return unit() < probability; }

private:
    std::mt19937_64 engine_;
};

/// The game's stream, seeded by `--seed`.
Random& random();
/// The particles' own stream, so that drawing or not drawing them leaves the game's draws unchanged.
Random& particleRandom();

}  // namespace engine
