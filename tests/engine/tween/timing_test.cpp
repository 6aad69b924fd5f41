// When tweens advance and end: whole steps with the time tolerance, the step a new tween first moves in, and the
// time scale.
#include "tween/tween_fixture.h"

namespace {

using engine::Ease;
using engine::Routine;
using engine::tween;
using testing::ElementsAre;

// Gives a test a component to start a routine on. The tests step the world by hand, sixty steps to
// a second, and compare the step a tween ends in with the step it was made in.
class Runner : public engine::Component {
public:
    void run(Routine routine) { startRoutine(std::move(routine)); }
};

using TimingTest = test::TweenTest;

TEST_F(TimingTest, EndsAfterWholeStepsWithTheTolerance) {
    struct Case {
        float seconds;
        int steps;
    };
    // At sixty steps a second 0.23 s is 13.8 steps and ends in the 14th, while 0.1 s must not need
    // a seventh through rounding. Zero and 0.0001 s still take one whole step.
    for (const Case c : {Case{0.1f, 6}, Case{0, 1}, Case{0.0001f, 1}, Case{1.0f / 60, 1}, Case{0.23f, 14},
                         Case{0.5f, 30}, Case{1.2f, 72}}) {
        // The case before left x at 10, which would fail the check that x is still below 10.
        node.setX(0);
        int endedAt = -1;
        const int madeAt = now();
        tween(node).moveX(10, c.seconds).onComplete([&] { endedAt = now(); });
        // A one-step case runs no step here, so the next two checks see the node untouched.
        world.runSteps(std::size_t(c.steps) - 1);
        EXPECT_EQ(endedAt, -1) << c.seconds << " s";
        EXPECT_LT(node.position().x, 10) << c.seconds << " s";
        world.step();
        EXPECT_EQ(endedAt - madeAt, c.steps) << c.seconds << " s";
        EXPECT_EQ(node.position().x, 10) << c.seconds << " s ends exactly on its value";
    }
}

TEST_F(TimingTest, EasesOutQuadByDefaultAndReadsItsStartWhenItsDelayEnds) {
    tween(node).moveX(10, 0.5f).delay(0.2f);
    world.runSteps(6);
    EXPECT_EQ(node.position().x, 0) << "nothing is written during the delay";
    node.setX(4);
    world.runSteps(6);  // the delay of 0.2 s ends in this step
    EXPECT_NEAR(node.position().x, 4, 1e-3);
    world.runSteps(15);  // half of its time: out-quad is at 0.75
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, over the 6 units left from the start at 4: x
    // is 8.5.
    EXPECT_NEAR(node.position().x, 4 + 6 * 0.75f, 1e-3);
}

Routine tweenThenWait(engine::Node& node, std::vector<std::string>& log) {
    co_await engine::nextStep();  // inside a step now, before the tweens' phase
    const auto at = [] { return std::to_string(engine::gameTime().step()); };
    log.push_back("made@" + at());
    tween(node).moveX(10, 0.1f).onComplete([&log, at] { log.push_back("tween done@" + at()); });
    // The tween counts step 1 as the first of its six and ends in step 6; the wait resumes in step
    // 7.
    co_await engine::seconds(0.1f);
    // The cast cuts off the fraction, so 9.99 would be logged as 9.
    log.push_back("routine@" + at() + " x=" + std::to_string(int(node.position().x)));
}

TEST_F(TimingTest, MadeInAStepItMovesInThatStepAndAnEqualWaitFindsItDone) {
    std::vector<std::string> log;
    world.createRoot("Runner").add<Runner>().run(tweenThenWait(node, log));
    world.step();
    EXPECT_GT(node.position().x, 0) << "it moved in the step that made it";
    world.runSteps(6);
    EXPECT_THAT(log, ElementsAre("made@1", "tween done@6", "routine@7 x=10"));
}

TEST_F(TimingTest, FollowsTheTimeScaleUnlessUnscaled) {
    engine::Node& other = world.createRoot("Other");
    tween(node).moveX(10, 0.1f).onComplete(note("scaled"));
    tween(other).moveX(10, 0.1f).unscaled().onComplete(note("unscaled"));
    world.time().setScale(0);
    world.runSteps(10);
    EXPECT_EQ(node.position().x, 0);
    // At double speed 0.1 s takes 3 steps instead of 6, so the held tween ends in step 10 + 3.
    world.time().setScale(2);
    world.runSteps(3);
    EXPECT_THAT(calls, ElementsAre("unscaled@6", "scaled@13"));
}

}  // namespace
