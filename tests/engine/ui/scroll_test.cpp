// The scroll view: drags that move it and not the button they start on, inertia, elastic edges, the wheel, the mask.
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;

class ScrollTest : public test::UiTest {
protected:
    ScrollTest() {
        world.instantiate("Ui/List");
        world.step();  // the view starts
        auto& item = node("Screen/View/Content/Item1").require<engine::Button>();
        item.onClick([this] { ++clicks; });
        item.onUp([this] { ++ups; });
    }
    /// The content's top edge in the view's design pixels; 200 when it rests at the top.
    float top() { return content().screenPosition().y; }
    engine::Node& content() { return node("Screen/View/Content"); }
    engine::ScrollView& view() { return node("Screen/View").require<engine::ScrollView>(); }

    int clicks = 0;
    int ups = 0;
};

TEST_F(ScrollTest, LayoutFitsTheContentAndTheMaskClipsRays) {
    EXPECT_EQ(content().size(), Vec2(400, 1200));
    EXPECT_FLOAT_EQ(top(), 200);
    EXPECT_EQ(engine::raycast({0, 100}), &node("Screen/View/Content/Item1"));
    // Item3 lies below the view, where the mask cuts it away.
    EXPECT_FLOAT_EQ(node("Screen/View/Content/Item3").screenPosition().y, -300);
    EXPECT_EQ(engine::raycast({0, -300}), nullptr);
}

TEST_F(ScrollTest, FlickScrollsOnAfterTheReleaseWithoutClickingAndSpringsBackAtTheEnd) {
    press({0, 100});  // on Item1
    EXPECT_TRUE(node("Screen/View/Content/Item1").require<engine::Button>().held());
    for (int i = 1; i <= 6; ++i) moveTo({0, 100 + 60.0f * i});
    EXPECT_EQ(engine::eventSystem().dragged(), &node("Screen/View"));
    // The view took the press over: the button was let go as the drag began, once.
    EXPECT_FALSE(node("Screen/View/Content/Item1").require<engine::Button>().held());
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(top(), 200 + 360, 1);  // follows the pointer exactly while in bounds
    release({0, 460});
    const float atRelease = top();
    world.step();
    EXPECT_GT(top(), atRelease + 10);  // inertia
    EXPECT_GT(view().velocity().y, 0);
    world.runFor(3);
    // Flung past the far end, it sprang back and rests exactly on it: the content's bottom on the view's.
    EXPECT_FLOAT_EQ(top(), 200 + 800);
    EXPECT_EQ(view().velocity(), Vec2(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(ScrollTest, PullPastTheTopGivesLessAndSpringsBack) {
    press({0, 100});
    for (int i = 1; i <= 4; ++i) moveTo({0, 100 - 50.0f * i});
    const float pulled = 200 - top();  // the content came down, leaving a gap above it
    EXPECT_GT(pulled, 20);
    EXPECT_LT(pulled, 120);  // the pointer went 200
    release({0, -100});
    world.runFor(1);
    EXPECT_FLOAT_EQ(top(), 200);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, SmallMovesStillClickAndSidewaysDragsAreRefused) {
    press({0, 100});
    moveTo({4, 106});  // within the drag threshold
    release({4, 106});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(top(), 200);
    press({0, 100});
    moveTo({80, 100});  // across: a vertical view does not take it, so the button may still click
    release({0, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(top(), 200);
    press({0, 100});
    moveTo({0, 160});
    moveTo({0, 100});  // a drag that comes back is still a drag, released on the button it began on
    release({0, 100});
    EXPECT_EQ(clicks, 2);
    world.runFor(1);  // it was moving down as it was let go, so it springs back from past the top
    EXPECT_FLOAT_EQ(top(), 200);
}

TEST_F(ScrollTest, WheelScrollsWithinTheEdges) {
    wheel({0, 0}, -2);  // towards the player: show what lies below
    EXPECT_FLOAT_EQ(top(), 200 + 120);
    wheel({0, 0}, 5);
    EXPECT_FLOAT_EQ(top(), 200);
    wheel({0, 0}, -100);
    EXPECT_FLOAT_EQ(top(), 1000);
    EXPECT_FLOAT_EQ(view().normalizedPosition().y, 0);
    wheel({0, 500}, 3);  // not over the view
    EXPECT_FLOAT_EQ(top(), 1000);
    view().setNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(top(), 600);
}

}  // namespace
