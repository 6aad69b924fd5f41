// The world map's overlay, through the real game on its map: the lives clock, the coins' flight and the gold
// count-up, and the side menu's toggle.
#include "app/driver.h"
#include "engine/scene/node.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "map/map_screen_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json ask(app::Driver& driver, const std::string& command) {
    auto answer = nlohmann::json::parse(driver.run(command));
    if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

// A data folder whose map scene holds the overlay over the backdrop, as the map's scene places it; with
// `settingsPanel` the game also has a settings panel (any panel will do), so that the side menu shows.
fs::path mapData(const std::string& name, bool settingsPanel) {
    fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes/LevelScene.json") << R"([
  { "name": "Canvas", "Canvas": {},
    "children": [ { "name": "Backdrop", "stretch": "xy", "size": [0, 0], "order": -100,
                    "Image": { "picture": "backdrops/map/map", "fit": "cover" } },
                  { "name": "LevelSceneUI", "use": "Map/LevelSceneUI" } ] } ])";
    if (settingsPanel) {
        std::ifstream shipped(fs::path(SOURCE_DIR) / "data/UIPanelType.txt");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string table = text.str();
        const std::string last = R"({ "panelTypeString": "Play", "path": "Panels/Play" })";
        const auto at = table.find(last);
        if (at == std::string::npos) throw std::runtime_error("the panel table has changed its last row");
        table.insert(at + last.size(), R"(, { "panelTypeString": "Setting", "path": "Panels/Pause" })");
        std::ofstream(folder / "UIPanelType.txt") << table;
    }
    return folder;
}

app::Options mapOptions(const fs::path& data) {
    map::registerMapScreenComponents();
    app::Options options;
    options.seeded = true;
    options.seed = 5;
    options.data = data;
    options.save = data / "save";
    options.scene = "LevelScene";
    return options;
}

// The text of the visible widget whose path ends with `name`, or null.
nlohmann::json widget(app::Driver& driver, const std::string& name) {
    const nlohmann::json answer = ask(driver, "widgets");
    for (const auto& shown : answer["widgets"]) {
        const std::string path = shown["path"];
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return shown;
    }
    return nullptr;
}

std::string shownText(app::Driver& driver, const std::string& name) {
    const nlohmann::json found = widget(driver, name);
    return found.is_null() ? "(hidden)" : found["text"].get<std::string>();
}

int coinsFlying(const map::LevelSceneUI& overlay) {
    int coins = 0;
    if (engine::Node* group = overlay.node().find("ParentRight"))
        for (const auto& child : group->children())
            if (child->name() == "PayCreateGoldIcon" && !child->destroying()) ++coins;
    return coins;
}

