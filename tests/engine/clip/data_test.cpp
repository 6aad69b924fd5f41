/*
 * Checks how faults in clip data come to light. Data that is wrong in itself makes configure throw
 * a DataError whose text leads from the file and object down to the faulty entry, whether the data
 * is handed over directly or comes with a template. A node path depends on the tree, so it cannot
 * be settled that early: it is logged when the animator wakes, and the clip can still be played.
 */
#include "clip/clip_fixture.h"
#include "engine/core/error.h"
#include "engine/scene/fields.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Animator;
using testing::HasSubstr;

using ClipData = test::ClipTest;

TEST_F(ClipData, EveryFaultIsReportedAtLoadWithItsPlace) {
    struct Case {
        const char* json;
        const char* place;
        const char* message;
    };
    // Each row breaks one rule and gives the place and wording its message must hold. Indexes
    // count from zero: in [[0.5, 1], [0.2, 2]] the second key goes back in time, so the place is
    // x[1]. Order matters between parts too: "shine" fails because its parent "body" is listed
    // after it.
    const Case cases[] = {
        {R"({"parts": [{"name": "body"}], "clips": {"a": {"keys": {"bodyy": {"x": [[0, 1]]}}}}})", "clips.a.keys",
         "unknown part \"bodyy\""},
        {R"({"parts": [{"name": "body"}], "clips": {"a": {"keys": {"body": {"wobble": [[0, 1]]}}}}})",
         "keys.body.wobble", "unknown channel \"wobble\""},
        {R"({"parts": [{"name": "body", "picture": "fx/basic/nope"}]})", "parts[0]",
         "no picture named \"fx/basic/nope\""},
        {R"({"parts": [{"name": "body"}], "clips": {"a": {"keys": {"body": {"picture": [[0, "fx/none"]]}}}}})",
         "body.picture[0]", "no picture named \"fx/none\""},
        {R"({"clips": {"a": {"keys": {"/Bar": {"picture": [[0, "fx/basic/spark"]]}}}}})", "keys./Bar.picture",
         "a node has no picture"},
        {R"({"parts": [{"name": "shine", "parent": "body"}, {"name": "body"}]})", "parts[0]",
         "no earlier part \"body\""},
        {R"({"parts": [{"name": "body"}], "skins": {"s": {"bodi": "fx/basic/spark"}}})", "skins.s",
         "unknown part \"bodi\""},
        {R"({"clips": {"a": {"length": 1, "next": "b"}}})", "clips.a", "names no clip \"b\""},
        {R"({"clips": {"a": {"length": 1}}, "play": "b"})", "Animator", "\"play\" names no clip"},
        {R"({"clips": {"a": {"keys": {"/": {"x": [[0.5, 1], [0.2, 2]]}}}}})", "x[1]", "in time order"},
        {R"({"clips": {"a": {"length": 0.1, "keys": {"/": {"x": [[0.5, 1]]}}}}})", "clips.a", "past the clip's"},
        {R"({"clips": {"a": {"loop": true}}})", "clips.a", "looping clip needs a \"length\""},
        {R"({"clips": {"a": {"keys": {"/": {"pos": [[0, 3]]}}}}})", "pos[0]", "[x, y]"},
        {R"({"clips": {"a": {"keys": {"/": {"color": [[0, "red"]]}}}}})", "color[0]", "red"},
        {R"({"clips": {"a": {"keys": {"/": {"active": [[0, 1]]}}}}})", "active[0]", "true or false"},
        {R"({"clips": {"a": {"length": 1, "events": [[0.5, "end"]]}}})", "events[0]", "raised by the animator"},
        {R"({"clips": {"a": {"lenght": 1}}})", "clips.a", "unknown field \"lenght\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto json = nlohmann::ordered_json::parse(c.json);
        const engine::Fields fields(&json, "Templates/Clip/Case.json: Jelly.Animator");
        // A fresh animator on no node, so nothing carries over from the last row and configure
        // alone must find the fault.
        Animator animator;
        try {
            animator.configure(fields);
            // Reached only when configure took the bad data; the failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Templates/Clip/Case.json: Jelly.Animator"));
            EXPECT_THAT(error.what(), HasSubstr(c.place));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(ClipData, ALoadedTemplateNamesItsFileAndObject) {
    try {
        world->instantiate("Clip/BadEase");
        ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Templates/Clip/BadEase.json: Broken.Animator.clips.wobble.keys.body.x[1]"));
        EXPECT_THAT(error.what(), HasSubstr("outWobble"));
    }
}

TEST_F(ClipData, ANodeThatIsNotBelowTheAnimatorIsReportedWhenItWakes) {
    const auto json = nlohmann::ordered_json::parse(R"({"clips": {"a": {"keys": {"/Gone": {"x": [[0, 1]]}}}}})");
    auto root = std::make_unique<engine::Node>("Lonely");
    Animator& animator = root->add<Animator>();
    animator.configure(engine::Fields(&json, "Lonely.Animator"));
    // configure let "/Gone" through; the lookup comes when the root wakes here, and it logs one
    // error instead of throwing. Taking the errors also empties the list, so the check after play
    // sees new ones only.
    world->adoptRoot(std::move(root));
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(HasSubstr("\"/Gone\", which is not below it")));
    animator.play("a");
    world->runSteps(2);  // the missing node is skipped, not a fault
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

}  // namespace
