// The gift-code screens through the real game: the code typed into the box, Confirm that only remembers it, the
// developer console's commands, the console kept from a player's game, and the second panel's console that waits
// for the developer page of a web server on this machine.
#include "app/game_app.h"
#include "board_support.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "settings/cd_key2_panel.h"
#include "settings/cd_key_panel.h"
#include "ui/ui.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

namespace {

using nlohmann::json;
using test::ask;

// Each test starts a game with start, opens a panel, types a code and then reads the save to see
// whether a command ran. The members are public because the command table's lambdas reach them
// through a CdKeyTest reference, which protected access would not allow.
class CdKeyTest : public testing::Test {
public:
    void SetUp() override {
        // The test's name and the process number make the folder its own, so tests can run at the
        // same time.
        folder = std::filesystem::temp_directory_path() /
                 ("cdkey-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        // Made here because the second panel's test writes its host file into it before any game
        // starts.
        std::filesystem::create_directories(folder / "data");
    }
    void TearDown() override {
        // The game goes first, so it no longer uses the server or the folder. The server is
        // stopped before the join, as its thread returns only then, and a thread still joinable at
        // destruction would end the whole program.
        driver.reset();
        if (serving.joinable()) {
            server.stop();
            serving.join();
        }
        std::filesystem::remove_all(folder);
    }
    /// A returning player past level 12 on the map, with 100 gold.
    void start(bool developer) {
        // Replaces any game already running but leaves the save folder alone, so a test that
        // starts several games has to remove that folder itself. The developer option decides
        // whether the first panel has its console from the beginning.
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.developer = developer;
        options.save = folder / "save";
        options.data = folder / "data";
        driver.emplace(options);
        test::returningPlayer(*driver, 12);
        ask(*driver, "set db_gold 100");
        test::signedInToday(*driver);
        ask(*driver, "settle");
    }
    void open(const std::string& type) {
        ask(*driver, "open " + type);
        ask(*driver, "wait 0.8");
    }
    /// Types into the box of the open panel as a player does, and ends the edit with Return.
    void enter(const std::string& box, const std::string& text) {
        // An assertion inside a helper leaves only the helper: after a failed tap nothing is
        // typed, but the calling test goes on.
        ASSERT_TRUE(ask(*driver, "tap " + box)["ok"].get<bool>());
        ask(*driver, "type " + text);
        // Ending the edit is what hands the text to a console, so commands run here without a tap
        // on Confirm.
        ask(*driver, "key Return");
        ask(*driver, "wait 0.1");
    }
    json saved(const std::string& key) { return ask(*driver, "get " + key)["value"]; }
    // Takes a key without a value as 0. Where absent and zero must be told apart, as after a wipe,
    // the tests use saved instead.
    int number(const std::string& key) {
        const json value = saved(key);
        return value.is_null() ? 0 : value.get<int>();
    }

    std::filesystem::path folder;
    std::optional<app::Driver> driver;
    httplib::Server server;
    std::thread serving;
};

TEST_F(CdKeyTest, ConfirmOnlyRemembersTheTypedCode) {
    start(false);
    open("CdKey");
    settings::CdKeyPanel* panel = settings::CdKeyPanel::panel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ask(*driver, "tap CdKeyButton")["ok"].get<bool>());  // empty: nothing
    EXPECT_EQ(panel->remembered(), "");
    enter("InputField_ft", "SWEET-42");
    EXPECT_NE(ask(*driver, "widgets").dump().find("SWEET-42"), std::string::npos);  // the box shows it
    ask(*driver, "tap CdKeyButton");
    ask(*driver, "wait 0.5");
    // Typing and Return have already happened, but the code is expected as remembered only after
    // the tap on Confirm.
    EXPECT_EQ(panel->remembered(), "SWEET-42");
    ask(*driver, "tap CdKeyButton");
    ask(*driver, "wait 0.5");  // the same code again changes nothing
    EXPECT_EQ(panel->remembered(), "SWEET-42");
    EXPECT_EQ(number("db_gold"), 100);  // and nothing is granted
    EXPECT_TRUE(ask(*driver, "state")["errors"].empty());
}

TEST_F(CdKeyTest, ConsoleCommandsOfTheGiftCodePanel) {
    struct Case {
        const char* code;
        std::function<void(CdKeyTest&)> check;
    };
    // Every row starts from 100 gold. The gold command adds, so 500 ends at 600, while chest and
    // piggy are checked against the number typed. An incomplete command must leave the save as it
    // was.
    const Case cases[] = {
        {"wipe", [](CdKeyTest& t) { EXPECT_TRUE(t.saved("db_gold").is_null()); }},
        {"wipe now", [](CdKeyTest& t) { EXPECT_EQ(t.number("db_gold"), 100); }},  // only the bare word wipes
        {"gold 500", [](CdKeyTest& t) { EXPECT_EQ(t.number("db_gold"), 600); }},
        {"chest 7", [](CdKeyTest& t) { EXPECT_EQ(t.number("DB_BaoxiangLevel"), 7); }},
        {"piggy 40", [](CdKeyTest& t) { EXPECT_EQ(t.number("DB_FeizhuGB"), 40); }},
        {"gold", [](CdKeyTest& t) { EXPECT_EQ(t.number("db_gold"), 100); }},       // no number: nothing
        {"gold lots", [](CdKeyTest& t) { EXPECT_EQ(t.number("db_gold"), 100); }},  // not a number: nothing
        {"unlock", [](CdKeyTest& t) { EXPECT_EQ(t.number("DB_LevelStar_1"), 0); }},
        {"lives 99 unlock",
         [](CdKeyTest& t) {
             // Two hours are 7200 seconds; the lower limit leaves room for the time that passes
             // between the command and the check.
             EXPECT_GT(foundation::UserManager::Instance().getLoveInfinite(), 7000);  // two hours
             EXPECT_EQ(t.number("DB_LevelStar_1"), 0);                                // the run ended before the unlock
         }},
        {"lives 3 unlock",
         [](CdKeyTest& t) {
             EXPECT_EQ(foundation::UserManager::Instance().getLoveInfinite(), 0);
             EXPECT_EQ(t.number("DB_LevelStar_1"), 0);  // the scene change ended the run
         }},
        {"unlock 5",
         [](CdKeyTest& t) {
             for (int level = 1; level <= 5; ++level) {
                 EXPECT_EQ(t.number("DB_LevelStar_" + std::to_string(level)), 3) << level;
                 EXPECT_EQ(t.number("DB_LevelScore_" + std::to_string(level)), 88888) << level;
             }
             EXPECT_EQ(t.number("DB_LevelStar_6"), 0);
             // The player had already passed level 12, and unlocking up to 5 must not take that
             // progress back.
             EXPECT_EQ(t.number("DB_iNowPassLevelID"), 12);  // not lowered
         }},
        {"unlock 900",
         [](CdKeyTest& t) {
             // 900 is held to 800, the last level that gets stars. Level 801 must have no entry at
             // all, hence the test for null instead of zero.
             EXPECT_EQ(t.number("DB_LevelStar_800"), 3);
             EXPECT_TRUE(t.saved("DB_LevelStar_801").is_null());
             EXPECT_EQ(t.number("DB_iNowPassLevelID"), 800);
             // The value in memory is checked beside the saved one, as the running game could
             // otherwise go on with the old level.
             EXPECT_EQ(foundation::UserManager::Instance().iNowPassLevelID, 800);
         }},
        {"adlog on", [](CdKeyTest&) { EXPECT_TRUE(foundation::DataManager::IsplayAd); }},
        {"adlog off", [](CdKeyTest&) { EXPECT_FALSE(foundation::DataManager::IsplayAd); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without this the next row would load the gold and levels the last one saved. The game
        // was closed at the end of that row, so nothing writes to the folder meanwhile.
        std::filesystem::remove_all(folder / "save");
        start(true);
        open("CdKey");
        enter("InputField_ft", c.code);
        c.check(*this);
        driver.reset();
    }
}

TEST_F(CdKeyTest, TheUnlockCommandGoesBackToTheTitle) {
    start(true);
    open("CdKey");
    enter("InputField_ft", "unlock 2");
    bool title = false;
    // Looks at the scene before each wait, for up to 40 steps of 0.05, that is two seconds, and
    // stops as soon as the title is seen.
    for (int i = 0; i < 40 && !title; ++i) {
        title = ask(*driver, "state")["scene"] == "MainScene";
        ask(*driver, "wait 0.05");
    }
    EXPECT_TRUE(title);
}

TEST_F(CdKeyTest, APlayersGiftCodePanelReachesTheConsoleOnlyThroughTheRemoteSwitch) {
    start(false);
    open("CdKey");
    ASSERT_NE(settings::CdKeyPanel::panel.get(), nullptr);
    EXPECT_FALSE(settings::CdKeyPanel::panel->consoleBound());
    enter("InputField_ft", "gold 500");
    EXPECT_EQ(number("db_gold"), 100);
    ask(*driver, "tap S_CloseButton");
    ask(*driver, "wait 0.8");

    open("CdKey");
    // The permission belongs to the panel now open, so it is given after opening and before the
    // command is typed. The same text that did nothing above now adds 500.
    settings::CdKeyPanel::panel->allowConsole();  // what the remote switch does with the panel it opened
    EXPECT_TRUE(settings::CdKeyPanel::panel->consoleBound());
    enter("InputField_ft", "gold 500");
    EXPECT_EQ(number("db_gold"), 600);
}

TEST_F(CdKeyTest, TheSecondPanelWaitsForTheUnlockWordAndRunsOnce) {
    // The server's thread counts while the test's thread reads, so the counter is atomic. The
    // reply is a plain string and is changed only while no game is running to ask for it.
    std::atomic<int> asked = 0;
    std::string reply = "nope";
    server.Get("/dev", [&](const httplib::Request&, httplib::Response& answer) {
        ++asked;
        answer.set_content(reply, "text/plain");
    });
    // The system picks a free port at the bind, so the address is known and can be written to the
    // host file before the first game starts.
    const int port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const json host = {{"online", true},
                       {"addresses", {{"developerPage", "http://127.0.0.1:" + std::to_string(port) + "/dev"}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // game reads it.
    std::ofstream(folder / "data" / "host.json") << host.dump();
    // Steps the game in small waits and sleeps between them, because the reply comes from another
    // thread and needs real time as well as game time.
    auto settleWithServer = [this] {
        for (int i = 0; i < 40; ++i) {
            ask(*driver, "wait 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };

    // Only the exact word lets the command run; the same word with a line break after it is
    // refused, so the reply is not trimmed.
    for (const char* answer : {"nope", "", "vexq\n", "vexq"}) {
        SCOPED_TRACE(answer);
        reply = answer;
        std::filesystem::remove_all(folder / "save");
        asked = 0;
        start(false);
        open("CdKey2");
        ASSERT_NE(settings::CdKey2Panel::panel.get(), nullptr);
        enter("InputField", "gold 500");
        settleWithServer();
        // One entry asks the page exactly once, whatever the answer is.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(number("db_gold"), std::string(answer) == "vexq" ? 600 : 100);
        driver.reset();
    }

    // The developer build runs the command itself and does not ask the page, so it runs once there too.
    asked = 0;
    std::filesystem::remove_all(folder / "save");
    start(true);
    open("CdKey2");
    enter("InputField", "gold 500");
    settleWithServer();
    EXPECT_EQ(asked, 0);
    // 600 and not 1100: the command has run a single time.
    EXPECT_EQ(number("db_gold"), 600);
}

}  // namespace
