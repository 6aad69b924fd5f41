// Tweens and the life of their node: hidden, destroyed, paused, killed, and kept as a handle.
#include "tween/tween_fixture.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::tween;
using engine::TweenKinds;
using testing::ElementsAre;
using testing::IsEmpty;

using LifetimeTest = test::TweenTest;

TEST_F(LifetimeTest, GoesOnWhileItsNodeIsSwitchedOff) {
    node.setActive(false);
    // The world runs 60 steps a second, so 0.1 s is 6 steps. The note records its name and the
    // step, as in done@6.
    tween(node).moveX(10, 0.1f).onComplete(note("done"));
    world.runSteps(6);
    EXPECT_EQ(node.position().x, 10);
    EXPECT_THAT(calls, ElementsAre("done@6"));
}

TEST_F(LifetimeTest, VanishesWithoutCompletingWhenItsNodeIsDestroyed) {
    engine::Node& child = node.addChild("Child");
    engine::Node& other = world.createRoot("Other");
    // The child's tween must go when its parent is destroyed, not only when the child itself is.
    tween(child).moveX(10, 0.1f).onComplete(note("child"));
    tween(other).scale(2, 0.1f).onComplete(note("other"));
    world.runSteps(5);
    // Asked now, the parent goes at the end of the next step, the one in which the tween would have ended.
    node.destroy();
    other.destroy();
    world.runSteps(3);
    EXPECT_THAT(calls, IsEmpty());
    // An empty list of calls alone could hide a tween still waiting on a dead node, so the count
    // is checked as well.
    EXPECT_EQ(engine::tweenSystem(world).count(), 0u);
}

TEST_F(LifetimeTest, PauseAndKillActOnMotionAndScaleButNotOnFades) {
    tween(node).moveX(10, 0.2f).ease(Ease::linear).onComplete(note("move"));
    tween(node).scale(2, 0.2f).ease(Ease::linear);
    tween(node).fade(0, 0.2f).ease(Ease::linear).onComplete(note("fade"));
    // Six of 12 steps bring the move to 5, the scale to 1.5 and the alpha to 0.5.
    world.runSteps(6);
    engine::pauseTweens(node);
    world.runSteps(3);
    EXPECT_NEAR(node.position().x, 5, 1e-3);
    EXPECT_NEAR(node.scale().x, 1.5f, 1e-3);
    // The fade is now 9 of 12 steps along, so its alpha is 1 - 0.75 = 0.25.
    EXPECT_NEAR(node.alpha(), 0.25f, 1e-3) << "the fade went on";
    engine::resumeTweens(node);
    world.runSteps(3);
    // The move has had 6 + 3 steps of its own, so it is at 9 / 12 of 10. The paused steps do not
    // count.
    EXPECT_NEAR(node.position().x, 7.5f, 1e-3) << "the move picks up where it paused";
    engine::killTweens(node);
    world.runSteps(10);
    EXPECT_NEAR(node.position().x, 7.5f, 1e-3);
    // The killed move never completes, while the fade ends on step 12 as if nothing had happened.
    EXPECT_THAT(calls, ElementsAre("fade@12"));
}

TEST_F(LifetimeTest, KillingPartOfASequenceDropsItsCompletionAndAllKillsFadesToo) {
    // The move and the fade share one sequence and one completion.
    tween(node).moveX(10, 0.1f).fade(0, 0.1f).ease(Ease::linear).onComplete(note("mixed"));
    world.runSteps(3);
    engine::killTweens(node);
    world.runSteps(3);
    EXPECT_EQ(node.alpha(), 0) << "its fade played on";
    // The fade reached its end, but the sequence lost its move, so its completion must stay
    // silent.
    EXPECT_THAT(calls, IsEmpty());

    node.setAlpha(1);
    tween(node).fade(0, 0.1f).ease(Ease::linear).onComplete(note("fade"));
    world.runSteps(3);
    engine::killTweens(node, TweenKinds::all);
    world.runSteps(6);
    // Stopped after 3 of 6 steps, the fade stays where it was and does not jump to its end or
    // back.
    EXPECT_NEAR(node.alpha(), 0.5f, 1e-3);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(engine::tweenSystem(world).count(), 0u);
}

TEST_F(LifetimeTest, KilledAsItIsMadeItNeverMoves) {
    tween(node).moveX(10, 0.1f).onComplete(note("done"));
    // Killed before the first step, the tween must leave no trace on the node.
    engine::killTweens(node);
    world.runSteps(8);
    EXPECT_EQ(node.position().x, 0);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(LifetimeTest, AKeptHandleStopsItsOwnSequenceOnly) {
    Tween slide = tween(node).moveX(10, 0.2f).ease(Ease::linear).onComplete(note("slide"));
    tween(node).fade(0, 0.2f).onComplete(note("fade"));
    world.runSteps(3);
    slide.pause();
    world.runSteps(3);
    EXPECT_NEAR(node.position().x, 2.5f, 1e-3);
    // A paused tween still counts as playing; only killing or finishing ends that.
    EXPECT_TRUE(slide.playing());
    slide.resume();
    world.runSteps(3);
    slide.kill();
    world.runSteps(12);
    // It moved for 3 steps before the pause and 3 after it, which is 6 of 12 and so 5 of 10.
    EXPECT_NEAR(node.position().x, 5, 1e-3);
    EXPECT_FALSE(slide.playing());
    EXPECT_THAT(calls, ElementsAre("fade@12"));
    slide.kill();  // a spent handle is harmless
    // Stopping a spent handle does nothing, but adding a motion to it throws.
    EXPECT_THROW(slide.moveX(1, 1), engine::Error);
}

}  // namespace
