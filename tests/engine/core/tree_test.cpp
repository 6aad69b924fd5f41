// Creation, lifetime and scene loading: the order of hooks and what outlives what.
#include "core/world_fixture.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"

#include <gmock/gmock.h>

namespace {

using test::journal;
using test::Probe;
using testing::ElementsAre;
using testing::HasSubstr;

class TreeTest : public test::WorldTest {};

TEST_F(TreeTest, InstantiatingWakesTheWholeTreeBeforeReturning) {
    engine::Node& made = world.instantiate("Core/Probe");
    // Parents come before children, and a component is enabled right after it wakes; start is left
    // for the next step.
    EXPECT_THAT(journal(), ElementsAre("awake outer", "enable outer", "awake inner", "enable inner"));
    EXPECT_EQ(made.position(), engine::Vec2(10, 20));
    journal().clear();
    world.step();
    // Both starts come before the first update, so no probe is updated while the other has yet to
    // start.
    EXPECT_THAT(journal(), ElementsAre("start outer", "start inner", "update outer", "update inner"));
}

TEST_F(TreeTest, SceneWakesEverythingInFileOrderBeforeAnyStart) {
    world.loadSceneNow("CoreOrder");
    EXPECT_THAT(journal(), ElementsAre("awake a", "enable a", "awake b", "enable b", "awake c", "enable c"));
    journal().clear();
    world.step();
    EXPECT_THAT(journal(), ElementsAre("start a", "start b", "start c", "update a", "update b", "update c"));
}

TEST_F(TreeTest, InactiveNodesWakeWhenSwitchedOn) {
    engine::Node& made = world.instantiate("Core/Probe");
    made.at("Inner").setActive(false);
    journal().clear();
    engine::Node& late = made.addChild("Late");
    // Switched off before the probe is added, so the label is in place by the time awake writes
    // it.
    late.setActive(false);
    late.add<Probe>().label = "late";
    EXPECT_TRUE(journal().empty());
    late.setActive(true);
    EXPECT_THAT(journal(), ElementsAre("awake late", "enable late"));
}

// Asks for another scene once, then notes which scene is current. The note is rewritten in each
// update, so it shows the moment of asking only while a single step has run.
class SceneSwitcher : public engine::Component {
public:
    void update() override {
        if (!asked) engine::world().loadScene("CoreOther");
        asked = true;
        stillHere = engine::world().sceneName();
    }
    bool asked = false;
    std::string stillHere;
};

TEST_F(TreeTest, SceneLoadAskedForInACallbackHappensBeforeTheNextStep) {
    world.loadSceneNow("CoreOrder");
    engine::Node& kept = world.createRoot("Kept");
    // The switcher must survive the load it asks for, or the reference to it below would dangle.
    kept.keepAcrossLoads();
    auto& switcher = kept.add<SceneSwitcher>();
    engine::Ref<engine::Node> first(world.find("First"));
    world.step();
    EXPECT_EQ(switcher.stillHere, "CoreOrder");  // not inside the call
    EXPECT_EQ(world.sceneName(), "CoreOther");   // but before the next step
    EXPECT_FALSE(first);
    EXPECT_NE(world.find("Other"), nullptr);
    EXPECT_NE(world.find("Kept"), nullptr);
}

TEST_F(TreeTest, RefReadsNullOnceItsObjectIsGone) {
    engine::Node& made = world.instantiate("Core/Probe");
    engine::Ref<engine::Node> node(made);
    engine::Ref<Probe> inner(made.at("Inner").get<Probe>());
    made.destroy();
    EXPECT_TRUE(node);  // destruction waits for the end of the step
    world.step();
    EXPECT_FALSE(node);
    EXPECT_FALSE(inner);
    // Going through an empty Ref throws instead of reaching for the lost object.
    EXPECT_THROW(inner->label.size(), engine::Error);
    EXPECT_EQ(world.find("Probe"), nullptr);
}

TEST_F(TreeTest, DestroyingDisablesThenDestroysEveryComponentBelow) {
    engine::Node& made = world.instantiate("Core/Probe");
    world.step();
    journal().clear();
    made.destroy();
    world.step();
    // The step still runs its updates before the destruction. Disabling goes from the parent down,
    // destroying from the child up, so the outer probe outlasts the inner one.
    EXPECT_THAT(journal(), ElementsAre("update outer", "update inner", "disable outer", "disable inner",
                                       "destroy inner", "destroy outer"));
}

TEST_F(TreeTest, TemplatesMergeUseAndSetByPath) {
    engine::Node& quit = world.instantiate("Core/Quit");
    EXPECT_EQ(quit.name(), "Quit");
    EXPECT_EQ(quit.position(), engine::Vec2(0, -240));
    EXPECT_EQ(quit.size(), engine::Vec2(320, 104));
    ASSERT_NE(quit.find("QuitText"), nullptr);
    EXPECT_EQ(quit.at("QuitText").position(), engine::Vec2(5, 6));
    ASSERT_EQ(quit.childCount(), 2u);
    EXPECT_EQ(quit.childAt(1).name(), "Icon");
}

TEST_F(TreeTest, BadDataNamesTheFileAndTheObject) {
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case c : {Case{"Core/BadField", "Templates/Core/BadField.json: Root/Broken.Probe"},
                         Case{"Core/UnknownComponent", "Root/Odd: no component named Wobbler"},
                         Case{"Core/Loop", "uses itself"}, Case{"Core/Missing", "no template Core/Missing"}}) {
        try {
            world.instantiate(c.name);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(TreeTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    engine::Node& a = world.createRoot("A");
    a.setPosition({1, 2});
    engine::Node& b = world.createRoot("B");
    b.setPosition({-3, 0.5f});
    b.setScale(2);
    engine::Node& moving = a.addChild("Moving");
    moving.setPosition({1, 1});
    // The world position is (1, 2) + (1, 1) = (2, 3). To keep it under b, at (-3, 0.5) with scale
    // 2, the local position becomes ((2 + 3) / 2, (3 - 0.5) / 2) = (2.5, 1.25).
    moving.setParent(b, true);
    EXPECT_NEAR(moving.worldPosition().x, 2, 1e-4);
    EXPECT_NEAR(moving.worldPosition().y, 3, 1e-4);
    // Without the flag the local x of 2.5 stays and the world x moves to 1 + 2.5 = 3.5.
    moving.setParent(a, false);
    EXPECT_NEAR(moving.position().x, 2.5f, 1e-4);  // the local layout was kept
}

TEST_F(TreeTest, CameraMapsWorldUnitsToTheScreen) {
    // The default camera shows 12.8 world units from top to bottom of a 720 x 1280 screen.
    EXPECT_NEAR(world.worldToScreen({1, 1}).x, 100, 1e-3);
    // 1280 / 12.8 gives 100 pixels a unit, counted from the middle of the screen, so moving the
    // camera to x = 1 brings the point to 0.
    world.camera().position = {1, 0};
    EXPECT_NEAR(world.worldToScreen({1, 1}).x, 0, 1e-3);
    // Pixel rows count from the top edge: 6.4 is half of 12.8, the upper border, hence row 0.
    const engine::Vec2 pixel = world.screenToPixel(world.worldToScreen({0, 6.4f}));
    EXPECT_NEAR(pixel.y, 0, 1e-3);
}

}  // namespace

namespace {

TEST_F(TreeTest, AsynchronousLoadWaitsAtNinetyPercentUntilLetIn) {
    world.loadSceneNow("CoreOrder");
    engine::Node& kept = world.createRoot("Kept");
    kept.keepAcrossLoads();
    auto load = world.loadSceneAsync("CoreOther");
    // Said before the first step, so that the load has no chance to enter the scene by itself.
    load->allowActivation(false);
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        world.step();
        EXPECT_GE(load->progress(), last);  // it never goes down
        last = load->progress();
    }
    // Ten steps are enough to load, so progress rests at 0.9 and the old scene stays until
    // activation is allowed.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(world.sceneName(), "CoreOrder");
    load->allowActivation();
    world.step();
    EXPECT_TRUE(load->done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(world.sceneName(), "CoreOther");
    EXPECT_NE(world.find("Kept"), nullptr);
    EXPECT_EQ(world.find("First"), nullptr);
}

}  // namespace

namespace {

// The step calls only the components that have an update, and finds them wherever the tree moves them.
TEST_F(TreeTest, UpdatesFollowComponentsAsTheTreeChanges) {
    engine::Node& a = world.createRoot("A");
    engine::Node& b = world.createRoot("B");
    engine::Node& leaf = a.addChild("Leaf");
    leaf.add<Probe>().label = "leaf";
    world.step();
    // Runs one step, returns its update lines only and empties the journal, so that each call
    // stands for a single step.
    const auto updates = [&] {
        world.step();
        std::vector<std::string> seen;
        for (const std::string& line : journal())
            if (line.rfind("update", 0) == 0) seen.push_back(line);
        journal().clear();
        return seen;
    };
    journal().clear();
    EXPECT_EQ(updates(), std::vector<std::string>{"update leaf"});
    leaf.setParent(b);
    EXPECT_EQ(updates(), std::vector<std::string>{"update leaf"});
    b.setActive(false);
    EXPECT_EQ(updates(), std::vector<std::string>());
    b.setActive(true);
    engine::Node& late = a.addChild("Late");
    late.add<Probe>().label = "late";
    // Tree order, not order of creation: late hangs below a, which comes before b, the parent of
    // leaf.
    EXPECT_EQ(updates(), (std::vector<std::string>{"update late", "update leaf"}));
    leaf.destroy();
    // destroy takes effect at the end of this step, in which leaf may still update, so its lines
    // are thrown away before the check.
    world.step();
    journal().clear();
    EXPECT_EQ(updates(), std::vector<std::string>{"update late"});
}

}  // namespace
