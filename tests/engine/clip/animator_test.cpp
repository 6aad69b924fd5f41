/*
 * Steps small worlds and checks what an Animator plays, poses, draws and reports. Most tests
 * compare a journal whose lines read step, event, clip and track, as in "12 use add 0"; at 60
 * steps a second a delay of 0.1 s is 6 steps. The clips come from the data of "Clip/Jelly" and
 * "Clip/Mover", so the expected steps change with that data. A new jelly already plays "add",
 * which is why a journal often opens with "0 end add 0" when a test plays something else.
 */
#include "clip/clip_fixture.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"
#include "engine/resources/resources.h"
#include "engine/scene/registry.h"

#include <gmock/gmock.h>

namespace {

using engine::Animator;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::HasSubstr;
using namespace std::string_literals;

constexpr float near = 1e-3f;

// Drops the step number from each journal line, for runs whose timing differs but whose order must
// not. A line without a space is kept whole, since npos + 1 wraps to 0.
std::vector<std::string> eventNames(const std::vector<std::string>& journal) {
    std::vector<std::string> names;
    names.reserve(journal.size());
    for (const std::string& line : journal) names.push_back(line.substr(line.find(' ') + 1));
    return names;
}

// The jelly's data plays "add", whose next is the looping "static"; the steps count from its start.
std::vector<std::string> jellyRun(bool drawn) {
    // Each run has its own world, so both count steps from the same start and can be compared line
    // by line.
    auto world = test::makeClipWorld();
    std::vector<std::string> journal;
    test::listenAll(world->instantiate("Clip/Jelly").require<Animator>(), journal);
    for (int i = 0; i < 90; ++i) {
        if (drawn) {
            // The list is thrown away: only the act of collecting matters, as it must not move or
            // repeat an event.
            world->step([&world] {
                engine::DrawList list;
                world->collectDrawing(list);
            });
        } else {
            world->step();
        }
    }
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
    return journal;
}

TEST(ClipEvents, ArriveAtTheSameStepsDrawnOrUndrawn) {
    const auto undrawn = jellyRun(false);
    // "add" lasts 24 steps and "static" starts in the step that ends it. The loop is 30 steps
    // long, so "half" comes at 24 + 15 and "complete" at 54 and 84, each with the next round's
    // "beat". A loop that goes on raises no "end".
    EXPECT_THAT(undrawn, ElementsAre("12 use add 0", "24 complete add 0", "24 end add 0", "24 beat static 0",
                                     "39 half static 0", "54 complete static 0", "54 beat static 0", "69 half static 0",
                                     "84 complete static 0", "84 beat static 0"));
    EXPECT_EQ(jellyRun(true), undrawn);
}

using ClipTest = test::ClipTest;

// Ending and being replaced differ: "hit" stays current after its end until the queued clip takes
// over.
TEST_F(ClipTest, AQueuedClipFollowsAfterItsDelayWhileTheEndedOneHoldsItsLastPose) {
    Animator& jelly = make("Clip/Jelly");
    test::listenAll(jelly, journal);
    jelly.play("hit");
    jelly.queue("flash", 0, false, 0.1f);
    // "hit" ends at step 12 and the delay lasts 6 more, so step 15 falls in the gap. "flash" then
    // runs from 18 to 36.
    world->runSteps(15);
    EXPECT_EQ(jelly.current(), "hit");
    EXPECT_FALSE(jelly.playing());
    EXPECT_THAT(jelly.pose()[1].alpha, FloatNear(0.25f, near));  // the last key of "hit"
    world->runSteps(25);
    EXPECT_THAT(journal, ElementsAre("0 end add 0", "6 use hit 0", "12 complete hit 0", "12 end hit 0",
                                     "36 complete flash 0", "36 end flash 0"));
    EXPECT_EQ(jelly.current(), "flash");
    // A clip played from code takes neither the data's loop nor its next.
    jelly.play("add");
    // Long enough for the 24 steps of "add", after which its next, "static", would be current if
    // the data's next were followed.
    world->runSteps(40);
    EXPECT_EQ(jelly.current(), "add");
    EXPECT_FALSE(jelly.playing());
}

TEST_F(ClipTest, ALoopRaisesCompleteAtEveryEndAndItsEventsInOrderAtAnySpeed) {
    for (const float speed : {1.0f, 25.0f}) {
        SCOPED_TRACE(speed);
        journal.clear();
        Animator& jelly = make("Clip/Jelly");
        jelly.play("static", 0, true);
        // Listening begins after `play`, so the end of "add" is not heard. The first "beat", at
        // time 0, still is, because the first step raises it.
        test::listenAll(jelly, journal);
        jelly.setSpeed(speed);
        // Three rounds of 0.5 s at any speed; the extra millisecond carries the run past the third
        // end, so the fourth "beat" is included.
        world->runFor(1.5 / speed + 1e-3);
        EXPECT_THAT(
            eventNames(journal),
            ElementsAre("beat static 0", "half static 0", "complete static 0", "beat static 0", "half static 0",
                        "complete static 0", "beat static 0", "half static 0", "complete static 0", "beat static 0"));
        EXPECT_TRUE(jelly.playing());
        // The jelly goes before the next speed makes another, and the shared journal is cleared at
        // the top of the loop.
        jelly.node().destroy();
        world->runSteps(1);
    }
}

TEST_F(ClipTest, AQueueBehindALoopWaitsForTheEndOfTheLoop) {
    Animator& jelly = make("Clip/Jelly");
    jelly.play("static", 0, true);
    world->runSteps(10);
    test::listenAll(jelly, journal);
    // Queued at step 10 with no delay, "hit" starts at 30, when the current round is over, and its
    // "use" follows 6 steps later. The loop gets an "end" here because something follows it.
    jelly.queue("hit");
    world->runSteps(40);
    EXPECT_THAT(journal, ElementsAre("15 half static 0", "30 complete static 0", "30 end static 0", "36 use hit 0",
                                     "42 complete hit 0", "42 end hit 0"));
}

TEST_F(ClipTest, HigherTracksWinAndStoppingEndsWhatHadNotEnded) {
    Animator& jelly = make("Clip/Jelly");
    test::listenAll(jelly, journal);
    jelly.play("hit", 0);
    jelly.play("flash", 1);
    // Both clips are still running, so stopping them gives "end" without "complete".
    world->runSteps(3);
    auto shine = jelly.pose()[1];
    EXPECT_FLOAT_EQ(shine.alpha, 0.5f);
    EXPECT_EQ(shine.color, engine::Color::parse("#ff0000"));
    jelly.stop(1);
    EXPECT_EQ(jelly.current(1), "");
    // The pose is read again with no step between, so stopping a track shows at once. The expected
    // alpha is 1 - 0.75 * 3 / 12 = 0.8125.
    shine = jelly.pose()[1];
    EXPECT_THAT(shine.alpha, FloatNear(1 - 0.75f * 3 / 12, near));  // "hit" at 3 of its 12 steps, linear
    EXPECT_EQ(shine.color, engine::Color::white());                 // "hit" keys no colour: the part's rest
    jelly.clear();
    EXPECT_FLOAT_EQ(jelly.pose()[1].alpha, 0);  // at rest
    jelly.clear();                              // nothing is left to end
    EXPECT_THAT(journal, ElementsAre("0 end add 0", "3 end flash 1", "3 end hit 0"));
    // Tracks count from 0, so `maxTracks` is the first number out of range.
    EXPECT_THROW(jelly.play("hit", Animator::maxTracks), engine::Error);
    EXPECT_THROW(jelly.play("nothing"), engine::Error);
}

// Clips started by a flag or a trigger take their next and loop from the data, unlike those
// started by `play`.
TEST_F(ClipTest, AFlagOrATriggerStartsItsClipAndTheClipsNextFollows) {
    Animator& jelly = make("Clip/Jelly");
    jelly.setFlag("show", true);
    jelly.setFlag("hide", false);  // no clip of that name: only remembered
    EXPECT_EQ(jelly.current(), "show");
    world->runSteps(7);
    EXPECT_EQ(jelly.current(), "idle");
    EXPECT_TRUE(jelly.playing());  // looping, from data
    jelly.setFlag("show", true);   // already on
    EXPECT_EQ(jelly.current(), "idle");
    // Only the change from off to on starts the clip, so the flag has to go off first.
    jelly.setFlag("show", false);
    jelly.setFlag("show", true);
    EXPECT_EQ(jelly.current(), "show");
    EXPECT_TRUE(jelly.flag("show"));
    EXPECT_FALSE(jelly.flag("hide"));
    jelly.trigger("hit");
    EXPECT_EQ(jelly.current(), "hit");
    // A name that is neither flag nor trigger throws, while "hide", a flag with no clip, was
    // accepted above.
    EXPECT_THROW(jelly.trigger("nope"), engine::Error);
    EXPECT_THROW(jelly.setFlag("nope", true), engine::Error);
}

TEST_F(ClipTest, PartsDrawInTheirParentsSpaceWithTheSkinsPictures) {
    Animator& jelly = make("Clip/Jelly");
    // The shine has alpha 0 at rest; "flash" makes it half transparent and red, which is what the
    // colour of v[4] is checked for.
    jelly.play("flash");
    world->runSteps(1);
    const auto& resources = world->resources();
    const engine::Picture& thin = resources.picture("board/candies/A");
    const engine::Picture& thick = resources.picture("board/candies/B");
    const engine::Picture& spark = resources.picture("fx/basic/spark");

    const auto drawn = [this] {
        engine::DrawList list;
        world->collectDrawing(list);
        return list;
    };
    engine::DrawList list = drawn();
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture, thin.texture);
    EXPECT_EQ(list.batches()[1].blend, engine::Blend::add);
    // The body's rectangle hangs from its pivot at (0, -30); the shine sits at (10, 20) in the body's space.
    const auto& v = list.vertices();
    // The pivot lies a tenth of the way up the picture: one 100 high would reach from -40 to 60.
    // The shine is centred on its own position, and its y of 20 in the body's space becomes -30 +
    // 20 = -10.
    EXPECT_THAT(v[0].position.x, FloatNear(-0.5f * thin.size.x, near));
    EXPECT_THAT(v[0].position.y, FloatNear(-30 + 0.9f * thin.size.y, near));
    EXPECT_THAT(v[3].position.y, FloatNear(-30 - 0.1f * thin.size.y, near));
    EXPECT_THAT(v[4].position.x, FloatNear(10 - spark.size.x / 2, near));
    EXPECT_THAT(v[4].position.y, FloatNear(-10 + spark.size.y / 2, near));
    EXPECT_THAT(v[4].color.a, FloatNear(0.5f, near));
    EXPECT_THAT(v[4].color.g, FloatNear(0, near));

