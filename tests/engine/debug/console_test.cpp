// The log console, the frame-rate readings and the immediate-mode button, driven by the log, a moved clock and real
// pointer events in drawn frames.
#include "engine/debug/console.h"
#include "engine/core/log.h"
#include "engine/debug/components.h"
#include "engine/debug/fps.h"
#include "engine/debug/fps_meter.h"
#include "engine/debug/frame_clock.h"
#include "engine/debug/gui_system.h"
#include "engine/debug/test_case.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::ElementsAre;

class DebugTest : public ::testing::Test {
protected:
    DebugTest()
        : world({.screenPixels = {720, 1280},
                 .seed = 1,
                 .resources = std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{},
                                                                  std::filesystem::path(TEST_DATA_DIR))}) {
        engine::registerUiComponents();
        engine::registerTextComponents();
        engine::registerDebugComponents();
        world.addSystem<engine::EventSystem>();
        engine::log::setPrinted(false);
        engine::log::takeErrors();
    }
    ~DebugTest() override {
        engine::frame_clock::use({});
        engine::log::setPrinted(true);
    }

    engine::Console& console() {
        engine::Node& root = world.createRoot("Debug");
        return root.add<engine::Console>();
    }
    std::vector<std::string> messages(const std::vector<engine::Console::Entry>& entries) {
        std::vector<std::string> out;
        out.reserve(entries.size());
        for (const auto& entry : entries) out.push_back(entry.message);
        return out;
    }
    /// One step drawn, as the host draws a frame.
    void drawnStep() {
        world.step();
        list.clear();
        world.collectDrawing(list);
    }

    engine::World world;
    engine::DrawList list;
};

TEST_F(DebugTest, ConsoleHearsTheLogAndKeepsTheNewestWhenRestricted) {
    engine::Console& log = console();
    log.restrictLogCount(true, 1000);
    engine::log::info("first");
    engine::log::error("broken {}", 2);
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[1].message, "broken 2");
    EXPECT_EQ(log.entries()[1].kind, engine::Console::Kind::error);
    EXPECT_EQ(engine::Console::colourOf(log.entries()[1].kind), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(engine::Console::colourOf(log.entries()[0].kind), engine::Color::white());

    // From another thread as well, up to the 1,001st line, which pushes out the first.
    std::thread other([] {
        for (int i = 3; i <= 1001; ++i) engine::log::info("line {}", i);
    });
    other.join();
    const auto kept = log.entries();
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front().message, "broken 2");
    EXPECT_EQ(kept.back().message, "line 1001");

    // Unrestricted it keeps them all; switched off it hears nothing more.
    log.restrictLogCount(false, 1000);
    engine::log::info("line 1002");
    EXPECT_EQ(log.entries().size(), 1001u);
    log.setEnabled(false);
    engine::log::info("unheard");
    EXPECT_EQ(log.entries().back().message, "line 1002");
    engine::log::takeErrors();
}

TEST_F(DebugTest, CollapseHidesRepeatsAndClearEmpties) {
    engine::Console& log = console();
    for (const char* line : {"a", "a", "b", "a", "a", "a", "c"})
        log.handleLog(line, "", engine::Console::Kind::warning);
    EXPECT_EQ(messages(log.shownEntries()).size(), 7u);
    log.setCollapse(true);
    EXPECT_THAT(messages(log.shownEntries()), ElementsAre("a", "b", "a", "c"));
    EXPECT_EQ(log.entries().size(), 7u);  // collapsing only hides
    log.clear();
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(log.shownEntries().empty());
}

