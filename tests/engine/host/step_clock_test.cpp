// Real time into fixed steps: one at once, then as time passes, a few to catch up, never a spiral.
#include "engine/host/step_clock.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::StepClock;
constexpr double step = engine::stepSeconds;

TEST(StepClock, GivesStepsAsRealTimePassesCatchingUpAFewAtMost) {
    // Each entry of `frames` goes to one `advance` call, and the entry of `steps` at the same
    // place is what it must return. The first call gives one step whatever time it is told.
    const struct {
        const char* what;
        std::vector<double> frames;  // real seconds before each call
        std::vector<int> steps;
    } cases[] = {
        {"the first frame steps at once", {5.0}, {1}},
        {"frames at the step rate", {0, step, step, step}, {1, 1, 1, 1}},
        {"vertical sync a little off the step", {0, step + 0.0008, step - 0.0008, step + 0.0005}, {1, 1, 1, 1}},
        {"frames twice as fast", {0, step / 2, step / 2, step / 2, step / 2}, {1, 0, 1, 0, 1}},
        {"a slow frame catches up", {0, 3 * step}, {1, 3}},
        {"a stall is dropped, not replayed", {0, 2.0, step}, {1, StepClock::maxStepsPerFrame, 1}},
        {"time going backwards", {0, -1.0, step}, {1, 0, 1}},
    };
    // A clock carries left-over time between calls, so each case needs a fresh one. Two halves add
    // up to one step; a stall of 2 seconds is cut to the maximum and its remainder forgotten, or
    // the next call would give more than 1. Negative time counts as none and leaves no debt.
    for (const auto& c : cases) {
        StepClock clock;
        std::vector<int> got;
        for (double elapsed : c.frames) got.push_back(clock.advance(elapsed));
        EXPECT_EQ(got, c.steps) << c.what;
    }
}

TEST(StepClock, TellsTheWaitForTheNextStepAndStartsAfreshAfterAReset) {
    StepClock clock;
    // Nothing has been stepped yet, so the first step is due at once; after it a whole step
    // remains, and a quarter of that spent leaves three quarters.
    EXPECT_EQ(clock.untilNextStep(), 0);
    clock.advance(0);
    EXPECT_NEAR(clock.untilNextStep(), step, 1e-9);
    clock.advance(step / 4);
    EXPECT_NEAR(clock.untilNextStep(), step * 0.75, 1e-9);
    clock.reset();
    EXPECT_EQ(clock.advance(10.0), 1) << "a pause is not caught up";
}

}  // namespace
