/*
 * Reads emitter settings from data and works out the particles of a run. Particles are not stored:
 * each is a function of the run's seed, its index and the time, so `state` can be asked for any
 * moment in any order. `play` starts a run; `bornBy` and `firstAlive` then bound the indices worth
 * looking at, and `birthTime` dates each one. Only trails keep something per particle, the frame
 * at birth, which `recordBirths` stores and `birthFrame` looks up.
 */
#include "engine/particles/emitter.h"

#include "engine/core/error.h"
#include "engine/draw/picture.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// More than this many particles at once, or a second, is a mistake in the data rather than an effect.
constexpr int maxBurst = 10000;
constexpr float maxRate = 10000;
constexpr float degrees = std::numbers::pi_v<float> / 180;

std::uint64_t mix(std::uint64_t x) {
    // A 64-bit finaliser: every bit of the input stirs every bit of the output.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

/// The `draw`-th number of particle `index` of a run, in [0, 1).
float drawn(std::uint64_t seed, std::uint64_t index, std::uint64_t draw) {
    // The index is multiplied before the draw is added; with a plain sum, draw 1 of particle 0
    // would equal draw 0 of particle 1.
    const std::uint64_t hash = mix(seed ^ mix(index * 0x9e3779b97f4a7c15ull + draw));
    // The top 24 bits are kept because a float holds them exactly, so the result never rounds up
    // to 1.
    return float(hash >> 40) / float(1u << 24);
}

Spread readSpread(const Fields& fields, std::string_view key, Spread fallback) {
    const auto [low, high] = fields.range(key, {fallback.low, fallback.high});
    return {low, high};
}

LifeCurve readCurve(const Fields& fields, std::string_view key) {
    LifeCurve curve;
    // `list` is still given the parameter `key`; the loop's own `key` hides it only in the body.
    for (const Fields& key : fields.list(key)) {
        const auto pair = key.elements();
        if (pair.size() != 2) key.fail("a key is [life from 0 to 1, value]");
        const float life = pair[0].asNumber();
        if (life < 0 || life > 1) key.fail("a key's life lies between 0 and 1");
        // Equal lives are allowed and make a jump: after [0.5, 1] and [0.5, 0] the value is 1 at
        // 0.5 and falls to 0 just past it.
        if (!curve.keys.empty() && life < curve.keys.back().first) key.fail("keys must be in order");
        curve.keys.emplace_back(life, pair[1].asNumber());
    }
    return curve;
}

// Tests the lesser end, so the ends may come in either order. With `above` the bound itself is
// refused too.
void requireAtLeast(const Fields& fields, std::string_view key, Spread spread, float least, bool above) {
    const float low = std::min(spread.low, spread.high);
    if (above ? low <= least : low < least)
        fields.fail("\"" + std::string(key) + "\" must be " + (above ? "above " : "at least ") +
                    std::to_string(int(least)));
}

}  // namespace

// Joins the keys by straight lines and holds the end values outside them; without keys it gives 1,
// which leaves what it multiplies unchanged. With keys [0, 0] and [0.5, 1], life 0.25 gives 0.5.
float LifeCurve::at(float life) const {
    if (keys.empty()) return 1;
    if (life <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [toLife, toValue] = keys[i];
        if (life > toLife) continue;
        const auto& [fromLife, fromValue] = keys[i - 1];
        const float span = toLife - fromLife;
        return span <= 0 ? toValue : fromValue + (toValue - fromValue) * (life - fromLife) / span;
    }
    return keys.back().second;
}

