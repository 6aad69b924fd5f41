/*
 * Plays particle emitters written as JSON in a real world and judges them by the quads they add to
 * a draw list. A test makes a world, adds an effect, runs fixed steps of a sixtieth of a second,
 * and then collects the drawing to count quads or measure their centres. Collecting moves no time
 * on, so it can be done between any two steps. The log is shared by the whole process, so making a
 * world also empties it of earlier errors.
 */
#include "engine/particles/particles.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/particles/components.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using engine::Particles;
using engine::Vec2;
using testing::FloatNear;
using testing::HasSubstr;

// The seed is fixed, so that two worlds made alike can be compared number for number.
std::unique_ptr<engine::World> makeWorld(std::uint64_t seed = 7) {
    engine::log::setPrinted(false);
    engine::log::takeErrors();
    return std::make_unique<engine::World>(engine::World::Options{
        .screenPixels = {720, 1280},
        .seed = seed,
        .resources = std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{}, ASSET_DIR)});
}

/// A root at `position` (world units) with the effect's emitters, switched on and so playing.
Particles& addEffect(engine::World& world, const char* emitters, Vec2 position = {0, 0}) {
    // The JSON goes when this function returns, so `configure` has to take out what it needs
    // before then.
    const auto json = nlohmann::ordered_json::parse(std::string(R"({"emitters": )") + emitters + "}");
    auto root = std::make_unique<engine::Node>("Fx");
    root->setPosition(position);
    Particles& particles = root->add<Particles>();
    particles.configure(engine::Fields(&json, "Fx.Particles"));
    // The effect is configured before the world takes the root, because joining the world is what
    // starts it playing. Only the owning pointer moves, so the reference returned stays good until
    // the node is destroyed.
    world.adoptRoot(std::move(root));
    return particles;
}

engine::DrawList drawn(engine::World& world) {
    engine::DrawList list;
    world.collectDrawing(list);
    return list;
}

/// The centre of each quad, in drawing order.
std::vector<Vec2> centres(const engine::DrawList& list) {
    // Four vertices make a quad, and the mean of its corners is its centre however it is turned.
    // The bound also copes with an empty list.
    std::vector<Vec2> found;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4)
        found.push_back((v[i].position + v[i + 1].position + v[i + 2].position + v[i + 3].position) / 4.0f);
    return found;
}

// Two triangles of three indices each make a quad.
std::size_t quads(const engine::DrawList& list) {
    return list.indices().size() / 6;
}

// Life, speed, size and spin are ranges, so each crumb needs several random numbers. If these came
// from the game's stream, they would shift what the game draws next.
constexpr const char* crumbs = R"([{ "name": "crumbs", "picture": "fx/basic/spark", "burst": 8, "life": [0.4, 0.7],
    "speed": [120, 320], "gravity": [0, -900], "size": [14, 24], "spin": [-300, 300], "scale": [[0, 1], [1, 0.4]],
    "alpha": [[0.6, 1], [1, 0]], "colors": ["#ff9aa8", "#ffffff"], "area": [20, 10] }])";

struct Outcome {
    std::vector<engine::Vertex> vertices;
    // The next number of the game's random stream after the run; it matches between runs only if
    // they took equally many numbers before it.
    float gameDraw = 0;
};

Outcome crumbsRun(bool withParticles, bool drawnEveryStep) {
    auto world = makeWorld();
    if (withParticles) addEffect(*world, crumbs);
    for (int i = 0; i < 20; ++i) {
        if (drawnEveryStep) {
            world->step([&world] { drawn(*world); });
        } else {
            world->step();
        }
    }
    // Values in braces are evaluated from left to right, so the last drawing comes before the
    // random number, and a number taken while drawing would show up too.
    Outcome run{drawn(*world).vertices(), engine::random().unit()};
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
    return run;
}

