/*
 * Computes eased progress for a time and converts eases to and from their data names. applyEase
 * clamps the time, answers linear and step itself, and splits each remaining enumerator
 * arithmetically into a Shape and one of three forms. That arithmetic ties the order of Ease in
 * the header to the order of Shape here, so a change to one needs the same change to the other.
 * The name table is separate: parseEase and easeName search it from the front, and its order
 * carries no meaning.
 */
#include "engine/core/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float backOvershootInOut = backOvershoot * 1.525f;
constexpr float elasticPeriod = 2 * pi / 3;
constexpr float elasticPeriodInOut = 2 * pi / 4.5f;

// Every curve is written as its "in" form; out and inOut are made from it by symmetry.
enum class Shape { sine, quad, cubic, quart, expo, circ, back, elastic, bounce };

float outBounce(float t) {
    // Four parabolic hops of falling height, as a dropped ball.
    constexpr float n = 7.5625f;
    // n is d squared, so the first parabola reaches 1 exactly at t = 1/d. Each later floor makes
    // its hop meet its neighbours at 1: at t = 2/d the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375. Changing one constant alone breaks the joins.
    constexpr float d = 2.75f;
    const auto hop = [](float u, float centre, float floor) { return n * (u - centre) * (u - centre) + floor; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return hop(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return hop(t, 2.25f / d, 0.9375f);
    return hop(t, 2.625f / d, 0.984375f);
}

float inCurve(Shape shape, float t) {
    switch (shape) {
        case Shape::sine: return 1 - std::cos(t * pi / 2);
        case Shape::quad: return t * t;
        case Shape::cubic: return t * t * t;
        case Shape::quart: return t * t * t * t;
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
        case Shape::expo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        // A t slightly above 1 would otherwise put a negative number under the root and yield NaN.
        case Shape::circ: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        // Negative until t is about 0.63, with its lowest point near -0.1 at t = 0.42.
        case Shape::back: return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
        case Shape::elastic:
            // At t = 0 the formula below would give about -0.0005, so both ends are returned
            // exactly.
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * elasticPeriod);
        case Shape::bounce: return 1 - outBounce(1 - t);
    }
    return t;
}

// Turns the "in" form half a turn about (0.5, 0.5): outQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
// Bounce is defined by its out form, so it is used directly.
float outCurve(Shape shape, float t) {
    if (shape == Shape::bounce) return outBounce(t);
    return 1 - inCurve(shape, 1 - t);
}

float inOutCurve(Shape shape, float t) {
    // Back and Elastic use a stronger in-out form, so that the two halves overshoot as much as the single curves.
    if (shape == Shape::back) {
        constexpr float c = backOvershootInOut;
        if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
        // u runs from -1 to 0 over the second half, giving 0.5 at the join and 1 at the end.
        const float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    if (shape == Shape::elastic) {
        if (t <= 0 || t >= 1) return t;
        // Both halves share this wave, which is -1 at t = 0.5, so each side gives 0.5 there.
        const float wave = std::sin((20 * t - 11.125f) * elasticPeriodInOut);
        if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * wave) / 2;
        return std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
    }
    // Two half-size copies joined at 0.5: inOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    if (t < 0.5f) return inCurve(shape, 2 * t) / 2;
    return 1 - inCurve(shape, 2 - 2 * t) / 2;
}

constexpr std::array<std::pair<std::string_view, Ease>, 29> names{{
    {"linear", Ease::linear},           {"step", Ease::step},
    {"inSine", Ease::inSine},           {"outSine", Ease::outSine},
    {"inOutSine", Ease::inOutSine},     {"inQuad", Ease::inQuad},
    {"outQuad", Ease::outQuad},         {"inOutQuad", Ease::inOutQuad},
    {"inCubic", Ease::inCubic},         {"outCubic", Ease::outCubic},
    {"inOutCubic", Ease::inOutCubic},   {"inQuart", Ease::inQuart},
    {"outQuart", Ease::outQuart},       {"inOutQuart", Ease::inOutQuart},
    {"inExpo", Ease::inExpo},           {"outExpo", Ease::outExpo},
    {"inOutExpo", Ease::inOutExpo},     {"inCirc", Ease::inCirc},
    {"outCirc", Ease::outCirc},         {"inOutCirc", Ease::inOutCirc},
    {"inBack", Ease::inBack},           {"outBack", Ease::outBack},
    {"inOutBack", Ease::inOutBack},     {"inElastic", Ease::inElastic},
    {"outElastic", Ease::outElastic},   {"inOutElastic", Ease::inOutElastic},
    {"inBounce", Ease::inBounce},       {"outBounce", Ease::outBounce},
    {"inOutBounce", Ease::inOutBounce},
}};

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::linear) return t;
    if (ease == Ease::step) return t >= 1 ? 1.0f : 0.0f;
    // The curved eases come in threes (in, out, inOut) in the order of Shape.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::inSine);
    // For outCubic the index is 7: 7 / 3 = 2 selects cubic and 7 % 3 = 1 selects the out form.
    const auto shape = static_cast<Shape>(index / 3);
    switch (index % 3) {
        case 0: return inCurve(shape, t);
        case 1: return outCurve(shape, t);
        default: return inOutCurve(shape, t);
    }
}

// The match is exact, including case.
Ease parseEase(std::string_view name) {
    for (const auto& [text, ease] : names)
        if (text == name) return ease;
    throw Error(fmt::format("unknown ease '{}'", name));
}

// A value absent from the table reads as "linear". The view points at a string literal, so it
// stays valid.
std::string_view easeName(Ease ease) {
    for (const auto& [text, value] : names)
        if (value == ease) return text;
    return "linear";
}

}  // namespace engine