EmitterSettings readEmitter(const Fields& fields, const Resources& resources) {
    fields.allowOnly({"name",     "picture", "burst", "rate",   "duration", "delay", "life",   "size",
                      "rotation", "spin",    "speed", "angle",  "gravity",  "drag",  "offset", "area",
                      "radius",   "scale",   "alpha", "colors", "blend",    "align", "trail"});
    EmitterSettings settings;
    settings.name = fields.text("name");
    if (const auto picture = fields.optionalText("picture")) {
        settings.picture = resources.findPicture(*picture);
        if (!settings.picture) fields.fail("no picture named \"" + *picture + "\"");
        // The picture's width is the default size, so this has to come before "size" is read.
        settings.size = {settings.picture->size.x, settings.picture->size.x};
    }
    settings.burst = fields.integer("burst", 0);
    if (settings.burst < 0 || settings.burst > maxBurst) fields.fail("\"burst\" must lie between 0 and 10000");
    settings.rate = fields.number("rate", 0);
    if (settings.rate < 0 || settings.rate > maxRate) fields.fail("\"rate\" must lie between 0 and 10000");
    // Without a duration the stream is endless, while a duration of 0 streams nothing and leaves
    // only the burst.
    if (fields.has("duration")) {
        settings.duration = fields.number("duration", 0);
        if (*settings.duration < 0) fields.fail("\"duration\" cannot be negative");
    }
    settings.delay = fields.number("delay", 0);
    if (settings.delay < 0) fields.fail("\"delay\" cannot be negative");
    settings.life = readSpread(fields, "life", settings.life);
    // A life of 0 is refused because `state` divides by it.
    requireAtLeast(fields, "life", settings.life, 0, true);
    settings.size = readSpread(fields, "size", settings.size);
    requireAtLeast(fields, "size", settings.size, 0, false);
    settings.rotation = readSpread(fields, "rotation", settings.rotation);
    settings.spin = readSpread(fields, "spin", settings.spin);
    settings.speed = readSpread(fields, "speed", settings.speed);
    settings.angle = readSpread(fields, "angle", settings.angle);
    settings.gravity = fields.vec2("gravity", settings.gravity);
    settings.drag = fields.number("drag", 0);
    if (settings.drag < 0) fields.fail("\"drag\" cannot be negative");
    settings.offset = fields.vec2("offset", settings.offset);
    settings.area = fields.vec2("area", settings.area);
    settings.radius = readSpread(fields, "radius", settings.radius);
    settings.scale = readCurve(fields, "scale");
    settings.alpha = readCurve(fields, "alpha");
    if (fields.has("colors")) {
        settings.colors.clear();
        for (const Fields& color : fields.list("colors")) {
            try {
                settings.colors.push_back(Color::parse(color.asText()));
            } catch (const DataError&) {
                // Passed on unchanged; other errors are reported again through the colour's own
                // field.
                throw;
            } catch (const Error& error) {
                color.fail(error.what());
            }
        }
        if (settings.colors.empty()) fields.fail("\"colors\" needs at least one colour");
    }
    const std::string blend = fields.text("blend", "normal");
    if (blend != "normal" && blend != "add") fields.fail("\"blend\" must be \"normal\" or \"add\"");
    settings.blend = blend == "add" ? Blend::add : Blend::normal;
    settings.align = fields.flag("align", false);
    settings.trail = fields.flag("trail", false);
    return settings;
}

// A run.

void Emitter::play(double now, std::uint64_t seed) {
    // Every part of the last run is reset, so one emitter can be played again.
    started_ = true;
    start_ = now;
    stopped_ = std::numeric_limits<double>::infinity();
    cleared_ = 0;
    seed_ = seed;
    frames_.clear();
    framed_ = 0;
}

void Emitter::stop(double now) {
    // The earliest stop wins. Particles already born live on; only births end.
    if (started_) stopped_ = std::min(stopped_, now);
}

void Emitter::clear(double now) {
    // Indices below `cleared_` count as gone, while later births go on as before.
    cleared_ = bornBy(now);
    while (!frames_.empty() && frames_.front().first < cleared_) frames_.pop_front();
}

// The burst comes first, all at once after the delay, then the stream at even gaps. With burst 5
// and rate 10, index 5 is born with the burst and index 7 is born 0.2 s later. Without a rate,
// only burst indices may be asked for.
double Emitter::birthTime(std::uint64_t index) const {
    const auto burst = std::uint64_t(settings_.burst);
    if (index < burst) return start_ + settings_.delay;
    return start_ + settings_.delay + double(index - burst) / settings_.rate;
}

std::uint64_t Emitter::bornBy(double now) const {
    if (!started_) return 0;
    // A stop freezes the age, so the count no longer grows after it.
    const double age = std::min(now, stopped_) - start_ - settings_.delay;
    if (age + timeTolerance < 0) return 0;
    std::uint64_t born = std::uint64_t(settings_.burst);
    if (settings_.rate > 0) {
        // Counted in doubles and bounded before the cast, as `now` may stand for the end of time.
        double streamed = std::floor((age + timeTolerance) * settings_.rate) + 1;
        // With rate 10 and duration 0.5 the cap is 5, born at 0 to 0.4 s. The small subtraction
        // keeps a product a hair over 5 from becoming 6.
        if (settings_.duration)
            streamed = std::min(streamed, std::ceil(double(*settings_.duration) * settings_.rate - 1e-6));
        born += std::uint64_t(std::clamp(streamed, 0.0, 1e15));
    }
    return born;
}

// A lower bound, reckoned with the longest life: particles from here on may be gone too, so each
// still needs its own test. With burst 5, rate 10, no delay and life up to 1 s, 1.55 s into the
// run gives 5 + floor(5.5) = 10.
std::uint64_t Emitter::firstAlive(double now) const {
    const double longest = std::max(settings_.life.low, settings_.life.high);
    const double oldest = now - longest - start_ - settings_.delay;  // born before this, every particle is gone
    if (oldest < 0) return 0;
    if (settings_.rate <= 0) return std::uint64_t(settings_.burst);
    return std::uint64_t(settings_.burst) + std::uint64_t(std::floor(oldest * settings_.rate));
}

// Nothing is returned for a stream that has neither a duration nor a stop, as its births never
// end.
std::optional<std::uint64_t> Emitter::totalBirths() const {
    if (stopped_ != std::numeric_limits<double>::infinity()) return bornBy(stopped_);
    if (settings_.rate > 0 && !settings_.duration) return std::nullopt;
    return bornBy(std::numeric_limits<double>::max());
}

