/*
 * Builds emitters from data and runs them against the game clock. Starting gives each emitter a
 * fresh seed and notes the node's frame and time; each recorded step then hands the trails the
 * span since that note and moves it on. Drawing changes no state: it asks each emitter for its
 * living particles and places them through the node's matrix, or through the root's for trails.
 */
#include "engine/particles/particles.h"

#include "engine/core/random.h"
#include "engine/draw/picture.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

std::uint64_t takeSeed() {
    Random& stream = particleRandom();
    const auto high = std::uint64_t(stream.range(0, INT_MAX));
    // Each draw fits in 31 bits, so the shift leaves the low 31 clear and the xor joins both
    // without overlap: high 1 and low 5 give 2147483653. Separate statements fix the order of the
    // two draws, which keeps seeds repeatable.
    return high << 31 ^ std::uint64_t(stream.range(0, INT_MAX));
}

double now() {
    return gameTime().gameTime();
}

}  // namespace

void Particles::configure(const Fields& fields) {
    fields.allowOnly({"emitters"});
    for (const Fields& emitter : fields.list("emitters"))
        addEmitter(*readOnce<EmitterSettings>(emitter, [&] { return readEmitter(emitter, world().resources()); }));
}

// An emitter added while the component is already enabled stays unstarted, and so draws nothing,
// until the next `play`.
void Particles::addEmitter(EmitterSettings settings) {
    emitters_.emplace_back(std::move(settings));
    joinIfTrailing();
}

void Particles::awake() {
    awake_ = true;
    joinIfTrailing();
}

void Particles::joinIfTrailing() {
    const bool trailing =
        std::any_of(emitters_.begin(), emitters_.end(), [](const Emitter& e) { return e.settings().trail; });
    // Reached from both `awake` and `addEmitter`, since a trail may arrive before or after waking;
    // `joined_` keeps the component from being added twice.
    if (!awake_ || joined_ || !trailing) return;
    joined_ = true;
    particleSystem(world()).add(*this);
}

void Particles::onEnable() {
    play();
}

void Particles::play() {
    const double time = now();
    for (Emitter& emitter : emitters_) emitter.play(time, takeSeed());
    // Resets the baseline, so the next record does not span the node's movement from before this
    // start.
    lastFrame_ = node().rootMatrix();
    lastTime_ = time;
}

void Particles::stop() {
    for (Emitter& emitter : emitters_) emitter.stop(now());
}

void Particles::clear() {
    for (Emitter& emitter : emitters_) emitter.clear(now());
}

bool Particles::alive() const {
    const double time = now();
    return std::any_of(emitters_.begin(), emitters_.end(), [time](const Emitter& e) { return e.alive(time); });
}

void Particles::recordTrails() {
    const double time = now();
    const Affine frame = node().rootMatrix();
    for (Emitter& emitter : emitters_) emitter.recordBirths(time, lastFrame_, lastTime_, frame);
    // Moved on after the loop, because every emitter needs the same previous frame and time.
    lastFrame_ = frame;
    lastTime_ = time;
}

void Particles::draw(DrawList& list) const {
    const double time = now();
    const Affine local = node().screenMatrix();
    const Affine rootFrame = node().rootMatrix();
    // A trail's particles are kept in the root's space, which reaches the screen through the camera in the world.
    const Affine rootToScreen = node().underCanvas() ? Affine(1) : world().cameraMatrix();
    const Color shade = node().worldColor();
    for (const Emitter& emitter : emitters_) {
        const EmitterSettings& settings = emitter.settings();
        const Affine& space = settings.trail ? rootToScreen : local;
        const float aspect = settings.picture ? settings.picture->size.y / settings.picture->size.x : 1;
        emitter.forEachAlive(time, rootFrame, [&](const ParticleState& particle) {
            // Applied right to left: the particle turns about its own centre, moves to its
            // position, then goes to the screen.
            const Affine placed = space * translation(particle.position) * rotation(particle.rotation);
            const Rect rect = Rect::around({0, 0}, {particle.width, particle.width * aspect});
            const Color color = shade * particle.color;
            if (settings.picture) {
                list.picture(*settings.picture, placed, rect, color, settings.blend);
            } else {
                list.rectangle(placed, rect, color, settings.blend);
            }
        });
    }
}

}  // namespace engine
