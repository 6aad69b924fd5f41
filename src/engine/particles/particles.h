#pragma once
/// Shows particle effects: one or more emitters, each a burst at once and/or a stream for a while, of pictures that
/// fly, spin, fall, fade and shrink over their lives. An emitter starts whenever its node is switched on.
///
///     "Particles": { "emitters": [ { "picture": "fx/basic/shard", "burst": 8, "life": [0.4, 0.7], ... } ] }
///
///     particles.play();                          // again, from nothing
///     auto gone = until([p = Ref(particles)] { return !p || !p->alive(); });
///     co_await gone;
///
/// Particles are computed when a frame is drawn, from their birth time and numbers drawn from the particles' own
/// random stream when the effect starts, so undrawn runs move none and leave the game's stream untouched. Sizes and
/// motion are design pixels in the node's space, so one effect serves the board and the interface; a `trail`
/// emitter's particles stay where they were born when the node moves.
#include "engine/particles/emitter.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Particles final : public Component {
public:
    void configure(const Fields& fields) override;
    void awake() override;
    void onEnable() override;
    void draw(DrawList& list) const override;

    /// Starts every emitter again from nothing.
    void play();
    /// No new particles; those alive live out their lives.
    void stop();
    /// Removes every particle alive now; emitters still streaming go on.
    void clear();
    /// Whether a particle is alive or still to be born.
    bool alive() const;

    void addEmitter(EmitterSettings settings);
    const std::vector<Emitter>& emitters() const { return emitters_; }

    /// For the particle system, each step: notes where the trails' new particles were born.
    void recordTrails();

private:
    void joinIfTrailing();

    std::vector<Emitter> emitters_;
    bool awake_ = false;
    bool joined_ = false;  // in the particle system, which only trails need
    Affine lastFrame_{1};  // the node's root matrix at the last record
    double lastTime_ = 0;
};

}  // namespace engine
