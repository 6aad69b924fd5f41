// The developer tools through the real game: the in-level test panel pressed with real taps, the remote switch
// against a web server on this machine, the transparent recorder's files, the developer downloads' folder rule,
// and a player's game, which holds none of the tools.
#include "app/driver.h"
#include "app/game_app.h"
#include "board_support.h"
#include "devtools/cdkey_level.h"
#include "devtools/debug_key.h"
#include "devtools/developer_download.h"
#include "devtools/screenshot_recorder.h"
#include "devtools/transparent_frame.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/main_scene.h"
#include "platform/http.h"
#include "settings/cd_key_panel.h"
#include "ui/ui.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <thread>

namespace {

using foundation::DataManager;
using test::ask;

class DevtoolsTest : public testing::Test {
protected:
    void start(bool developer) {
        data = test::writeLevel(test::TextLevel{.rows = {"BCDBC", "CDBCD", "ADBAD", "DBCDB", "BCDBC"}}, "devtools");
        app::Options options = test::levelOptions(data);
        options.developer = developer;
        driver.emplace(options);
        ask(*driver, "settle");
    }
    engine::World& world() { return driver->app().world(); }
    nlohmann::json panels() { return ask(*driver, "state")["panels"]; }
    int saved(const std::string& key) {
        const nlohmann::json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed());
        }
        driver.reset();
        std::filesystem::remove_all(data);
    }

    std::filesystem::path data;
    std::optional<app::Driver> driver;
};

TEST_F(DevtoolsTest, VictoryAtZeroStarsRecordsTheLevelAndStartsTheWinScreen) {
    start(true);
    ASSERT_EQ(saved("DB_iNowPassLevelID"), 0);
    ask(*driver, "tap LevelTools/CDKeyLevel/Victory");
    EXPECT_EQ(saved("DB_iNowPassLevelID"), 1) << "the level was not recorded as passed";
    EXPECT_FALSE(world().find("LevelTools/CDKeyLevel")->activeSelf()) << "the test panel stays over the win";
    // The win screen's start: its own sequence takes the board away.
    ask(*driver, "wait 3");
    EXPECT_FALSE(world().find("LevelTools/CDKeyLevel")->activeSelf());
}

TEST_F(DevtoolsTest, FailureOpensLoseAndTheNextButtonStopsAtTheLastLevel) {
    start(true);
    ask(*driver, "tap LevelTools/CDKeyLevel/Failure");
    ask(*driver, "wait 1");
    EXPECT_EQ(panels(), nlohmann::json::array({"Lose"}));

    engine::Node& panel = *world().find("LevelTools/CDKeyLevel");
    const auto nextShownAt = [&](int level) {
        DataManager::iSelectNowLv = level;
        panel.setActive(false);
        panel.setActive(true);
        return panel.child("NextLevel")->activeSelf();
    };
    EXPECT_TRUE(nextShownAt(799));
    EXPECT_FALSE(nextShownAt(DataManager::iLevelMax));
    DataManager::iSelectNowLv = 1;
}

TEST_F(DevtoolsTest, APlayersGameHoldsNoneOfTheTools) {
    start(false);
    EXPECT_EQ(world().find("LevelTools"), nullptr);
    EXPECT_TRUE(world().find("DeveloperTools")) << "the level scene lost its holder";
    ask(*driver, "settle");
    driver.reset();

    // The title scene's developer buttons are hidden for a player and shown for a developer.
    for (const bool developer : {false, true}) {
        app::Options options = test::levelOptions(data);
        options.level.reset();
        options.scene = "MainScene";
        options.developer = developer;
        app::Driver title(options);
        // The title goes on by itself a moment after it starts: look while it stands.
        for (int i = 0; i < 600 && !foundation::MainScene::action; ++i) ask(title, "wait 0.02");
        ASSERT_TRUE(foundation::MainScene::action) << "the title scene never opened";
        ask(title, "wait 0.02");  // past its start
        engine::Node* buttons = foundation::MainScene::action->node().find("Buttons");
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->activeInHierarchy(), developer);
        EXPECT_TRUE(buttons->child("LevelEditor") && buttons->child("Settings"));
    }
}