bool same(const engine::Vertex& a, const engine::Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

TEST(Particles, ABurstShowsTheSameDrawnOrUndrawnAndLeavesTheGamesStreamAlone) {
    // Three runs from one seed: the first two differ only in being drawn, and the third has no
    // particles, which gives the stream's untouched value.
    const Outcome undrawn = crumbsRun(true, false);
    const Outcome drawnEach = crumbsRun(true, true);
    const Outcome none = crumbsRun(false, false);
    ASSERT_EQ(undrawn.vertices.size(), 8u * 4);  // all eight live past a third of a second
    ASSERT_EQ(drawnEach.vertices.size(), undrawn.vertices.size());
    // Compared exactly, without a tolerance: drawing must not affect the simulation even by
    // rounding.
    EXPECT_TRUE(std::equal(undrawn.vertices.begin(), undrawn.vertices.end(), drawnEach.vertices.begin(), same));
    EXPECT_EQ(undrawn.gameDraw, none.gameDraw);
    EXPECT_EQ(drawnEach.gameDraw, none.gameDraw);
    // The particles differ from one another: they did draw numbers.
    EXPECT_NE(undrawn.vertices[0].position, undrawn.vertices[4].position);
}

TEST(Particles, AParticleFollowsItsPathInTheNodesSpace) {
    struct Case {
        // For the first case at half a second, y is 100 * 0.5 - 200 * 0.5² / 2 = 25, and x is the
        // node's 100. Halfway through its life the scale is 0.5, so a side is 5 and half the
        // diagonal 2.5 * √2; alpha has gone from 1 to 0.75.
        const char* emitter;
        Vec2 centre;  // at half a second, the node standing at 100 design pixels right
        float halfDiagonal;
        float alpha;
    };
    // Under drag 2 the speed falls as 100 * e^(-2t), and its sum over half a second is 100 * (1 -
    // e^-1) / 2, about 31.6 pixels. With the node's 100 and the radius of 30 the centre comes to
    // about 161.6.
    const float dragged = 100 * (1 - std::exp(-1.0f)) / 2;
    const Case cases[] = {
        // Thrown up at 100 px/s under 200 px/s² of gravity, spinning 90 degrees a second, shrinking and fading.
        {R"([{ "burst": 1, "speed": 100, "angle": 90, "gravity": [0, -200], "life": 1, "size": 10, "spin": 90,
              "scale": [[0, 1], [1, 0]], "alpha": [[0, 1], [1, 0.5]] }])",
         {100, 25},
         2.5f * std::sqrt(2.0f),
         0.75f},
        // Slowed by drag 2 and born 30 px out along its angle; it points along its motion.
        {R"([{ "burst": 1, "speed": 100, "angle": 0, "drag": 2, "radius": 30, "size": 10, "align": true }])",
         {100 + 30 + dragged, 0},
         5 * std::sqrt(2.0f),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emitter);
        auto world = makeWorld();
        // Positions of nodes are in world units, 100 design pixels each, so the node stands 100
        // pixels to the right.
        addEffect(*world, c.emitter, {1, 0});
        world->runSteps(30);
        const engine::DrawList list = drawn(*world);
        ASSERT_EQ(quads(list), 1u);
        const Vec2 centre = centres(list)[0];
        EXPECT_THAT(centre.x, FloatNear(c.centre.x, 0.01f));
        EXPECT_THAT(centre.y, FloatNear(c.centre.y, 0.01f));
        // The distance from the centre to a corner gives the size whatever the spin has made of
        // the angle.
        EXPECT_THAT(glm::length(list.vertices()[0].position - centre), FloatNear(c.halfDiagonal, 0.01f));
        EXPECT_THAT(list.vertices()[0].color.a, FloatNear(c.alpha, 0.01f));
        EXPECT_EQ(list.batches()[0].texture, nullptr);  // no picture: a plain square
    }
}

TEST(Particles, ATrailStaysWhereItWasBornWhileOthersMoveWithTheirNode) {
    auto world = makeWorld();
    // The colours tell the two emitters apart in the shared draw list: red stays behind, blue is
    // carried along. A life of 5 seconds keeps every particle alive through the half second of the
    // test.
    Particles& effect = addEffect(*world, R"([
        { "rate": 10, "life": 5, "size": 4, "trail": true, "colors": ["#ff0000"] },
        { "burst": 1, "life": 5, "size": 4, "colors": ["#0000ff"] } ])");
    engine::Node& node = effect.node();
    // The node walks 10 design pixels a step, undrawn; a particle is born every sixth step.
    for (int step = 1; step <= 30; ++step) {
        // The node moves before the step, so a particle born in step 6 appears at 60. With the one
        // born at the start that makes six, up to 300 at step 30.
        node.setPosition({step * 0.1f, 0});
        world->step();
    }
    const engine::DrawList list = drawn(*world);
    std::vector<float> trail;
    std::vector<float> carried;
    const auto found = centres(list);
    for (std::size_t i = 0; i < found.size(); ++i)
        (list.vertices()[i * 4].color.r > 0.5f ? trail : carried).push_back(found[i].x);
    // Sorted so that the check does not depend on the order in which the particles are drawn.
    std::sort(trail.begin(), trail.end());
    EXPECT_THAT(trail, testing::Pointwise(FloatNear(0.01f), std::vector<float>{0, 60, 120, 180, 240, 300}));
    EXPECT_THAT(carried, testing::Pointwise(FloatNear(0.01f), std::vector<float>{300}));
}

