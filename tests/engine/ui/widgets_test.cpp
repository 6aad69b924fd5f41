// Toggles and their groups, the slider, layouts and the canvas, driven as the player and the screen drive them.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;
using testing::ElementsAre;

class WidgetsTest : public test::UiTest {};

TEST_F(WidgetsTest, TogglesOfAGroupExcludeEachOther) {
    world.instantiate("Ui/Tabs");
    auto toggle = [this](const char* name) -> engine::Toggle& {
        return node(std::string("Screen/") + name).require<engine::Toggle>();
    };
    auto marks = [this] {
        std::string shown;
        for (const char* tab : {"A", "B", "C"})
            shown += node(std::string("Screen/Tabs/") + tab + "/Mark").activeSelf() ? "1" : "0";
        return shown;
    };
    // The data switches A and B on; the first keeps it.
    EXPECT_EQ(marks(), "100");
    EXPECT_EQ(node("Screen/Tabs").require<engine::ToggleGroup>().current(), &toggle("Tabs/A"));
    std::vector<std::string> heard;
    for (const char* tab : {"Tabs/A", "Tabs/B", "Tabs/C"})
        toggle(tab).onChange([&heard, tab](bool on) { heard.push_back(std::string(tab) + (on ? " on" : " off")); });

    // The layout put the tabs side by side: A at -200, B at 0, C at 200.
    tap({200, 300});
    EXPECT_EQ(marks(), "001");
    EXPECT_THAT(heard, ElementsAre("Tabs/A off", "Tabs/C on"));
    tap({200, 300});  // the one that is on stays on
    EXPECT_EQ(marks(), "001");
    toggle("Tabs/B").setOn(true);
    EXPECT_EQ(marks(), "010");

    // A toggle of its own goes on and off.
    engine::Node& tick = node("Screen/Sound/Tick/Mark");
    EXPECT_FALSE(tick.activeSelf());
    tap({0, -300});
    EXPECT_TRUE(toggle("Sound").on());
    EXPECT_TRUE(tick.activeSelf());
    tap({0, -300});
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(WidgetsTest, SliderFollowsThePressAndTheDrag) {
    world.instantiate("Ui/Volume");
    auto& slider = node("Screen/Volume").require<engine::Slider>();
    engine::Node& knob = node("Screen/Volume/Knob");
    auto& bar = node("Screen/Volume/Bar").require<engine::Image>();
    EXPECT_EQ(knob.screenPosition(), Vec2(0, 5));
    EXPECT_FLOAT_EQ(bar.fill(), 0.5f);
    std::vector<float> heard;
    slider.onChange([&heard](float value) { heard.push_back(value); });

    press({-100, 0});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    moveTo({100, 10});
    moveTo({300, 10});  // past the end
    release({300, 10});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(bar.fill(), 1);
    EXPECT_EQ(knob.screenPosition(), Vec2(200, 5));
    EXPECT_THAT(heard, ElementsAre(0.25f, 0.75f, 1.0f));
}

TEST_F(WidgetsTest, LayoutPlacesAGridAndFitsAroundIt) {
    engine::Node& canvas = world.createRoot("Screen");
    canvas.add<engine::Canvas>();
    engine::Node& grid = canvas.addChild("Grid");
    grid.setPivot({0, 1});  // fitting grows it right and down from its top left
    for (const Vec2 size : {Vec2{100, 50}, Vec2{60, 80}, Vec2{100, 100}, Vec2{40, 40}, Vec2{120, 30}}) {
        engine::Node& cell = grid.addChild("Cell");
        cell.setSize(size);
    }
    grid.child("Cell")->setPivot({0, 0});  // placed by its rectangle, whatever its pivot
    auto& layout = grid.add<engine::Layout>();
    layout.setColumns(3);
    layout.setSpacing({10, 20});
    layout.setFit(true);
    layout.arrange();
    // Columns 100, 120 and 100 wide; rows 100 and 40 tall.
    EXPECT_EQ(grid.size(), Vec2(100 + 10 + 120 + 10 + 100, 100 + 20 + 40));
    std::vector<Vec2> centres;
    for (const auto& cell : grid.children())
        centres.push_back(cell->screenPosition() + (Vec2(0.5f, 0.5f) - cell->pivot()) * cell->size());
    EXPECT_THAT(centres, ElementsAre(Vec2(50, -50), Vec2(170, -50), Vec2(290, -50), Vec2(50, -140), Vec2(170, -140)));
    // A switched-off child leaves no gap.
    grid.childAt(1).setActive(false);
    layout.arrange();
    EXPECT_EQ(grid.childAt(2).screenPosition(), Vec2(120 + 10 + 50, -50));
}

TEST_F(WidgetsTest, CanvasFillsTheScreenAndFollowsItsChanges) {
    engine::Node& canvas = world.createRoot("Screen");
    auto& fitted = canvas.add<engine::Canvas>();
    engine::Node& bar = canvas.addChild("TopBar");
    bar.setAnchor({0.5f, 1});
    bar.setPivot({0.5f, 1});
    struct Case {
        Vec2 pixels;
        engine::Canvas::Match match;
        Vec2 size;
        float scale;
    };
    const auto screen = engine::Canvas::Match::screen, width = engine::Canvas::Match::width;
    for (const Case& c : {Case{{720, 1280}, screen, {720, 1280}, 1}, Case{{1080, 1920}, screen, {720, 1280}, 1},
                          Case{{720, 1600}, width, {720, 1600}, 1}, Case{{1280, 1280}, screen, {1280, 1280}, 1},
                          Case{{1280, 1280}, width, {720, 720}, 1280.0f / 720}}) {
        world.setScreenPixels(c.pixels);
        fitted.setMatch(c.match);
        world.step();
        EXPECT_EQ(canvas.size(), c.size) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_FLOAT_EQ(canvas.scale().x, c.scale);
        // The bar hangs from the top edge of the screen.
        EXPECT_FLOAT_EQ(bar.screenPosition().y, world.screenDesignSize().y / 2);
        EXPECT_FLOAT_EQ(world.screenToPixel(bar.screenPosition()).y, 0);
    }
}

}  // namespace