TEST_F(DevtoolsTest, TheRecorderWritesTransparentNumberedFramesIntoAFreshFolder) {
    start(true);
    const auto save = data / "save";
    std::filesystem::create_directories(save / "Screenshots");  // an earlier run's
    auto& node = world().createRoot("Recorder");
    auto& recorder = node.add<devtools::TransparentBackgroundScreenshotRecorder>();
    EXPECT_EQ(recorder.folder(), save / "Screenshots1");
    ask(*driver, "wait 1.5");
    ASSERT_TRUE(recorder.done());
    EXPECT_EQ(recorder.videoFrame(), 24);
    EXPECT_TRUE(std::filesystem::exists(save / "Screenshots1" / "0000 shot.png"));
    EXPECT_TRUE(std::filesystem::exists(save / "Screenshots1" / "0023 shot.png"));
    EXPECT_FALSE(std::filesystem::exists(save / "Screenshots1" / "0024 shot.png"));
    // The game's backdrop covers the screen: the frame is opaque.
    engine::FileTexture shot(save / "Screenshots1" / "0000 shot.png", 720, 1280);
    const engine::Pixels& frame = shot.pixels();
    ASSERT_EQ(frame.width, 720);
    EXPECT_EQ(frame.rgba[(640 * 720 + 360) * 4 + 3], 255);
    EXPECT_EQ(devtools::TransparentBackgroundScreenshotRecorder::freeFolder(save, "Screenshots"),
              save / "Screenshots2");
}

TEST(TransparentFrame, EachPixelTakesTheAlphaThatTheTwoBackgroundsShow) {
    struct Case {
        std::array<std::uint8_t, 4> overWhite, overBlack, expected;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},          // nothing there: transparent
        {{200, 40, 60, 255}, {200, 40, 60, 255}, {200, 40, 60, 255}},  // opaque: as it is
        {{191, 128, 128, 255}, {64, 0, 0, 255}, {128, 0, 0, 128}},     // half-covered red
    };
    for (const Case& c : cases) {
        const engine::Pixels white{1, 1, {c.overWhite.begin(), c.overWhite.end()}};
        const engine::Pixels black{1, 1, {c.overBlack.begin(), c.overBlack.end()}};
        const engine::Pixels out = devtools::transparentFrame(white, black);
        EXPECT_EQ(out.rgba, std::vector<std::uint8_t>(c.expected.begin(), c.expected.end()));
    }
    EXPECT_TRUE(devtools::transparentFrame({1, 1, {0, 0, 0, 0}}, {2, 1, {0, 0, 0, 0, 0, 0, 0, 0}}).rgba.empty());
}