TEST_F(DebugTest, TheKeyOpensTheWindowWhichDrawsOnlyInDrawnFrames) {
    engine::Console& log = console();
    log.handleLog("hello", "", engine::Console::Kind::log);
    world.runSteps(3);
    EXPECT_FALSE(log.visible());
    world.input().queue({.kind = engine::InputEvent::Kind::key, .value = "a"});
    world.runSteps(3);
    ASSERT_TRUE(log.visible());
    // Undrawn steps build nothing of the interface, not even its font.
    EXPECT_FALSE(world.system<engine::GuiSystem>().fontMade());

    drawnStep();
    EXPECT_TRUE(world.system<engine::GuiSystem>().fontMade());
    EXPECT_GT(list.triangleCount(), 20u);
    for (const auto& batch : list.batches()) EXPECT_EQ(batch.order, engine::GuiSystem::drawOrder);
    // The window fills the screen within the margin of 20 pixels.
    const engine::Rect rect = log.windowRect();
    EXPECT_FLOAT_EQ(rect.min.x, 20);
    EXPECT_FLOAT_EQ(rect.max.y, 1260);

    world.input().queue({.kind = engine::InputEvent::Kind::key, .value = "a"});
    drawnStep();
    EXPECT_FALSE(log.visible());
    drawnStep();
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(DebugTest, TheTestButtonClicksByThePointer) {
    engine::Node& root = world.createRoot("Script");
    auto& script = root.add<engine::TestCase>();
    drawnStep();
    EXPECT_THAT(engine::log::errors(), testing::IsEmpty());
    auto pointer = [this](engine::InputEvent::Kind kind, engine::Vec2 pixel) {
        world.input().queue({.kind = kind, .pixel = pixel});
        drawnStep();
    };
    pointer(engine::InputEvent::Kind::move, {400, 150});
    pointer(engine::InputEvent::Kind::press, {400, 150});
    pointer(engine::InputEvent::Kind::release, {400, 150});
    drawnStep();
    EXPECT_EQ(script.presses(), 1);
    // A press and release between two drawn frames still clicks once; one outside the button never does.
    world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = {300, 120}});
    world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = {300, 120}});
    world.runSteps(3);
    for (int i = 0; i < 3; ++i) drawnStep();
    EXPECT_EQ(script.presses(), 2);
    pointer(engine::InputEvent::Kind::press, {100, 600});
    pointer(engine::InputEvent::Kind::release, {100, 600});
    EXPECT_EQ(script.presses(), 2);
}

TEST_F(DebugTest, FrameRatesFollowAMovedClock) {
    double now = 100;
    engine::frame_clock::use([&now] { return now; });
    engine::Node& root = world.createRoot("Rates");
    engine::Node& fps = root.addChild("Fps");
    fps.add<engine::Text>();
    fps.add<engine::Fps>();
    engine::Node& meter = root.addChild("Meter");
    meter.add<engine::Text>();
    meter.add<engine::FpsMeter>();
    // Thirty frames of a fortieth of a second: 40 frames a second for both.
    for (int frame = 0; frame <= 30; ++frame) {
        drawnStep();
        now += 0.025;
    }
    EXPECT_EQ(fps.require<engine::Text>().text(), "FPS - 40.00");
    EXPECT_EQ(meter.require<engine::Text>().text(), "40 fps");
    // At half speed the first counts half the rate; the second counts real frames. The last reading of each comes
    // from frames of the new speed alone.
    world.time().setScale(0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        now += 0.02;
        drawnStep();
    }
    EXPECT_EQ(fps.require<engine::Text>().text(), "FPS - 25.00");
    EXPECT_EQ(meter.require<engine::Text>().text(), "50 fps");

    // Without a text of its own the first says so and stops.
    engine::Node& bare = root.addChild("Bare");
    auto& lone = bare.add<engine::Fps>();
    world.step();
    EXPECT_FALSE(lone.enabled());
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre("FramesPerSecond needs a GUIText component!"));
}

TEST_F(DebugTest, TheClearButtonEmptiesTheConsoleByThePointer) {
    engine::Console& log = console();
    log.handleLog("hello", "", engine::Console::Kind::log);
    log.setVisible(true);
    drawnStep();
    // The button sits at the bottom left of the window that fills the screen within its margin.
    world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = {60, 1226}});
    drawnStep();
    world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = {60, 1226}});
    drawnStep();
    drawnStep();
    EXPECT_TRUE(log.entries().empty());
}
}  // namespace
