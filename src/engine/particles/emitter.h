#pragma once
/// One emitter of a `Particles` component: what it is (read from data) and where a run of it has got.
///
/// A particle is a closed-form function of its birth time and of the numbers drawn for it, so the state at any
/// moment is computed when a frame is drawn, with no step-by-step simulation: an undrawn run moves no particle.
/// The numbers come from a seed that a run takes from the particles' random stream when it starts; particle `i`'s
/// draws are a hash of that seed and `i`, so they are the same whenever and however often it is drawn.
#include "engine/core/geometry.h"
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Fields;
class Resources;
struct Picture;

/// A `[low, high]` pair from which each particle draws a number.
struct Spread {
    float low = 0;
    float high = 0;
    float at(float unit) const { return low + (high - low) * unit; }
};

/// A value over a particle's life, from 0 (birth) to 1 (death), linear between keys.
struct LifeCurve {
    std::vector<std::pair<float, float>> keys;  // (life, value), in order; none is 1 throughout
    float at(float life) const;
};

struct EmitterSettings {
    std::string name;
    const Picture* picture = nullptr;  // none draws a plain square
    int burst = 0;
    float rate = 0;  // particles a second
    std::optional<float> duration;
    float delay = 0;
    Spread life{1, 1};
    Spread size{16, 16};  // width in design pixels; the height follows the picture
    Spread rotation{0, 0};
    Spread spin{0, 0};
    Spread speed{0, 0};
    Spread angle{0, 360};
    Vec2 gravity{0, 0};  // design pixels a second, a second
    float drag = 0;      // the share of speed lost each second, as exp(-drag t)
    Vec2 offset{0, 0};
    Vec2 area{0, 0};
    Spread radius{0, 0};
    LifeCurve scale;
    LifeCurve alpha;
    std::vector<Color> colors{Color::white()};
    Blend blend = Blend::normal;
    bool align = false;
    bool trail = false;
};

/// Reads one emitter; a bad field fails naming the file, the object and the field.
EmitterSettings readEmitter(const Fields& fields, const Resources& resources);

/// One particle as it is at a moment.
struct ParticleState {
    Vec2 position;  // in the emitter's space: the node's design pixels, or the root's for a trail
    float rotation = 0;
    float width = 0;
    Color color;
};

/// A run of an emitter: started at a game time with a seed, perhaps stopped, perhaps cleared.
class Emitter {
public:
    explicit Emitter(EmitterSettings settings) : settings_(std::move(settings)) {}

    const EmitterSettings& settings() const { return settings_; }

    /// Starts again from nothing at game time `now`.
    void play(double now, std::uint64_t seed);
    /// No particle is born after `now`; those alive live out their lives.
    void stop(double now);
    /// Removes every particle born by `now`.
    void clear(double now);
    /// Whether particles are alive at `now` or still to be born.
    bool alive(double now) const;
    bool started() const { return started_; }

    /// Calls `visit(state)` for every particle alive at `now`, oldest first. A trail's particles are placed in the
    /// frame they were born in; `fallback` stands for one not recorded yet, and is ignored by other emitters.
    template <typename Visit>
    void forEachAlive(double now, const Affine& fallback, Visit&& visit) const;

    /// The number of particles born by `now`.
    std::uint64_t bornBy(double now) const;
    /// When particle `index` is born, in game time.
    double birthTime(std::uint64_t index) const;

    // Trails: the root-space frame in which each particle was born, recorded step by step.
    void recordBirths(double now, const Affine& previous, double previousTime, const Affine& current);
    /// The frame particle `index` was born in; `fallback` when it was never recorded.
    const Affine& birthFrame(std::uint64_t index, const Affine& fallback) const;

private:
    struct Draws {
        float life, size, rotation, spin, speed, angle, areaX, areaY, radius, color;
    };
    Draws draws(std::uint64_t index) const;
    std::optional<ParticleState> state(std::uint64_t index, double now, const Affine& frame) const;
    /// Every particle the run will ever have; none when it streams for ever.
    std::optional<std::uint64_t> totalBirths() const;
    /// The first index that may still be alive at `now`.
    std::uint64_t firstAlive(double now) const;

    EmitterSettings settings_;
    bool started_ = false;
    double start_ = 0;
    double stopped_ = std::numeric_limits<double>::infinity();
    std::uint64_t cleared_ = 0;  // particles below this index are gone
    std::uint64_t seed_ = 0;
    std::deque<std::pair<std::uint64_t, Affine>> frames_;  // trail: (index, birth frame), in index order
    std::uint64_t framed_ = 0;                             // the first index whose frame is not yet recorded
};

template <typename Visit>
void Emitter::forEachAlive(double now, const Affine& fallback, Visit&& visit) const {
    if (!started_) return;
    static const Affine identity(1);
    const std::uint64_t end = bornBy(now);
    for (std::uint64_t i = std::max(firstAlive(now), cleared_); i < end; ++i)
        if (const auto particle = state(i, now, settings_.trail ? birthFrame(i, fallback) : identity)) visit(*particle);
}

}  // namespace engine
