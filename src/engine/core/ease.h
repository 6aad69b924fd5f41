#pragma once
/// Easing curves: how a value moves from its start to its end over the normalised time 0..1. Shared by tweens and
/// clips; the names are those that the game's data uses ("linear", "outBack", "inOutSine", ...).
#include <string_view>

namespace engine {

enum class Ease {
    linear,
    step,  // holds the start value until the very end
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inQuart,
    outQuart,
    inOutQuart,
    inExpo,
    outExpo,
    inOutExpo,
    inCirc,
    outCirc,
    inOutCirc,
    inBack,
    outBack,
    inOutBack,
    inElastic,
    outElastic,
    inOutElastic,
    inBounce,
    outBounce,
    inOutBounce,
};

/// The eased progress at `t`; `t` is clamped to 0..1. Every curve gives 0 at 0 and 1 at 1; Back and Elastic
/// overshoot in between.
float applyEase(Ease ease, float t);

/// The curve of a data name; throws engine::Error on an unknown one.
Ease parseEase(std::string_view name);

/// The data name of a curve.
std::string_view easeName(Ease ease);

}  // namespace engine
