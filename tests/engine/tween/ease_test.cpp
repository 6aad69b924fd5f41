// The easing curves and their names.
#include "engine/core/ease.h"
#include "engine/core/error.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using engine::Ease;

// Written by hand, so a new curve is tested for its ends and its name only once it is added here.
constexpr Ease every[] = {
    Ease::linear,     Ease::step,         Ease::inSine,   Ease::outSine,   Ease::inOutSine,   Ease::inQuad,
    Ease::outQuad,    Ease::inOutQuad,    Ease::inCubic,  Ease::outCubic,  Ease::inOutCubic,  Ease::inQuart,
    Ease::outQuart,   Ease::inOutQuart,   Ease::inExpo,   Ease::outExpo,   Ease::inOutExpo,   Ease::inCirc,
    Ease::outCirc,    Ease::inOutCirc,    Ease::inBack,   Ease::outBack,   Ease::inOutBack,   Ease::inElastic,
    Ease::outElastic, Ease::inOutElastic, Ease::inBounce, Ease::outBounce, Ease::inOutBounce,
};

TEST(Ease, EveryCurveRunsFromZeroToOneAndItsNameReadsBack) {
    for (const Ease ease : every) {
        const std::string name(engine::easeName(ease));
        // The start may be off by a rounding error, but the end must be exactly 1, so that a tween
        // lands on its value and not beside it.
        EXPECT_NEAR(engine::applyEase(ease, 0), 0, 1e-6) << name;
        EXPECT_EQ(engine::applyEase(ease, 1), 1) << name;
        EXPECT_EQ(engine::applyEase(ease, -0.5f), engine::applyEase(ease, 0)) << name << " clamps below";
        EXPECT_EQ(engine::applyEase(ease, 1.5f), 1) << name << " clamps above";
        EXPECT_EQ(engine::parseEase(name), ease) << name;
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values come from the usual formulas. At 0.5 outQuad gives 1 - 0.5 * 0.5 = 0.75 and
    // inExpo gives 2 to the power -5 = 0.03125, while inCirc at 0.6 gives 1 - sqrt(1 - 0.36) =
    // 0.2. The back and elastic curves may leave the range from 0 to 1, and step stays 0 until the
    // very end.
    const Case cases[] = {
        {Ease::linear, 0.3f, 0.3f},        {Ease::step, 0.99f, 0},           {Ease::outQuad, 0.5f, 0.75f},
        {Ease::inQuad, 0.5f, 0.25f},       {Ease::inOutQuad, 0.25f, 0.125f}, {Ease::inOutQuad, 0.75f, 0.875f},
        {Ease::inSine, 0.5f, 0.29289f},    {Ease::outSine, 0.5f, 0.70711f},  {Ease::inOutSine, 0.5f, 0.5f},
        {Ease::inCubic, 0.5f, 0.125f},     {Ease::outCubic, 0.5f, 0.875f},   {Ease::outQuart, 0.5f, 0.9375f},
        {Ease::inExpo, 0.5f, 0.03125f},    {Ease::inCirc, 0.6f, 0.2f},       {Ease::outBack, 0.5f, 1.0877f},
        {Ease::inBack, 0.5f, -0.0877f},    {Ease::outBounce, 0.5f, 0.7656f}, {Ease::inOutBounce, 0.5f, 0.5f},
        {Ease::outElastic, 0.5f, 1.0156f},
    };
    for (const Case c : cases)
        EXPECT_NEAR(engine::applyEase(c.ease, c.t), c.expected, 1e-4) << engine::easeName(c.ease) << " at " << c.t;
}

TEST(Ease, UnknownNameThrowsNamingIt) {
    // Names must match in full and in case, and the empty name is refused too.
    for (const char* name : {"", "OutBack", "outback", "easeOutBack", "inOut"}) {
        try {
            engine::parseEase(name);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "'" << name << "' was taken";
        } catch (const engine::Error& error) {
            // The quotes are part of the match, so the message must give the whole name, and for
            // the empty name it must show ''.
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string("'") + name + "'"));
        }
    }
}

}  // namespace
