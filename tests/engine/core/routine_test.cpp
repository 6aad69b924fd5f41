// The rules of routines that the game's timings rest on.
#include "core/world_fixture.h"
#include "engine/scene/node.h"

#include <gmock/gmock.h>

namespace {

using engine::Routine;
using test::journal;
using testing::ElementsAre;

class Runner : public engine::Component {
public:
    engine::RoutineId run(Routine routine) { return startRoutine(std::move(routine)); }
};

// Writes the step in which the wait ended and leaves steps alone until then, so a start value of
// -1 means still waiting. The reference is kept across the wait, so the caller's int must outlive
// the routine.
Routine countSteps(int& steps, float wait) {
    co_await engine::seconds(wait);
    steps = int(engine::gameTime().step());
}

// The name is taken by value: the routine goes on after its caller has returned and needs a copy
// of its own.
Routine child(std::string name) {
    journal().push_back(name + " begins");
    co_await engine::nextStep();
    journal().push_back(name + " ends");
}

Routine parent() {
    journal().push_back("parent begins");
    co_await child("child");
    journal().push_back("parent resumes");
}

Routine failing() {
    co_await engine::nextStep();
    throw engine::Error("the routine broke");
}

// Counts once when started and once in each later step, and never ends by itself.
Routine ticking(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::nextStep();
    }
}

class RoutineTest : public test::WorldTest {
protected:
    Runner& runner = world.createRoot("Runner").add<Runner>();
};

TEST_F(RoutineTest, TimedWaitsLastWholeStepsWithTolerance) {
    // A step is a sixtieth of a second, so 0.5 s takes 30 steps, and even a wait of zero takes
    // one. The tolerance matters for 0.1f, which is a hair above a tenth: strict rounding up could
    // make it 7 steps.
    struct Case {
        float seconds;
        int steps;
    };
    for (const Case c : {Case{0.1f, 6}, Case{0.0f, 1}, Case{0.0001f, 1}, Case{0.5f, 30}, Case{1.0f / 60, 1}}) {
        int endedAt = -1;
        // The cases share one world whose step count runs on, so only the difference tells the
        // length.
        const auto startedAt = int(world.time().step());
        runner.run(countSteps(endedAt, c.seconds));
        world.runSteps(40);
        EXPECT_EQ(endedAt - startedAt, c.steps) << "a wait of " << c.seconds << " s";
    }
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWait) {
    runner.run(child("now"));
    EXPECT_THAT(journal(), ElementsAre("now begins"));
    world.step();
    EXPECT_THAT(journal(), ElementsAre("now begins", "now ends"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsCaller) {
    runner.run(parent());
    EXPECT_THAT(journal(), ElementsAre("parent begins", "child begins"));
    world.step();
    EXPECT_THAT(journal(), ElementsAre("parent begins", "child begins", "child ends", "parent resumes"));
}

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroButUnscaledOnesGoOn) {
    int scaled = -1, unscaled = -1;
    runner.run(countSteps(scaled, 0.1f));
    // The int is a parameter, not a capture: the lambda object is gone after this statement, while
    // parameters live in the routine's frame.
    runner.run([](int& out) -> Routine {
        co_await engine::unscaledSeconds(0.1f);
        out = int(engine::gameTime().step());
    }(unscaled));
    world.time().setScale(0);
    world.runSteps(10);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(unscaled, 6);
    world.time().setScale(1);
    world.runSteps(10);
    // The ten steps at scale 0 were counted but added no game time, so all 6 steps of the wait
    // remained: 10 + 6 = 16.
    EXPECT_EQ(scaled, 16);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    int ticks = 0;
    runner.run(failing());
    runner.run(ticking(ticks));
    world.runSteps(3);
    // One tick at the start and one in each of three steps; the other routine's exception cost
    // none.
    EXPECT_EQ(ticks, 4);
    const auto errors = engine::log::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("the routine broke"));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsSwitchedOffOrDestroyed) {
    int ticks = 0;
    runner.run(ticking(ticks));
    world.runSteps(2);
    runner.node().setActive(false);
    world.runSteps(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(world.routines().count(), 0u);

    runner.node().setActive(true);
    ticks = 0;
    runner.run(ticking(ticks));
    runner.node().destroy();
    world.runSteps(3);
    EXPECT_EQ(ticks, 2);  // it runs in the step that destroys its object, which goes at the end of the step
    EXPECT_EQ(world.routines().count(), 0u);
}

Routine destroyOwner(engine::Component& owner, int& after) {
    // The owner goes at the end of the next step; until then the routine goes on.
    owner.node().destroy();
    ++after;
    co_await engine::nextStep();
    ++after;
    co_await engine::nextStep();
    ++after;
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwner) {
    int after = 0;
    engine::Ref<Runner> kept(runner);
    runner.run(destroyOwner(runner, after));
    EXPECT_TRUE(kept);
    world.step();
    EXPECT_FALSE(kept);
    world.runSteps(2);
    // It is 1 inside run and 2 in the step at whose end the owner goes; the third count is never
    // reached.
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

// self is a reference because the id is known only once run has returned; the first wait puts the
// reading of it after that.
Routine stopSelf(Runner& owner, engine::RoutineId& self, int& reached) {
    co_await engine::nextStep();
    owner.stopRoutine(self);
    ++reached;  // a routine that stops itself runs on to its next wait
    co_await engine::nextStep();
    ++reached;
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsOnToItsNextWait) {
    engine::RoutineId id = 0;
    int reached = 0;
    id = runner.run(stopSelf(runner, id, reached));
    world.runSteps(4);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(world.routines().isRunning(id));
}

// Both the parameter and the condition own the value, and both must let go when the routine ends.
Routine awaitShared(std::shared_ptr<int> value, int& seen) {
    auto ready = engine::until([value] { return *value > 0; });
    co_await ready;
    seen = *value;
}

TEST_F(RoutineTest, AConditionThatOwnsWhatItWatchesLetsGoOfItOnce) {
    auto value = std::make_shared<int>(0);
    int seen = 0;
    runner.run(awaitShared(value, seen));
    world.step();
    *value = 5;
    world.runSteps(2);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(value.use_count(), 1);  // the routine and its wait hold no copy any more
}

TEST_F(RoutineTest, ConditionWaitsFromTheNextStep) {
    bool open = true;
    int endedAt = -1;
    runner.run([](bool& gate, int& out) -> Routine {
        co_await engine::until([&gate] { return gate; });
        out = int(engine::gameTime().step());
    }(open, endedAt));
    // The gate is open already, yet the wait still lasts until the next step.
    EXPECT_EQ(endedAt, -1);
    world.step();
    EXPECT_EQ(endedAt, 1);
}

}  // namespace