TEST(Particles, StopEndsBirthsClearEmptiesAndSwitchingOnPlaysAgain) {
    auto world = makeWorld();
    Particles& stream = addEffect(*world, R"([{ "rate": 10, "life": 0.45, "size": 4 }])");
    EXPECT_TRUE(stream.alive());
    world->runSteps(30);  // born at 0, 0.1, ... 0.5: those of the last 0.45 s are alive
    // Six have been born by now, but the first is 0.5 s old and past its life of 0.45; the second,
    // at 0.4 s, still shows.
    EXPECT_EQ(quads(drawn(*world)), 5u);
    stream.stop();
    // The time is now 0.7 s: the particle born at 0.3 is 0.4 s old and the one from 0.2 is gone.
    world->runSteps(12);
    EXPECT_EQ(quads(drawn(*world)), 3u);  // 0.3, 0.4 and 0.5 live on; nothing new
    EXPECT_TRUE(stream.alive());
    // At 1.0 s even the last one, born at 0.5, has outlived its 0.45 s, and only then does the
    // stopped effect count as no longer alive.
    world->runSteps(18);
    EXPECT_EQ(quads(drawn(*world)), 0u);
    EXPECT_FALSE(stream.alive());

    stream.node().setActive(false);
    stream.node().setActive(true);  // switched on: it starts again
    // Births at 0, 0.1 and 0.2 s after the restart make three, so the start gives one at once and
    // the earlier stop no longer holds.
    world->runSteps(12);
    EXPECT_EQ(quads(drawn(*world)), 3u);
    stream.clear();
    EXPECT_EQ(quads(drawn(*world)), 0u);
    world->runSteps(6);
    EXPECT_EQ(quads(drawn(*world)), 1u);  // still streaming
    // Removed so that the counts below are those of the next effect alone.
    stream.node().destroy();

    Particles& later = addEffect(*world, R"([{ "burst": 3, "delay": 0.5, "life": 0.2 }])");
    world->runSteps(6);
    EXPECT_TRUE(later.alive());  // waiting for its delay
    EXPECT_EQ(quads(drawn(*world)), 0u);
    // Thirty steps in all reach the delay of 0.5 s and the burst shows; twelve more use up its
    // life of 0.2 s.
    world->runSteps(24);
    EXPECT_EQ(quads(drawn(*world)), 3u);
    world->runSteps(12);
    EXPECT_FALSE(later.alive());
    EXPECT_EQ(quads(drawn(*world)), 0u);
}

TEST(Particles, BadFieldsFailWithTheirPlace) {
    engine::registerParticleComponents();
    EXPECT_TRUE(engine::isRegistered("Particles"));
    auto world = makeWorld();
    struct Case {
        const char* emitter;
        const char* message;
    };
    const Case cases[] = {
        {R"({ "burts": 8 })", "unknown field \"burts\""},
        {R"({ "picture": "fx/basic/nope" })", "no picture named \"fx/basic/nope\""},
        {R"({ "blend": "screen" })", "\"blend\" must be"},
        {R"({ "burst": -1 })", "\"burst\" must lie between"},
        {R"({ "life": [0, 1] })", "\"life\" must be above 0"},
        {R"({ "colors": ["pink"] })", "colors[0]"},
        {R"({ "alpha": [[0, 1], [1.5, 0]] })", "between 0 and 1"},
        {R"({ "scale": [[0.5, 1], [0.2, 0]] })", "in order"},
        {R"({ "drag": -1 })", "\"drag\" cannot be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emitter);
        // Each case is the only emitter of its list, which is why the expected place ends in
        // `emitters[0]`.
        const auto json = nlohmann::ordered_json::parse(std::string(R"({"emitters": [)") + c.emitter + "]}");
        // Neither a node nor a step is needed: bad data has to be refused by `configure` itself,
        // before anything plays.
        Particles particles;
        try {
            particles.configure(engine::Fields(&json, "Templates/Fx/Crumbs.json: Crumbs.Particles"));
            // Reached only if `configure` did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Templates/Fx/Crumbs.json: Crumbs.Particles.emitters[0]"));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
