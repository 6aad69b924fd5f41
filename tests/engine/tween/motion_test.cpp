// What each kind of tween does to its property: from-tweens, paths, punches, counters, speeds, world moves, and the
// two short calls.
#include "tween/tween_fixture.h"

#include "engine/tween/move_to.h"

#include <glm/geometric.hpp>

#include <limits>

namespace {

using engine::Ease;
using engine::Path;
using engine::tween;
using engine::Vec2;
using testing::ElementsAre;

using MotionTest = test::TweenTest;

TEST_F(MotionTest, AFromTweenJumpsAtOnceAndGoesBackToWhatWasThere) {
    node.setScale(1.5f);
    // The delay is 12 steps and the motion 30, so the three runs of 12, 18 and 12 steps end
    // exactly with the tween.
    tween(node).scaleFrom({0, 0}, 0.5f).ease(Ease::outBack).delay(0.2f);
    EXPECT_EQ(node.scale(), Vec2(0, 0)) << "in the call";
    world.runSteps(12);
    EXPECT_EQ(node.scale(), Vec2(0, 0)) << "it holds there through its delay";
    world.runSteps(18);
    // At 18 of 30 steps the curve is already past 1, so the scale is above its final 1.5.
    EXPECT_GT(node.scale().x, 1.5f) << "out-back overshoots";
    world.runSteps(12);
    EXPECT_EQ(node.scale(), Vec2(1.5f, 1.5f));

    node.setAlpha(0.8f);
    node.setRotation(30);
    // Both start values must be set in the call, and the values to return to are those read just
    // before.
    tween(node).fadeFrom(0, 0.1f).rotateFrom(-90, 0.1f);
    EXPECT_EQ(node.alpha(), 0);
    EXPECT_EQ(node.rotation(), -90);
    world.runSteps(6);
    EXPECT_EQ(node.alpha(), 0.8f);
    EXPECT_EQ(node.rotation(), 30);
}

TEST_F(MotionTest, APathStartsWhereTheObjectIsAndGoesAtAnEvenSpeed) {
    node.setPosition({1, 1});
    tween(node).path({{3, 1}, {3, 3}}, 1, Path::linear).ease(Ease::linear);
    world.step();
    // The path is 2 + 2 = 4 units long and takes 60 steps, so an even speed covers 4 / 60 in each.
    // Counting the start as a point of the path is what makes the length 4.
    EXPECT_NEAR(glm::distance(node.position(), Vec2(1, 1)), 4.0f / 60, 1e-4);
    world.runSteps(29);
    EXPECT_NEAR(glm::distance(node.position(), Vec2(3, 1)), 0, 1e-3) << "halfway along, at the corner";
    world.runSteps(30);
    EXPECT_EQ(node.position(), Vec2(3, 3));
}

TEST_F(MotionTest, ACurvedPathPassesThroughItsPoints) {
    // The flight of a coin: up over an apex and down to its target, the first point being where it already is.
    const Vec2 start{0, 0}, apex{2, 2}, target{4, 0};
    node.setPosition(start);
    tween(node).path({start, apex, target}, 0.8f, Path::catmullRom).ease(Ease::inSine);
    float nearestToApex = std::numeric_limits<float>::max(), highest = 0;
    // 0.8 s is 48 steps, so the loop ends exactly as the coin arrives.
    for (int step = 0; step < 48; ++step) {
        world.step();
        // The steps need not fall exactly on the apex, so the nearest approach is measured and a
        // small gap is allowed.
        nearestToApex = std::min(nearestToApex, glm::distance(node.position(), apex));
        highest = std::max(highest, node.position().y);
    }
    EXPECT_LT(nearestToApex, 0.06f);
    // Bounds the height from both sides: the curve must reach the apex and must not swell above
    // it.
    EXPECT_NEAR(highest, 2, 0.02f);
    EXPECT_EQ(node.position(), target);
}

TEST_F(MotionTest, APunchSwingsOutAndSettlesWhereItWas) {
    struct Case {
        float elasticity;
        float lowest;  // below 1 only when it swings back past the start
    };
    // With elasticity 0.7 the lowest scale is 1 - 0.2 * 0.7 * 5 / 6, about 0.883. With 0 the scale
    // never goes below 1.
    for (const Case c : {Case{0.7f, 1 - 0.2f * 0.7f * 5 / 6}, Case{0, 1}}) {
        // Each case starts from a clean scale, as the punch returns to whatever it found.
        node.setScale(1);
        tween(node).punchScale({0.2f, 0.2f}, 1, 5, c.elasticity);
        float low = 1, high = 1;
        for (int step = 0; step < 60; ++step) {
            world.step();
            // The low is read from x and the high from y; both are punched by the same 0.2, so
            // this also shows that both axes move.
            low = std::min(low, node.scale().x);
            high = std::max(high, node.scale().y);
        }
        EXPECT_NEAR(high, 1.2f, 0.01f) << c.elasticity;
        EXPECT_NEAR(low, c.lowest, 0.01f) << c.elasticity;
        // The end is compared exactly, because a small error left by each punch would add up over
        // many.
        EXPECT_EQ(node.scale(), Vec2(1, 1)) << c.elasticity;
    }
}

TEST_F(MotionTest, ACounterCallsItsSetterEveryStepAndEndsOnItsValue) {
    std::vector<float> shown;
    // The setter holds a reference to shown, so the vector must outlive the tween.
    tween(node).value(0, 250, 1, [&shown](float v) { shown.push_back(v); }).ease(Ease::linear);
    world.runSteps(70);
    // Seventy steps give 60 calls: there is no extra call for the starting 0 and none after the
    // end.
    ASSERT_EQ(shown.size(), 60u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 250);
}

TEST_F(MotionTest, PropertiesReachTheirValues) {
    tween(node).moveAtSpeed({3, 4}, 10).onComplete(note("speed"));  // 5 units at 10 a second
    // Four properties run side by side in one sequence. Each scale call must leave the other axis
    // alone, or the final (2, 3) would not come out.
    tween(node).rotate(720, 0.1f).tint(engine::Color{1, 0, 0, 1}, 0.1f).scaleX(2, 0.1f).scaleY(3, 0.1f);
    world.runSteps(30);
    EXPECT_THAT(calls, ElementsAre("speed@30"));
    EXPECT_EQ(node.position(), Vec2(3, 4));
    EXPECT_EQ(node.rotation(), 720) << "a rotation is not wrapped";
    EXPECT_EQ(node.tint(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(node.scale(), Vec2(2, 3));
}

TEST_F(MotionTest, WorldMovesGoWhereTheyAreSeen) {
    // With the parent at (5, 0) and scale 2, world x is 5 + 2 * local x, so world 7 is local 1.
    node.setPosition({5, 0});
    node.setScale(2);
    engine::Node& child = node.addChild("Child");
    tween(child).move({7, 0}, 0.1f).inWorld();
    // The place to return to is taken in this call, while the child is still at its local origin,
    // and not after the first move has ended.
    tween(child).moveFrom({5, 2}, 0.1f).inWorld().delay(0.2f);
    EXPECT_NEAR(glm::distance(child.worldPosition(), Vec2(5, 2)), 0, 1e-4) << "the jump is in world units too";
    world.runSteps(6);
    EXPECT_NEAR(glm::distance(child.worldPosition(), Vec2(7, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.position(), Vec2(1, 0)), 0, 1e-4);
    // The delay of 12 steps and the motion of 6 end at step 18, which is 6 + 12.
    world.runSteps(12);
    EXPECT_NEAR(glm::distance(child.position(), Vec2(0, 0)), 0, 1e-4) << "the from-move went back to the start";
}

TEST_F(MotionTest, TheShortCallsAreTweensWithTheirDefaults) {
    node.setPosition({2, 0});
    engine::Node& child = node.addChild("Child");
    engine::Node& piece = world.createRoot("Piece");
    // With the parent at x 2, world 3 is local 1.
    engine::moveTo(child, {.position = {3, 0}, .time = 0.1f}, note("world"));
    engine::moveTo(piece, {.position = {0, 0.76f}, .speed = 4, .local = true, .delay = 0.1f, .ease = Ease::linear},
                   note("speed"));
    // The child's move ends before the parent is moved below, so the parent's motion cannot
    // disturb the world target.
    world.runSteps(6);
    EXPECT_NEAR(child.position().x, 1, 1e-4) << "world units unless local";
    engine::moveLocal(node, {0, 0}, 0.1f, Ease::linear, note("local"));
    world.runSteps(12);
    // 0.29 s is 17.4 steps, so the piece arrives on step 18.
    EXPECT_THAT(calls, ElementsAre("world@6", "local@12", "speed@18"));  // 0.1 s delay, then 0.19 s for 0.76
    EXPECT_EQ(piece.position(), Vec2(0, 0.76f));
    EXPECT_EQ(node.position(), Vec2(0, 0));
}

TEST_F(MotionTest, BadCallsThrow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Held as std::function because each lambda has a type of its own and one captures nan. The
    // calls cover times, delays and speeds out of range, missing points or setter, and modifiers
    // with no tween that they can act on.
    const std::function<void(engine::Tween&)> calls[] = {
        [](engine::Tween& t) { t.moveX(1, -0.1f); },
        [nan](engine::Tween& t) { t.moveX(1, 0.1f).delay(nan); },
        [](engine::Tween& t) {
            t.moveAtSpeed({1, 1}, 0);
        },
        [](engine::Tween& t) { t.path({}, 1); },
        [](engine::Tween& t) {
            t.path({{1, 1}}, 1, Path::catmullRom, 0);
        },
        [](engine::Tween& t) { t.value(0, 1, 1, {}); },
        [](engine::Tween& t) { t.delay(0.1f); },
        [](engine::Tween& t) { t.ease(Ease::linear); },
        [](engine::Tween& t) { t.scale(2, 1).inWorld(); },
        [](engine::Tween& t) { t.loop(0); },
        [](engine::Tween& t) { t.punchRotation(10, 1, -1); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        // Every call gets a fresh tween, so what an earlier call left behind cannot cause the
        // throw.
        engine::Tween made = tween(node);
        EXPECT_THROW(calls[i](made), engine::Error) << "call " << i;
    }
    engine::Tween started = tween(node).moveX(1, 1);
    world.step();
    // A sequence can be built only until its first step; after that a further motion is refused.
    EXPECT_THROW(started.moveY(1, 1), engine::Error) << "built after it started";
}

TEST_F(MotionTest, EightyOnePiecesOnPathsAtOnceAllArrive) {
    std::vector<engine::Node*> pieces;
    int landed = 0;
    for (int i = 0; i < 81; ++i) {
        // The address of each piece is kept while more are added, so the test relies on nodes
        // staying where they are in memory.
        engine::Node& piece = node.addChild("Piece" + std::to_string(i));
        const int row = i / 9, col = i % 9;
        piece.setPosition({float(col), float(row)});
        // Each piece goes to the opposite place in the 9 by 9 grid: the first from (0, 0) to (8,
        // 8), while the middle one ends where it began.
        const Vec2 home{float(8 - col), float(8 - row)};
        tween(piece).path({{4, -1}, {4, 8}, home}, 0.67f).ease(Ease::inSine).onComplete([&landed] { ++landed; });
        pieces.push_back(&piece);
    }
    // 0.67 s is 40.2 steps, so all arrive on step 41.
    world.runSteps(41);
    EXPECT_EQ(landed, 81);
    for (int i = 0; i < 81; ++i) {
        const int row = i / 9, col = i % 9;
        // Compared exactly, since a piece on a grid must not end slightly off its cell.
        EXPECT_EQ(pieces[std::size_t(i)]->position(), Vec2(float(8 - col), float(8 - row))) << i;
    }
}

}  // namespace