    jelly.setSkin("jelly2");
    // Pictures are compared by address, so the pose must point at the very object that the
    // resources hand out. No step is needed for a new skin to show.
    EXPECT_EQ(jelly.pose()[0].picture, &thick);
    list = drawn();
    EXPECT_THAT(list.vertices()[0].position.x, FloatNear(-0.5f * thick.size.x, near));
    jelly.setSkin("");
    EXPECT_EQ(jelly.pose()[0].picture, &thin);
    EXPECT_THROW(jelly.setSkin("jelly9"), engine::Error);
}

// Counts how often its node is switched on and off.
class Switches : public engine::Component {
public:
    // Adding the component to an active node counts as the first switch on.
    void onEnable() override { ++enabled; }
    void onDisable() override { ++disabled; }
    int enabled = 0;
    int disabled = 0;
};

TEST_F(ClipTest, NodeTargetsArePosedEveryStepOfAnUndrawnRun) {
    Animator& mover = make("Clip/Mover");
    engine::Node& root = mover.node();
    engine::Node& top = root.at("Top");
    engine::Node& bar = root.at("Top/Bar");
    // The counter sits on the child, while the clips switch its parent "Top", so it also shows
    // that the change reaches down.
    Switches& switches = bar.add<Switches>();
    mover.play("slide");
    // "slide" lasts 60 steps, so at 30 the rotation is 45 of its 90 degrees and x is 50 design
    // pixels, or 0.5 units.
    world->runSteps(30);  // half way, in world units of 100 design pixels
    EXPECT_THAT(root.rotation(), FloatNear(45, near));
    EXPECT_THAT(bar.position().x, FloatNear(0.5f, near));
    EXPECT_THAT(bar.position().y, FloatNear(-0.25f, near));
    EXPECT_THAT(bar.alpha(), FloatNear(0.5f, near));
    EXPECT_FALSE(top.activeSelf());
    world->runSteps(60);  // ended at 60: the last pose holds
    EXPECT_THAT(root.rotation(), FloatNear(90, near));
    EXPECT_THAT(bar.position().x, FloatNear(1, near));

    // A higher track's y lands over the lower track's pos, and its `active` wins without flickering.
    mover.play("lift", 1);
    // "slide" has ended but still holds "Top" off on track 0. Were each track written to the node
    // in turn, every one of these steps would switch it off and on and raise both counts.
    world->runSteps(5);
    EXPECT_THAT(bar.position().x, FloatNear(1, near));
    EXPECT_THAT(bar.position().y, FloatNear(2, near));
    EXPECT_TRUE(top.activeSelf());
    EXPECT_EQ(switches.enabled, 2);  // on at the start, off at 0.5 s, on again with "lift"
    EXPECT_EQ(switches.disabled, 1);
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

// Waits for an animator's events in a routine, noting the step at which each wait is over.
class Waiter : public engine::Component {
public:
    // The animator is taken as a Ref because the routine outlives the call and may still be
    // waiting when the animator is destroyed.
    engine::Routine waitForHit(engine::Ref<Animator> animator) {
        co_await animator->waitFor("use");
        steps.push_back(engine::world().time().step());
        co_await animator->waitForEnd(0);
        steps.push_back(engine::world().time().step());
        // Nothing plays on track 1, so this wait ends only because the animator goes, and the
        // routine then carries on to its last note.
        co_await animator->waitFor("complete", 1);
        steps.push_back(engine::world().time().step());
    }
    std::vector<std::uint64_t> steps;
};

TEST_F(ClipTest, RoutinesWaitForEventsAndForAnAnimatorThatIsGone) {
    Animator& jelly = make("Clip/Jelly");
    Waiter& waiter = world->createRoot("Waiter").add<Waiter>();
    jelly.play("hit");
    waiter.startRoutine(waiter.waitForHit(jelly));
    world->runSteps(20);
    // "use" at 6 and the end at 12, each seen by the routine in the following step.
    EXPECT_THAT(waiter.steps, ElementsAre(7u, 13u));
    jelly.play("static", 0, true);  // complete on track 0 is not what the routine waits for
    world->runSteps(40);
    EXPECT_EQ(waiter.steps.size(), 2u);
    jelly.node().destroy();
    // 60 steps have run by now. The wait is over in the second step after the destroy, so a single
    // step would be too few.
    world->runSteps(2);
    EXPECT_THAT(waiter.steps, ElementsAre(7u, 13u, 62u));
}

TEST_F(ClipTest, ListenersHearEventsInOrderEvenThoseRaisedByOtherListeners) {
    Animator& jelly = make("Clip/Jelly");
    // Registered first, so the journal has each event before the listeners below throw or start
    // another clip.
    test::listenAll(jelly, journal);
    auto& owner = world->createRoot("Owner");
    int owned = 0;
    jelly.onEvent("complete", owner, [&owned](const engine::ClipEvent&) { ++owned; });
    // A throwing listener costs one logged error and must not keep the one registered after it
    // from starting "flash".
    jelly.onEvent("complete", [](const engine::ClipEvent&) { throw engine::Error("listener fault"); });
    const engine::Ref<Animator> ref(jelly);
    jelly.onEvent("complete", [ref](const engine::ClipEvent& event) {
        // Without the check, the "complete" of "flash" would start "flash" again, over and over.
        if (event.clip == "hit") ref->play("flash");
    });
    jelly.play("hit");
    // Stops at the very step that completes "hit". Its "end" must still be journalled once and
    // after "complete", although a listener has already started "flash" by then.
    world->runSteps(12);
    EXPECT_THAT(journal, ElementsAre("0 end add 0", "6 use hit 0", "12 complete hit 0", "12 end hit 0"));
    EXPECT_EQ(jelly.current(), "flash");
    EXPECT_EQ(owned, 1);
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(HasSubstr("listener fault")));

    owner.destroy();
    // "flash" lasts 18 steps from step 12, so it completes at 30, within this run, and would raise
    // the count to 2 if the owner's listener were still called.
    world->runSteps(20);
    EXPECT_EQ(owned, 1);  // its owner is gone
    // The throwing listener has no owner and logged again when "flash" completed; that error is
    // expected and is dropped here.
    engine::log::takeErrors();
}

}  // namespace
