// Sequences: one after another, side by side, loops, and completions.
#include "tween/tween_fixture.h"

#include <stdexcept>

namespace {

using engine::Ease;
using engine::Loop;
using engine::Tween;
using engine::tween;
using testing::ElementsAre;
using testing::HasSubstr;

using SequenceTest = test::TweenTest;

TEST_F(SequenceTest, ThenPlaysOneAfterAnotherAndCompletesOnceAtTheEnd) {
    tween(node).moveY(-30, 0.1f).then().moveY(13, 0.05f).then().moveY(0, 0.05f).onComplete(note("done"));
    // The groups take 6, 3 and 3 steps, and each check falls on the step that ends a group.
    world.runSteps(6);
    EXPECT_NEAR(node.position().y, -30, 1e-3);
    world.runSteps(3);
    EXPECT_NEAR(node.position().y, 13, 1e-3);
    world.runSteps(3);
    EXPECT_EQ(node.position().y, 0);
    world.runSteps(10);
    // Three groups make one completion, and the 10 further steps show that it is not repeated.
    EXPECT_THAT(calls, ElementsAre("done@12"));
}

TEST_F(SequenceTest, TimeOverrunByOneTweenIsNotLostToTheNext) {
    // 0.23 + 0.12 + 0.11 s is 27.6 steps: 28, where ending each on a step of its own would take 29.
    tween(node).moveY(-30, 0.23f).then().moveY(13, 0.12f).then().moveY(0, 0.11f).onComplete(note("done"));
    // Rounded up one by one, 13.8, 7.2 and 6.6 steps would be 14 + 8 + 7 = 29. The part of a step
    // left over by one group must be passed on to the next.
    world.runSteps(28);
    EXPECT_THAT(calls, ElementsAre("done@28"));
    EXPECT_EQ(node.position().y, 0);
}

TEST_F(SequenceTest, SideBySideTheLastStartedWinsAndAxesDoNotClash) {
    tween(node).moveX(10, 1).ease(Ease::linear);
    tween(node).moveX(-10, 0.5f).ease(Ease::linear);
    tween(node).moveY(5, 0.5f).ease(Ease::linear);
    world.runSteps(15);
    // Both x tweens are running, and the later one is at 15 of 30 steps on its way to -10. The
    // first is overruled, not stopped.
    EXPECT_NEAR(node.position().x, -5, 1e-3);
    EXPECT_NEAR(node.position().y, 2.5f, 1e-3);
    world.runSteps(15);
    EXPECT_NEAR(node.position().x, -10, 1e-3);
    world.step();  // the later one has ended; the first goes on
    // The first tween kept its own time while it was overruled, so at step 31 it writes 10 * 31 /
    // 60, about 5.17, and the node jumps there from -10.
    EXPECT_NEAR(node.position().x, 10 * 31 / 60.0f, 1e-3);
}

TEST_F(SequenceTest, ADelayedTweenWinsFromWhenItsDelayEnds) {
    tween(node).moveX(10, 1).delay(0.5f).ease(Ease::linear);  // made first, starts later
    tween(node).moveX(-10, 1).ease(Ease::linear);
    // The undelayed tween moves 10 units in 60 steps, so after 30 it has brought the node to -5.
    world.runSteps(30);
    EXPECT_NEAR(node.position().x, -5, 1e-3) << "it starts from where the other has brought the node";
    world.runSteps(15);
    // The delayed tween goes from -5 to 10, and 15 of its 60 steps add a quarter of those 15
    // units, giving -1.25.
    EXPECT_NEAR(node.position().x, -5 + 15 * 0.25f, 1e-3);
}

TEST_F(SequenceTest, ANextGroupStartsFromItsOwnEndNotFromATweenBeginningWithIt) {
    // Made first, this one begins in the step in which the other's second group does.
    tween(node).moveX(-10, 0.05f).delay(0.09f).ease(Ease::linear);
    // The other tween waits 5.4 steps and so begins within step 6, the step that ends the first
    // group here. Its write must not become the start of the second group.
    tween(node).moveX(10, 0.1f).ease(Ease::linear).then().moveX(20, 0.1f).ease(Ease::linear);
    world.runSteps(9);
    // Three of the 6 steps from 10 to 20 are done.
    EXPECT_NEAR(node.position().x, 15, 1e-3) << "the second group went from 10, and is halfway to 20";
}

TEST_F(SequenceTest, LoopsRestartGoBackOrRunAgain) {
    struct Case {
        Loop style;
        int passes;
        std::vector<float> xEverySixSteps;  // after 6, 12, 18 steps
    };
    const Case cases[] = {
        {Loop::restart, 2, {0, 10, 10}},  // each pass starts from 0 again; the last ends on 10
        {Loop::yoyo, 2, {10, 0, 0}},
        {Loop::rerun, 3, {10, 20, 30}},  // moving by 10 again from where it is
    };
    for (const Case& c : cases) {
        // The cases share one node and one list of calls, so both are cleared before each.
        node.setX(0);
        calls.clear();
        // moveBy is relative, which is what tells rerun from restart: rerun adds 10 to where the
        // node is, and restart goes back to the first start.
        tween(node).moveBy({10, 0}, 0.1f).ease(Ease::linear).loop(c.passes, c.style).onComplete(note("done"));
        for (const float x : c.xEverySixSteps) {
            world.runSteps(6);
            EXPECT_NEAR(node.position().x, x, 1e-3) << "style " << int(c.style) << " at step " << now();
        }
        // There is one completion for all the passes, not one for each. The two-pass cases end at
        // step 12, so their last sample also shows that they stay put.
        EXPECT_EQ(calls.size(), 1u) << "style " << int(c.style);
    }
}

TEST_F(SequenceTest, ATwoPartPulseRerunsWithoutEndAndWithoutJumps) {
    const engine::Vec2 wide{1.04f, 0.95f}, tall{0.95f, 1.04f};
    tween(node)
        .scale(wide, 1)
        .ease(Ease::inOutSine)
        .then()
        .scale(tall, 1.2f)
        .ease(Ease::inOutSine)
        .loop(Tween::forever, Loop::rerun);
    float biggestStep = 0;
    // 600 steps are 10 s, enough for more than four cycles of 2.2 s.
    for (int step = 0; step < 600; ++step) {
        const engine::Vec2 before = node.scale();
        world.step();
        biggestStep = std::max(biggestStep, std::abs(node.scale().x - before.x));
        // The first widening ends after 60 steps, and each full cycle adds 72 + 60 = 132, so this
        // is step 324.
        if (step + 1 == 60 + 132 * 2) {
            EXPECT_NEAR(node.scale().x, wide.x, 1e-4) << "wide again two 2.2 s cycles on";
        }
    }
    // At its fastest the scale moves about 0.0024 a step between 0.95 and 1.04. A pass that began
    // again from 1 would jump by 0.05 and be caught.
    EXPECT_LT(biggestStep, 0.01f) << "no jump back between passes";
    // An endless loop stays in the system until something kills it.
    EXPECT_EQ(engine::tweenSystem(world).count(), 1u);
}

TEST_F(SequenceTest, AFailingCompletionIsLoggedAndEndsOnlyItself) {
    engine::Node& other = world.createRoot("Other");
    // A standard exception is thrown here and an engine::Error in the setter below; neither may
    // escape from the step.
    tween(node).moveX(1, 0.1f).onComplete([] { throw std::runtime_error("the completion broke"); });
    tween(other).moveX(1, 0.1f).onComplete(note("other"));
    tween(other)
        .value(0, 1, 0.1f,
               [](float v) {
                   if (v > 0.5f) throw engine::Error("the setter broke");
               })
        .onComplete(note("never"));
    world.runSteps(8);
    // The tween with the failing setter never completes, yet the other one on the same node does,
    // on time.
    EXPECT_THAT(calls, ElementsAre("other@6"));
    const auto errors = engine::log::takeErrors();
    ASSERT_EQ(errors.size(), 2u);
    // The setter fails partway through, before the completion runs at the end, so its error comes
    // first.
    EXPECT_THAT(errors[0], HasSubstr("the setter broke"));
    // The error from the completion must also name the node, so that the log tells whose tween it
    // was.
    EXPECT_THAT(errors[1], AllOf(HasSubstr("Thing"), HasSubstr("the completion broke")));
    // Both failed tweens are gone, so neither can throw again on the next step.
    EXPECT_EQ(engine::tweenSystem(world).count(), 0u);
}

TEST_F(SequenceTest, ACompletionThatStartsTheNextTweenChainsWithoutAGap) {
    // The second tween is made inside the completion, while the system is still working through
    // its step, so adding one there must not upset that work.
    tween(node).moveX(10, 0.1f).onComplete([this] { tween(node).moveX(20, 0.1f).onComplete(note("second")); });
    world.runSteps(6);
    EXPECT_EQ(node.position().x, 10);
    world.runSteps(6);
    // It is made in step 6 and first moves in step 7, so its 6 steps end on step 12. One idle step
    // between them would give second@13.
    EXPECT_THAT(calls, ElementsAre("second@12"));
    EXPECT_EQ(node.position().x, 20);
}

}  // namespace
