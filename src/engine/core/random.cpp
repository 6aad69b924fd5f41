/*
 * Draws integers and floats from a seeded Mersenne Twister and owns the two shared streams.
 */
#include "engine/core/random.h"

namespace engine {

int Random::range(int low, int high) {
    if (high <= low) return low;
    // The distribution includes both its ends, hence high - 1.
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    return low +
           (high - low) * float(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_)) / float(1u << 24);
}

float Random::unit() {
    // A float holds integers up to 2^24 exactly, so the largest draw stays below 1.
    return float(std::uniform_int_distribution<std::uint32_t>(0, (1u << 24) - 1)(engine_)) / float(1u << 24);
}

Random& random() {
    static Random stream;
    return stream;
}

Random& particleRandom() {
    static Random stream(0x5eed);
    return stream;
}

}  // namespace engine
