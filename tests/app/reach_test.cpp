// The developer tools strip through the real game: each of its buttons tapped under --developer on the level screen
// and on the map does its thing, and a player's game carries no way into any of the tools.
#include "app/driver.h"
#include "app/game_app.h"
#include "board_support.h"
#include "devtools/debug_manager.h"
#include "devtools/tools_strip.h"
#include "engine/core/log.h"
#include "engine/debug/console.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"
#include "settings/cd_key_panel.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

using test::ask;
using testing::HasSubstr;

class ReachTest : public testing::Test {
protected:
    void start(bool developer, const std::string& scene = {}) {
        data = test::writeLevel(test::TextLevel{.rows = {"BCDBC", "CDBCD", "ADBAD", "DBCDB", "BCDBC"}}, "reach");
        app::Options options = test::levelOptions(data);
        options.developer = developer;
        if (!scene.empty()) {
            options.level.reset();
            options.scene = scene;
        }
        driver.emplace(options);
        ask(*driver, "settle");
    }
    engine::World& world() { return driver->app().world(); }
    nlohmann::json panels() { return ask(*driver, "state")["panels"]; }
    std::string text(const std::string& path) {
        engine::Node* node = world().find(path);
        engine::Text* shown = node ? node->get<engine::Text>() : nullptr;
        return shown ? shown->text() : "<no text at " + path + ">";
    }
    // The readings count drawn frames, and the game draws only for a shot here: a few, spread over a second.
    void drawFrames() {
        const std::filesystem::path shot = data / "frame.png";
        for (int i = 0; i < 4; ++i) {
            ask(*driver, "shot " + shot.string());
            ask(*driver, "wait 0.25");
        }
        ask(*driver, "shot " + shot.string());
    }
    engine::Console& console() {
        engine::Node* root = world().find(devtools::ToolsStrip::consoleRoot);
        EXPECT_TRUE(root && root->get<engine::Console>()) << "the developer's log console is missing";
        return *root->get<engine::Console>();
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state")["errors"].dump();
        }
        driver.reset();
        std::filesystem::remove_all(data);
    }

    // The console, the gift-code panel and its console binding, which both screens' strips reach the same way.
    void consoleAndGiftCode(const std::string& strip) {
        ASSERT_FALSE(console().visible());
        ask(*driver, "tap " + strip + "/Console");
        EXPECT_TRUE(console().visible());
        ask(*driver, "key a");  // the console's own key still closes it
        EXPECT_FALSE(console().visible());
        // The window covers the strip that opened it: its own Close, pressed with the mouse, hides it.
        ask(*driver, "tap " + strip + "/Console");
        ASSERT_TRUE(console().visible());
        ask(*driver, "press 272 1226");
        ask(*driver, "release");
        ask(*driver, "wait 0.1");
        EXPECT_FALSE(console().visible());
        engine::Node* shield = world().find(std::string(devtools::ToolsStrip::consoleRoot) + "/Shield");
        EXPECT_FALSE(shield && shield->activeSelf()) << "the game beneath takes presses again";

        ask(*driver, "tap " + strip + "/GiftCode");
        ask(*driver, "wait 1");
        EXPECT_THAT(panels(), testing::Contains("CdKey"));
        ASSERT_TRUE(settings::CdKeyPanel::panel);
        EXPECT_TRUE(settings::CdKeyPanel::panel->consoleBound());
    }

    std::filesystem::path data;
    std::optional<app::Driver> driver;
};

TEST_F(ReachTest, TheLevelStripShowsTheConsoleRatesRecordingAndMessages) {
    start(true);
    const std::string strip = "LevelTools/Tools";

    // Frame rate: placed empty, filled once the first half second has passed, and removed by a second tap.
    ask(*driver, "tap " + strip + "/Fps");
    const std::string fps = "LevelTools/FrameRateSpot/FrameRate/Fps";
    const std::string meter = "LevelTools/FrameRateSpot/FrameRate/Meter";
    ASSERT_TRUE(world().find(fps)) << "the readings were not placed";
    EXPECT_EQ(text(fps), "");
    drawFrames();
    EXPECT_THAT(text(fps), testing::StartsWith("FPS - "));
    EXPECT_THAT(text(meter), testing::EndsWith(" fps"));
    ask(*driver, "tap " + strip + "/Fps");
    ask(*driver, "wait 0.1");
    EXPECT_EQ(world().find(fps), nullptr);

    // Recording: 24 pictures in a fresh folder below the save folder, and the strip says where.
    ask(*driver, "tap " + strip + "/Record");
    const std::filesystem::path folder = data / "save" / "Screenshots";
    EXPECT_THAT(text(strip + "/Status"), HasSubstr(folder.string()));
    ask(*driver, "wait 2");
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, 24);
    EXPECT_THAT(text(strip + "/Status"), HasSubstr("Recorded 24 frames into " + folder.string()));

    // Messages: the box with the log's latest lines; a second tap hides it.
    engine::log::info("a line for the message box");
    ask(*driver, "tap " + strip + "/Messages");
    ASSERT_TRUE(devtools::DebugManager::action);
    EXPECT_TRUE(devtools::DebugManager::action->shown());
    EXPECT_THAT(text("DebugMessages/ShowDebugMsgBg/Msg"), HasSubstr("a line for the message box"));
    ask(*driver, "tap " + strip + "/Messages");
    EXPECT_FALSE(devtools::DebugManager::action->shown());

    consoleAndGiftCode(strip);
}

TEST_F(ReachTest, TheMapCarriesTheSameStrip) {
    start(true, "LevelScene");
    ask(*driver, "tap MapTools/Tools/Fps");
    drawFrames();
    EXPECT_THAT(text("MapTools/FrameRateSpot/FrameRate/Fps"), testing::StartsWith("FPS - "));
    consoleAndGiftCode("MapTools/Tools");
}

TEST_F(ReachTest, APlayerMeetsNoneOfTheToolsOnTheLevelOrTheMap) {
    for (const std::string scene : {"", "LevelScene"}) {
        start(false, scene);
        SCOPED_TRACE(scene.empty() ? "level" : scene);
        EXPECT_EQ(world().find("LevelTools"), nullptr);
        EXPECT_EQ(world().find("MapTools"), nullptr);
        EXPECT_EQ(world().find(devtools::ToolsStrip::consoleRoot), nullptr);
        EXPECT_FALSE(devtools::DebugManager::action);
        int strips = 0;
        const std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
            strips += node.get<devtools::ToolsStrip>() != nullptr;
            for (const auto& child : node.children()) count(*child);
        };
        for (const auto& root : world().roots()) count(*root);
        EXPECT_EQ(strips, 0);
        // Nothing that a player can see or tap leads to a tool.
        const nlohmann::json shown = ask(*driver, "widgets");
        for (const nlohmann::json& widget : shown["widgets"]) {
            const std::string path = widget.value("path", "");
            EXPECT_THAT(path, testing::Not(HasSubstr("Tools/"))) << path;
        }
        driver.reset();
        std::filesystem::remove_all(data);
    }
}

}  // namespace