TEST_F(DevtoolsTest, FileDownloadsAreReadOnlyBelowTheDataFolder) {
    start(true);
    std::ofstream(data / "note.txt") << "inside";
    const auto outside = std::filesystem::temp_directory_path() / ("outside-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(outside) << "secret";
    const auto inside = devtools::developerDownload("file://" + (data / "note.txt").string());
    ASSERT_TRUE(inside && inside->ok());
    EXPECT_EQ(inside->body(), "inside");
    for (const std::string& address :
         {"file://" + outside.string(), "file://" + (data / ".." / outside.filename()).string(),
          std::string("file:///etc/passwd")}) {
        const auto refused = devtools::developerDownload(address);
        ASSERT_TRUE(refused && refused->done()) << address;
        EXPECT_FALSE(refused->ok()) << address;
        EXPECT_EQ(refused->body(), "") << address;
    }
    std::filesystem::remove(outside);
    // The refusals were logged as errors, as they should be.
    driver.reset();
}

// The remote switch on a phone platform asks the developer page named in the host settings.
class RemoteSwitch : public testing::Test {
protected:
    RemoteSwitch() {
        server.Get("/dev", [this](const httplib::Request&, httplib::Response& answer) {
            ++asked;
            answer.set_content(reply, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RemoteSwitch() override {
        server.stop();
        serving.join();
        std::filesystem::remove_all(data);
    }

    /// Runs a game whose host names `page`, presses the switch and waits for its answer.
    /// With `alreadyOpen` the map's gift-code panel is in front when the switch is pressed; afterwards it is closed
    /// and opened once more from the map, and `reopenedBound` tells whether that opening reached the console.
    std::vector<ui::UIPanelType> pressWith(const std::string& page, bool alreadyOpen = false) {
        data = test::writeLevel(test::TextLevel{.rows = {"BCDBC", "CDBCD", "ADBAD", "DBCDB", "BCDBC"}}, "remote");
        std::ofstream(data / "host.json") << R"({"addresses": {"developerPage": ")" << page << R"("}})";
        app::Driver driver(test::levelOptions(data));
        ask(driver, "settle");
        if (alreadyOpen) {
            ui::UI::Instance().OpenPanel(ui::UIPanelType::CdKey);
            ask(driver, "wait 0.5");
        }
        auto& key = driver.app().world().createRoot("Key").add<devtools::DebugKey>();
        key.OpenCdKey();
        for (int i = 0; i < 100; ++i) {
            ask(driver, "wait 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        consoleBound = settings::CdKeyPanel::panel && settings::CdKeyPanel::panel->consoleBound();
        std::vector<ui::UIPanelType> open = ui::UI::Instance().openTypes();
        if (alreadyOpen) {
            ui::UI::Instance().ClosePanel();
            ask(driver, "wait 0.8");
            ui::UI::Instance().OpenPanel(ui::UIPanelType::CdKey);
            ask(driver, "wait 0.5");
            reopenedBound = !settings::CdKeyPanel::panel || settings::CdKeyPanel::panel->consoleBound();
        }
        return open;
    }
    std::string page() const { return "http://127.0.0.1:" + std::to_string(port) + "/dev"; }
    bool cdKeyOpen(const std::vector<ui::UIPanelType>& open) {
        return std::find(open.begin(), open.end(), ui::UIPanelType::CdKey) != open.end();
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::atomic<int> asked = 0;
    bool consoleBound = false;  // the gift-code panel's console takes commands
    bool reopenedBound = true;
    std::string reply;
    std::filesystem::path data;
};

TEST_F(RemoteSwitch, AnyReplyButTheWordLeavesThePanelClosedAndNoAddressAsksNobody) {
    for (const std::string answer : {"nope", "", "vexq\n", "VEXQ"}) {
        reply = answer;
        const int before = asked;
        EXPECT_FALSE(cdKeyOpen(pressWith(page()))) << "reply \"" << answer << "\"";
        EXPECT_EQ(asked, before + 1) << "reply \"" << answer << "\"";
    }
    const int before = asked;
    EXPECT_FALSE(cdKeyOpen(pressWith("")));
    EXPECT_EQ(asked, before) << "a switch with no address asked anyway";
}

TEST_F(RemoteSwitch, TheUnlockWordOpensTheGiftCodePanel) {
    reply = "vexq";
    const int before = asked;
    const auto open = pressWith(page());
    EXPECT_EQ(asked, before + 1);
    EXPECT_TRUE(cdKeyOpen(open));
    EXPECT_TRUE(consoleBound) << "opened by the switch, its console takes commands";
}

// Pressed while the map's panel is already in front, the switch opens that panel's console, and only its: the
// next opening from the map is a player's again.
TEST_F(RemoteSwitch, TheSwitchGrantsTheConsoleToThePanelInFrontOnly) {
    reply = "vexq";
    EXPECT_TRUE(cdKeyOpen(pressWith(page(), true)));
    EXPECT_TRUE(consoleBound) << "the panel in front did not take the switch's grant";
    EXPECT_FALSE(reopenedBound) << "a later opening from the map still reached the console";
}

}  // namespace
