// The dropdown as the player uses it: tap to open, tap a row to choose, tap outside to close, the wheel to scroll.
#include "engine/ui/dropdown.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;
using testing::ElementsAre;

class DropdownTest : public test::UiTest {
protected:
    DropdownTest() {
        engine::registerTextComponents();
        world.instantiate("Ui/Dropdown");
        box = &node("Screen/Layer").require<engine::Dropdown>();
        box->onChange([this](const std::string& value) { heard.push_back(value); });
    }
    std::string caption() { return node("Screen/Layer/Label").require<engine::Text>().text(); }
    // The box is 60 high at y 300; the list hangs below it, a row of 60 each from y 270 down.
    static Vec2 row(int index) { return {0, 270 - 30 - 60.0f * float(index)}; }

    engine::Dropdown* box = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DropdownTest, ChoosesByTapsAndClosesOnAChoiceOrOutside) {
    EXPECT_EQ(box->value(), "雪糕");
    EXPECT_EQ(caption(), "Ice cream");
    EXPECT_FALSE(box->open());
    EXPECT_EQ(node("Screen/Layer/List/View/Content/Option6/Label").require<engine::Text>().text(), "传送带");

    tap({0, 300});
    ASSERT_TRUE(box->open());
    tap(row(2));
    EXPECT_FALSE(box->open());
    EXPECT_EQ(box->value(), "障碍");
    EXPECT_EQ(caption(), "Obstacles");

    // A tap outside closes the list, chooses nothing and does not reach the button behind.
    int behind = 0;
    node("Screen/Behind").require<engine::Button>().onClick([&behind] { ++behind; });
    tap({0, 300});
    ASSERT_TRUE(box->open());
    tap({0, -400});
    EXPECT_FALSE(box->open());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(box->value(), "障碍");
    tap({0, -400});  // closed, the button hears it again
    EXPECT_EQ(behind, 1);

    // Code sets a value; an unknown one is refused and changes nothing.
    EXPECT_TRUE(box->setValue("地形"));
    EXPECT_FALSE(box->setValue("nothing"));
    EXPECT_EQ(box->value(), "地形");
    EXPECT_EQ(caption(), "Ground");
    EXPECT_THAT(heard, ElementsAre("障碍", "地形"));
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(DropdownTest, TheWheelScrollsALongListToItsLastRows) {
    tap({0, 300});
    auto& view = node("Screen/Layer/List/View").require<engine::ScrollView>();
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);
    wheel(row(2), -5);
    world.runSteps(30);
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0);
    // The bottom row of the view is now the last option.
    tap(row(4));
    EXPECT_EQ(box->value(), "传送带");
    EXPECT_EQ(caption(), "传送带");  // no caption given: the value shows
}

TEST_F(DropdownTest, NewOptionsKeepTheChosenValueWhenTheyHaveIt) {
    box->setOptions({{"链", "Chains"}, {"雪糕", "Ice"}});
    EXPECT_EQ(box->value(), "雪糕");
    EXPECT_EQ(caption(), "Ice");
    box->setOptions({{"门", "Doors"}});
    EXPECT_EQ(box->value(), "门");
    world.step();
    EXPECT_EQ(node("Screen/Layer/List/View/Content").childCount(), 1u);
}

}  // namespace