bool Emitter::alive(double now) const {
    if (!started_) return false;
    const std::uint64_t born = bornBy(now);
    // Births still to come keep the run alive, even during the delay when nothing shows yet.
    if (const auto total = totalBirths(); !total || born < *total) return true;
    for (std::uint64_t i = std::max(firstAlive(now), cleared_); i < born; ++i)
        if (now - birthTime(i) + timeTolerance < settings_.life.at(draws(i).life)) return true;
    return false;
}

Emitter::Draws Emitter::draws(std::uint64_t index) const {
    const auto at = [this, index](std::uint64_t draw) { return drawn(seed_, index, draw); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
}

std::optional<ParticleState> Emitter::state(std::uint64_t index, double now, const Affine& frame) const {
    const double lived = now - birthTime(index);
    const Draws d = draws(index);
    const float life = settings_.life.at(d.life);
    // Gone at the step its life is over, with the same tolerance as every wait.
    if (lived + timeTolerance >= life) return std::nullopt;
    // A birth is counted slightly early within the tolerance, so the time lived can be just below
    // 0.
    const float age = float(std::max(lived, 0.0));
    const float stage = age / life;

    const float angle = settings_.angle.at(d.angle) * degrees;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 area{settings_.area.x * (d.areaX - 0.5f), settings_.area.y * (d.areaY - 0.5f)};
    const Vec2 born = apply(frame, settings_.offset + area + direction * settings_.radius.at(d.radius));
    // Launch follows the frame, but gravity does not pass through it and pulls the same way
    // however the frame is turned.
    const Vec2 launch = applyVector(frame, direction * settings_.speed.at(d.speed));
    const Vec2 gravity = settings_.gravity;

    // Motion under gravity with drag proportional to speed, solved exactly: dv/dt = g - drag v.
    Vec2 position;
    Vec2 velocity;
    if (settings_.drag > 0) {
        const float k = settings_.drag;
        const float decay = std::exp(-k * age);
        // Tends to 1 / k as age grows. With drag 2 at 0.5 s, decay is 0.368 and a launch speed of
        // 100 has carried the particle 31.6.
        const float travelled = (1 - decay) / k;
        position = born + launch * travelled + gravity / k * (age - travelled);
        velocity = launch * decay + gravity / k * (1 - decay);
    } else {
        position = born + launch * age + 0.5f * gravity * age * age;
        velocity = launch + gravity * age;
    }

    ParticleState particle;
    particle.position = position;
    const float turned = settings_.rotation.at(d.rotation);
    const bool moving = velocity.x != 0 || velocity.y != 0;
    // An aligned particle points along its velocity plus its drawn rotation and ignores spin; one
    // at rest has no direction and turns by spin.
    particle.rotation = settings_.align && moving ? std::atan2(velocity.y, velocity.x) / degrees + turned
                                                  : turned + settings_.spin.at(d.spin) * age;
    particle.width = settings_.size.at(d.size) * settings_.scale.at(stage);
    // With 3 colours a draw of 0.7 gives 2.1, so index 2. The list must not be empty, which
    // `readEmitter` ensures for colours read from data.
    const std::size_t pick =
        std::min(std::size_t(d.color * float(settings_.colors.size())), settings_.colors.size() - 1);
    particle.color = settings_.colors[pick];
    particle.color.a *= settings_.alpha.at(stage);
    return particle;
}

// Trails.

void Emitter::recordBirths(double now, const Affine& previous, double previousTime, const Affine& current) {
    if (!started_ || !settings_.trail) return;
    const std::uint64_t born = bornBy(now);
    const double span = now - previousTime;
    // Starting at `framed_` records each birth once and in index order, which the search in
    // `birthFrame` relies on.
    for (std::uint64_t i = std::max(framed_, cleared_); i < born; ++i) {
        // Born between two steps: in between the frames the node had at them.
        const float along = span > 0 ? float(std::clamp((birthTime(i) - previousTime) / span, 0.0, 1.0)) : 1.0f;
        // For steps at 1.0 and 1.1 s, a birth at 1.025 s takes a quarter of the way from the
        // previous frame to the current one.
        frames_.emplace_back(i, previous + (current - previous) * along);
    }
    framed_ = std::max(framed_, born);
    const double longest = std::max(settings_.life.low, settings_.life.high);
    while (!frames_.empty() && birthTime(frames_.front().first) + longest < now) frames_.pop_front();
}

// The result refers to a stored frame or to `fallback` itself, so it is good only until that frame
// is dropped or `fallback` ends.
const Affine& Emitter::birthFrame(std::uint64_t index, const Affine& fallback) const {
    const auto found = std::lower_bound(frames_.begin(), frames_.end(), index,
                                        [](const auto& frame, std::uint64_t wanted) { return frame.first < wanted; });
    return found != frames_.end() && found->first == index ? found->second : fallback;
}

}  // namespace engine