TEST(MapUi, LivesFollowTheRefillClockAndStayWithinNoneToFull) {
    struct Case {
        const char* what;
        int lives;
        std::int64_t fullIn;  // seconds from now to the full instant
        std::int64_t clockMoves;
        std::string shownFirst;
        std::string shownAfter;
    };
    const Case cases[] = {
        {"three missing, 1800 + 1800 + 400 s", 2, 4000, 4001, "2", "5"},
        {"more than full after a grant", 7, 0, 0, "7", "7"},
        {"a clock set far back", 2, 1'000'000, 1800, "2", "3"},
        {"a clock set back past every refill", 0, 50'000, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::Driver driver(mapOptions(mapData("mapui-lives", false)));
        ask(driver, "state");
        const std::int64_t now = foundation::Util::GetNowTime();
        ask(driver, "set DB_LoveCount " + std::to_string(c.lives));
        ask(driver, "set DB_FullLoveTime " + std::to_string(c.fullIn ? now + c.fullIn : 0));
        ask(driver, "settle");
        EXPECT_EQ(shownText(driver, "LoveText"), c.shownFirst);
        if (c.clockMoves) ask(driver, "clock " + std::to_string(c.clockMoves));
        ask(driver, "wait 1.1");
        EXPECT_EQ(shownText(driver, "LoveText"), c.shownAfter);
        const int lives = ask(driver, "get DB_LoveCount")["value"];
        EXPECT_GE(lives, 0);
        EXPECT_EQ(std::to_string(lives), c.shownAfter);
        if (lives >= 5) {
            EXPECT_EQ(ask(driver, "get DB_FullLoveTime")["value"], 0);
        }
        // The countdown stays out of sight: the number is what the player sees.
        EXPECT_TRUE(widget(driver, "Time0").is_null());
        EXPECT_FALSE(driver.failed());
    }
}

TEST(MapUi, CoinsFlyIntoTheCounterAndTheGoldCountsUpToTheNewTotal) {
    struct Case {
        int reward;
        int coins;
    };
    for (const Case c : {Case{3, 5}, Case{1474, 20}, Case{1475, 50}}) {
        SCOPED_TRACE(c.reward);
        app::Driver driver(mapOptions(mapData("mapui-gold", false)));
        ask(driver, "set db_gold 100");
        ask(driver, "settle");
        map::LevelSceneUI* overlay = map::LevelSceneUI::action.get();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(shownText(driver, "GoldGameParent"), "100");
        // A grant as the map gives it: the gold, the flight, the refresh.
        foundation::UserManager::Instance().addGold(c.reward);
        overlay->CreateGoldIcon(c.reward);
        overlay->RefreshUI();
        EXPECT_EQ(shownText(driver, "GoldGameParent"), "100");  // the count-up shows the new gold
        ask(driver, "wait 1");  // one coin a step; the first lands 1.5 s after it was made
        EXPECT_EQ(coinsFlying(*overlay), c.coins);
        ask(driver, "wait 4");
        EXPECT_EQ(coinsFlying(*overlay), 0);
        EXPECT_EQ(shownText(driver, "GoldGameParent"), std::to_string(100 + c.reward));
        EXPECT_EQ(overlay->iNowGold, 100 + c.reward);
        EXPECT_FALSE(overlay->isUpdate);
        EXPECT_FALSE(driver.failed());
    }
    EXPECT_EQ(map::LevelSceneUI::coinsFor(1475).spread, 170);
    EXPECT_EQ(map::LevelSceneUI::coinsFor(24).spread, 88);
}

TEST(MapUi, TheSideMenuTogglesAtMostEveryHalfSecondAndAPressBesideItClosesIt) {
    app::Options options = mapOptions(mapData("mapui-menu", true));
    // The guard's stamp counts minutes, seconds and milliseconds: a toggle on either side of a new minute is never
    // guarded, so the test keeps well inside one minute.
    options.time = "2027-03-10T10:00:05";
    app::Driver driver(options);
    ask(driver, "settle");
    const auto isOpen = [&] { return !widget(driver, "ExtendObj").is_null(); };
    ASSERT_FALSE(widget(driver, "SetBtn").is_null());
    EXPECT_FALSE(isOpen());

    ask(driver, "tap SetBtn");
    ask(driver, "wait 0.3");  // the movement is over; the half second is not
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(map::LevelSceneUI::bLevelOpenBtn);
    EXPECT_FALSE(widget(driver, "MaskBg").is_null());
    ask(driver, "tap SetBtn");
    ask(driver, "wait 0.3");
    EXPECT_TRUE(isOpen()) << "a second toggle within 500 ms is ignored";
    ask(driver, "tap SetBtn");
    ask(driver, "wait 0.4");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(widget(driver, "MaskBg").is_null());

    // A press on the open menu's entry is the entry's; a press on the map beside it closes the menu.
    ask(driver, "wait 0.6");
    ask(driver, "tap SetBtn");
    ask(driver, "wait 0.6");
    const nlohmann::json entry = widget(driver, "Setting_Btn_04");
    ASSERT_FALSE(entry.is_null());
    EXPECT_TRUE(widget(driver, "Setting_Btn_01").is_null()) << "a player's menu has no gift-code entry";
    const float x = entry["rect"][0].get<float>() + entry["rect"][2].get<float>() / 2;
    const float y = entry["rect"][1].get<float>() + entry["rect"][3].get<float>() / 2;
    ask(driver, "press " + std::to_string(x) + " " + std::to_string(y));
    ask(driver, "wait 0.1");
    EXPECT_TRUE(isOpen());
    ask(driver, "release");
    ask(driver, "wait 0.1");
    ask(driver, "press 600 700");
    ask(driver, "release");
    ask(driver, "wait 0.4");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(map::LevelSceneUI::bLevelOpenBtn);
    EXPECT_FALSE(driver.failed());
}

TEST(MapUi, OnlyButtonsWithAPanelShow) {
    {
        app::Driver driver(mapOptions(mapData("mapui-shown", false)));
        ask(driver, "set DB_iNowPassLevelID 12");
        // Signed in today, so that the map opens no sign-in over its buttons.
        ask(driver, "set DB_Sgin_" + foundation::Util::GetNowTime_Day() + " 1");
        ask(driver, "settle");
        // The shipped game has the settings of the menu, the sign-in and the wheel; the shops are there (with
        // full lives the lives shop is not offered), and the free-gold video is ready.
        for (const char* hidden : {"addStar", "freeBtn1"}) EXPECT_TRUE(widget(driver, hidden).is_null()) << hidden;
        for (const char* shown : {"SetBtn", "addGold", "ShopBtn", "SignBtn", "LotterUIBtn", "freebtn"})
            EXPECT_FALSE(widget(driver, shown).is_null()) << shown;
        EXPECT_EQ(shownText(driver, "LoveText"), "5");
        ask(driver, "tap WinStreakBtn");
        ask(driver, "wait 0.5");
        EXPECT_EQ(ask(driver, "state")["panels"].back(), "WininrowPanel");
        EXPECT_FALSE(driver.failed());
    }
    app::Driver early(mapOptions(mapData("mapui-early", false)));
    ask(early, "set DB_iNowPassLevelID 9");
    ask(early, "settle");
    EXPECT_TRUE(widget(early, "WinStreakBtn").is_null()) << "the win streak waits for level 10";
}

}  // namespace
