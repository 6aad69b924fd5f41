// The shared animations that need no board or map: the reward display, and the booster overlay's entrance.
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "ui/base_ui_animation.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace ui::test {
namespace {

using engine::Vec2;

// Gives the tests the shared animation object and a view of the reward icons now on the canvas.
class AnimationTest : public UiTest {
protected:
    BaseUIAnimation& animation() { return BaseUIAnimation::instance(); }
    std::vector<engine::Node*> icons() const {
        std::vector<engine::Node*> found;
        // Looks at direct children of the canvas only, and leaves out icons already marked for
        // destruction though still in the tree.
        for (const auto& child : world.find("Canvas")->children())
            if (child->name() == "AwardIcon" && !child->destroying()) found.push_back(child.get());
        return found;
    }
};

TEST_F(AnimationTest, TheRewardDisplayShowsUpToSixOneAfterAnother) {
    animation().ShowProp({1, 2, 3}, {5, 1, 10});
    world.runSteps(5);
    EXPECT_TRUE(icons().empty());
    // Seven steps in all, about 0.117 s, so the first icon is due and the second is not.
    world.runSteps(2);  // 0.1 s
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(icons()[0]->position(), Vec2(-250, 150));
    // The item id picks the picture and the count at the same index gives the label: id 1 with
    // count 5 shows item1 and "+5".
    EXPECT_EQ(icons()[0]->require<engine::Image>().picture(), world.resources().findPicture("items/items/item1"));
    EXPECT_EQ(icons()[0]->size(), Vec2(284, 200));
    EXPECT_EQ(icons()[0]->at("num").require<engine::Text>().text(), "+5");
    EXPECT_NE(world.find("Canvas/AwardMask"), nullptr);
    run(0.4);
    EXPECT_EQ(icons().size(), 2u);
    run(0.5);
    // About 1.02 s have passed, and all three icons are on the canvas together because each stays
    // longer than the gap between arrivals.
    ASSERT_EQ(icons().size(), 3u);
    EXPECT_EQ(icons()[2]->position(), Vec2(250, 150.5f));
    EXPECT_EQ(icons()[2]->at("num").require<engine::Text>().text(), "+10");
    // Each pops, fades and goes 2.4 s after it came.
    run(2.4);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(world.find("Canvas/AwardMask"), nullptr);
    EXPECT_EQ(world.find("Canvas/AwardLight"), nullptr);
}

TEST_F(AnimationTest, TheRewardDisplayShowsNothingForSevenItemsOrUnevenLists) {
    animation().ShowProp({1, 2, 3, 4, 1, 2, 3}, {1, 1, 1, 1, 1, 1, 1});
    animation().ShowProp({}, {});
    run(3);
    EXPECT_TRUE(icons().empty());
    // Neither the seven items nor the empty lists bring an icon, even after three seconds.
    EXPECT_EQ(world.find("Canvas")->childCount(), 1u);  // the mask alone

    animation().ShowProp({1, 2}, {1});
    // Lists of different lengths are reported in the log and show nothing. Taking the line here
    // also removes it from the log.
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(testing::HasSubstr("2 reward items with 1 counts")));
    run(1);
    EXPECT_TRUE(icons().empty());
}

TEST_F(AnimationTest, ABoosterOverlayComesInFromSmallAndFromNothing) {
    engine::Node& canvas = *world.find("Canvas");
    engine::Node& booster = canvas.addChild("Booster");
    engine::Node& button = canvas.addChild("Button");
    engine::Node& background = canvas.addChild("Background");
    animation().OpenSkillIcon(&booster, &button);
    animation().OpenSkillblackBackgroundTop(&background);
    // Read before any step, so the calls themselves must set the small scale and the zero alpha;
    // otherwise the overlay could appear at full size first.
    EXPECT_LT(booster.scale().x, 0.2f);
    EXPECT_LT(button.scale().x, 0.2f);
    EXPECT_EQ(background.alpha(), 0);
    run(0.3);
    EXPECT_LT(button.scale().x, 0.2f) << "the button waits 0.4 s";
    run(0.65);
    // At 0.95 s both entrances are over, the button's wait included, and the values must be
    // exactly 1.
    EXPECT_EQ(booster.scale(), Vec2(1, 1));
    EXPECT_EQ(button.scale(), Vec2(1, 1));
    EXPECT_EQ(background.alpha(), 1);
}

}  // namespace
}  // namespace ui::test
