// The small pages through the real game with real taps: the rating request (one store visit per panel, gone when a
// panel above it closes), the consent page's two boxes, the pages of the online account that only close, and the
// daily update check against a web server on this machine with the window it opens.
#include "app/game_app.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "platform/app_services.h"
#include "settings/protocol_panel.h"
#include "settings/update_tip_ui.h"
#include "ui/base_panel.h"
#include "ui/ui.h"
#include "ui/ui_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

namespace {

using nlohmann::json;
using test::ask;

constexpr const char* storePage = "https://store.example.org/app?id=";

class PagesTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pages-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        if (serving.joinable()) {
            server.stop();
            serving.join();
        }
        std::filesystem::remove_all(folder);
    }

    /// The host settings of this device: the store page `store`, and the update page when one is given.
    void writeHost(const std::string& updatePage) {
        const json host = {{"online", true}, {"addresses", {{"storePage", store}, {"updateCheck", updatePage}}}};
        std::ofstream(folder / "data" / "host.json") << host.dump();
    }
    /// A returning player past level 12, on the map at `time`, with today's sign-in already taken. The save stays
    /// between starts.
    void start(const std::string& time = "2027-03-10T12:00:00") {
        driver.reset();
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.time = time;
        options.save = folder / "save";
        options.data = folder / "data";
        driver.emplace(options);
        const std::string day = time.substr(0, 4) + time.substr(5, 2) + time.substr(8, 2);
        for (const std::string& line : {std::string("set FIRSTTIMETOPLAYZZZ 0"), std::string("set DB_FirstLogin 1"),
                                        std::string("set DB_FirstLogin1 1"), std::string("set DB_iNowPassLevelID 12"),
                                        "set DB_Sgin_" + day + " 1", std::string("settle")})
            ask(*driver, line);
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    bool tap(const std::string& name, double wait = 0.8) { return test::tap(*driver, name, wait); }
    void open(const std::string& type) {
        ask(*driver, "open " + type);
        ask(*driver, "wait 0.8");
        ASSERT_EQ(panels(), std::vector<std::string>{type});
    }
    /// Whether the widget at that path of the front panel is in view.
    static bool shown(const std::string& path) {
        ui::BasePanel* front = ui::UI::Instance().frontPanel();
        const engine::Node* found = front ? front->node().find(path) : nullptr;
        return found && found->activeInHierarchy();
    }
    int storeVisits() {
        int visits = 0;
        for (const std::string& line : driver->app().services().record())
            visits += line.rfind("open " + std::string(storePage), 0) == 0;
        return visits;
    }
    int saved(const std::string& key) {
        const json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }

    /// Serves `reply` (or a failure) at /cdUpdate.jsp and counts the requests.
    void serve() {
        server.Get("/cdUpdate.jsp", [this](const httplib::Request&, httplib::Response& answer) {
            ++asked;
            if (fail) {
                answer.status = 500;
                return;
            }
            answer.set_content(reply, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        writeHost("http://127.0.0.1:" + std::to_string(port) + "/cdUpdate.jsp?c=102");
    }
    /// Steps the game while the web server answers in real time, until the update window is open or a few
    /// seconds have gone.
    bool updateWindowOpens() {
        for (int i = 0; i < 100; ++i) {
            if (ui::UIManager::Instance().isOpen(ui::EnumUIType::UpdateTipUI)) {
                ask(*driver, "wait 1");  // its entrance
                return true;
            }
            ask(*driver, "wait 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::filesystem::path folder;
    std::optional<app::Driver> driver;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::string reply = "0";
    std::string store = storePage;
    std::atomic<bool> fail = false;
    std::atomic<int> asked = 0;
};

TEST_F(PagesTest, RatingPressedTwiceVisitsTheStoreOnceAndClosesAtTheFirstPress) {
    writeHost("");
    start();
    open("RateUs");
    EXPECT_EQ(saved("DB_Google_Score"), 0);
    ASSERT_TRUE(tap("RetrytButton", 0));
    tap("RetrytButton", 0.8);  // the panel is already leaving: the second press finds nothing to act on
    EXPECT_EQ(storeVisits(), 1);
    EXPECT_EQ(saved("DB_Google_Score"), 1);
    EXPECT_TRUE(panels().empty());
    // A new request is a new panel object: its rate button sends the player again.
    open("RateUs");
    ASSERT_TRUE(tap("RetrytButton"));
    EXPECT_EQ(storeVisits(), 2);
}

TEST_F(PagesTest, RatingDoesNotComeBackWhenAPanelAboveItCloses) {
    writeHost("");
    start();
    open("RateUs");
    ask(*driver, "open Lives");
    ask(*driver, "wait 0.8");
    ASSERT_EQ(panels(), (std::vector<std::string>{"RateUs", "Lives"}));
    ASSERT_TRUE(tap("S_CloseButton", 1.5));
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(storeVisits(), 0);
    EXPECT_EQ(saved("DB_Google_Score"), 0) << "closing is not rating";
}

TEST_F(PagesTest, ConsentActsOnlyWithBothBoxesTicked) {
    writeHost("");
    start();
    open("Protocol");
    const auto okPicture = [] {
        return settings::ProtocolPanel::panel->node().at("bgImage/OKButton").require<engine::Image>().picture();
    };
    const engine::Picture* inactive = okPicture();
    // Untouched; the first box alone; then the second ticked and the first taken back: OK stays inert and grey.
    const std::vector<std::vector<std::string>> steps = {{}, {"select1Toggle"}, {"select2Toggle", "select1Toggle"}};
    for (const std::vector<std::string>& boxes : steps) {
        for (const std::string& box : boxes) {
            ASSERT_TRUE(tap(box, 0.3)) << box;
        }
        ASSERT_TRUE(tap("OKButton"));
        EXPECT_EQ(panels(), std::vector<std::string>{"Protocol"}) << boxes.size() << " taps";
        ASSERT_TRUE(settings::ProtocolPanel::panel);
        EXPECT_EQ(okPicture(), inactive);
        EXPECT_FALSE(settings::ProtocolPanel::panel->canAccept());
    }
    EXPECT_EQ(saved("DB_Anewuser"), 0);
    ASSERT_TRUE(tap("select1Toggle", 0.3));
    EXPECT_NE(okPicture(), inactive);
    ASSERT_TRUE(tap("OKButton"));
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(saved("DB_Anewuser"), 1);
}

TEST_F(PagesTest, AccountPagesShowNoDeadButtonAndClose) {
    writeHost("");
    start();
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {"Login",
         {"bg/SignInPanel/SignButton", "bg/SignInPanel/chengjiuBtn", "bg/SignInPanel/paihangBtn",
          "bg/SignOutPanel/chengjiuBtn1", "bg/SignOutPanel/paihangBtn1"}},
        {"Lives", {"bg/Live_Button", "bg/SelectAll_Button"}},
        {"Friends", {"bg/Connect_Button"}},
    };
    for (const auto& [page, hidden] : pages) {
        open(page);
        EXPECT_TRUE(shown("bg/Text")) << page;
        for (const std::string& button : hidden) EXPECT_FALSE(shown(button)) << page << " shows " << button;
        ASSERT_TRUE(tap("S_CloseButton")) << page;
        EXPECT_TRUE(panels().empty()) << page;
    }
}

TEST_F(PagesTest, UpdateReplyOfZeroOpensTheWindowOnceADayAndQuitOnlyClosesIt) {
    serve();
    start();
    ASSERT_TRUE(updateWindowOpens());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(saved("DB_UpCheck20270310"), 1);
    const engine::Node& window = ui::UIManager::Instance().GetUIObject(ui::EnumUIType::UpdateTipUI);
    for (const char* words : {"Panel/Title", "Panel/Inset/Text", "Panel/ContinueBtn/Label", "Panel/Quit_Btn/Label"})
        EXPECT_FALSE(window.at(words).require<engine::Text>().text().empty()) << words;
    ASSERT_TRUE(tap("Quit_Btn", 1.5));
    EXPECT_FALSE(ui::UIManager::Instance().isOpen(ui::EnumUIType::UpdateTipUI));
    EXPECT_FALSE(driver->app().services().quitRequested()) << "quit does not end the game";
    EXPECT_EQ(storeVisits(), 0);

    // Later the same day the check does not run again.
    start("2027-03-10T20:00:00");
    EXPECT_FALSE(updateWindowOpens());
    EXPECT_EQ(asked, 1);

    // The next day it does; Update sends the player to the store and closes the window.
    start("2027-03-11T09:00:00");
    ASSERT_TRUE(updateWindowOpens());
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(tap("ContinueBtn", 1.5));
    EXPECT_EQ(storeVisits(), 1);
    EXPECT_FALSE(ui::UIManager::Instance().isOpen(ui::EnumUIType::UpdateTipUI));
}

// A build that knows no store page shows no update button, which would lead nowhere; the close button closes.
TEST_F(PagesTest, WithoutAStorePageTheUpdateWindowOnlyTellsAndCloses) {
    store.clear();
    serve();
    start();
    ASSERT_TRUE(updateWindowOpens());
    const engine::Node& window = ui::UIManager::Instance().GetUIObject(ui::EnumUIType::UpdateTipUI);
    EXPECT_FALSE(window.at("Panel/ContinueBtn").activeInHierarchy());
    EXPECT_TRUE(window.at("Panel/Close_Btn").activeInHierarchy());
    ASSERT_TRUE(tap("Close_Btn", 1.5));
    EXPECT_FALSE(ui::UIManager::Instance().isOpen(ui::EnumUIType::UpdateTipUI));
    EXPECT_EQ(storeVisits(), 0);
}

TEST_F(PagesTest, AnyOtherReplyOrAFailureOpensNothing) {
    serve();
    reply = "1";
    start();
    EXPECT_FALSE(updateWindowOpens());
    EXPECT_EQ(asked, 1);

    fail = true;
    start("2027-03-11T09:00:00");
    EXPECT_FALSE(updateWindowOpens());
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(engine::log::takeErrors(), testing::Contains(testing::HasSubstr("IEUpdateCandy err1")));
    driver.reset();  // the failure was expected
}

TEST_F(PagesTest, NoUpdateAddressMeansNoRequest) {
    serve();
    writeHost("");  // the server runs, but the game is given no address of it
    start();
    EXPECT_FALSE(updateWindowOpens());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(saved("DB_UpCheck20270310"), 0);
}

}  // namespace
