// The tutorial and the ready-go banner played through the real game: the banner before the first swipe, the
// tutorial's guided swap as the only swap taken, broken scripts, skip, and the first six levels won by the board's
// own move search with their tutorials followed.
#include "app/game_app.h"
#include "board/level/level_manager.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "hud/guide.h"
#include "hud/guide_ui.h"
#include "hud/panda_skill.h"
#include "hud/play_panel.h"
#include "hud/read_buy.h"
#include "hud/ready_go_panel.h"
#include "platform/service_record.h"
#include "session/pass_level.h"
#include "ui/ui_manager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace {

using nlohmann::json;
using test::ask;

// A small board whose only line is made by swapping (2, 2) and (2, 3), the swap that its tutorial guides.
test::TextLevel smallLevel() {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    return level;
}

json guidedStep() {
    return {{"BtnText", ""},
            {"sText", "Guide_1_1"},
            {"sTextPosX", "0"},
            {"sTextPosY", "-470"},
            {"SpecialUI", ""},
            {"isguideCandyContr", "1"},
            {"guideCandy", json::parse("[[0,0,0,0,0],[0,0,0,0,0],[0,0,2,2,0],[0,0,0,0,0],[0,0,0,0,0]]")}};
}

json buttonStep(const std::string& special) {
    return {{"BtnText", "Guide_Next"}, {"sText", "Guide_1_3"},   {"sTextPosX", 0},       {"sTextPosY", 120},
            {"SpecialUI", special},    {"isguideCandyContr", 0}, {"guideCandy", nullptr}};
}

json script(const std::vector<json>& steps) {
    json list = json::object();
    for (std::size_t i = 0; i < steps.size(); ++i) list["Setp" + std::to_string(i + 1)] = steps[i];
    return {{"guideListCount", std::to_string(steps.size())}, {"guideList", list}};
}

// The small level as level 7 of a data folder of its own (no shipped level of that number has a script), with a
// tutorial whose script is `text` (none: the script is missing).
constexpr int tutorialLevelNumber = 7;

std::filesystem::path tutorialLevel(const std::string& name, const std::optional<std::string>& text) {
    auto folder = test::writeLevel(smallLevel(), name);
    const auto levels = folder / "Data" / "level";
    json level = json::parse(std::ifstream(levels / "lv1_1.txt"));
    level["isOpenGuide"] = 1;
    std::filesystem::remove(levels / "lv1_1.txt");
    std::ofstream(levels / "lv7_1.txt") << level.dump();
    std::filesystem::create_directories(folder / "Data" / "guide");
    if (text) std::ofstream(folder / "Data" / "guide" / "lv7.txt") << *text;
    return folder;
}

app::Options tutorialOptions(const std::filesystem::path& folder) {
    app::Options options = test::levelOptions(folder);
    options.level = tutorialLevelNumber;
    return options;
}

// A shipped level on a save of its own that nothing has written yet.
app::Options shippedLevel(int level, std::uint64_t seed) {
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.level = level;
    options.save = std::filesystem::temp_directory_path() / ("tutorial-save-" + std::to_string(::getpid()) + "-" +
                                                             std::to_string(level) + "-" + std::to_string(seed));
    std::filesystem::remove_all(options.save);
    return options;
}

int moves(app::Driver& driver) {
    return ask(driver, "board")["moves"].get<int>();
}

bool panelOpen(app::Driver& driver, const std::string& type) {
    const json state = ask(driver, "state");
    for (const auto& panel : state["panels"])
        if (panel == type) return true;
    return false;
}

// The gold counter of the map screen, also while a reward display stands over it.
std::string mapGoldShown() {
    const engine::Node* counter = engine::world().find("Canvas/LevelSceneUI/TopPanel/Gold/GoldGameParent");
    const engine::Text* text = counter ? counter->get<engine::Text>() : nullptr;
    return text ? text->text() : "(no gold counter)";
}

bool overlayShows() {
    return hud::GuideUI::action.get() != nullptr;
}

TEST(Tutorial, LevelOneFromAnEmptySaveTakesOnlyTheGuidedSwapUntilItsTutorialEnds) {
    app::Driver driver(shippedLevel(1, 5));
    // The banner opens as the level starts; until it closes the board takes no swipe.
    for (int i = 0; i < 200 && !panelOpen(driver, "ReadyGo"); ++i) ask(driver, "wait 0.05");
    ASSERT_TRUE(panelOpen(driver, "ReadyGo"));
    EXPECT_FALSE(session::PassLevel::isLevelStart);
    const json before = ask(driver, "board");
    ask(driver, "swipe 2 3 down");
    ask(driver, "wait 0.3");
    EXPECT_EQ(ask(driver, "board")["rows"], before["rows"]);
    EXPECT_EQ(moves(driver), 15);

    ask(driver, "settle");
    EXPECT_FALSE(panelOpen(driver, "ReadyGo"));
    EXPECT_TRUE(session::PassLevel::isLevelStart);
    ASSERT_TRUE(overlayShows());
    EXPECT_TRUE(hud::GuideUI::action->_guide_icon_hand) << "the hand shows the swap";
    EXPECT_FALSE(foundation::DataManager::bRemindSwitch) << "no idle hint during the tutorial";
    EXPECT_THAT(ask(driver, "widgets").dump(), testing::HasSubstr("Swap these two candies"));

    // Any other swap is refused while the guided one shows, however valid.
    for (const char* other : {"swipe 0 0 up", "swipe 3 0 right", "swipe 2 4 down"}) {
        ask(driver, other);
        ask(driver, "settle");
        EXPECT_EQ(ask(driver, "board")["rows"], before["rows"]) << other;
    }
    ask(driver, "swipe 2 3 down");
    ask(driver, "settle");
    EXPECT_EQ(moves(driver), 14);
    EXPECT_LT(ask(driver, "board")["goals"][0]["value"].get<int>(), 12);

    // The steps with a button take no swap at all; the last one ends the tutorial.
    ASSERT_TRUE(overlayShows());
    const std::string move = test::botMove();
    ask(driver, move);
    ask(driver, "settle");
    EXPECT_EQ(moves(driver), 14) << "a swap during a button step";
    ask(driver, "tap BtnObj");
    ask(driver, "settle");
    EXPECT_THAT(ask(driver, "widgets").dump(), testing::HasSubstr("Got it!"));
    ask(driver, "tap BtnObj");
    ask(driver, "settle");
    EXPECT_FALSE(overlayShows());
    EXPECT_TRUE(foundation::DataManager::bRemindSwitch);

    // Each step read is reported, and the read past the last one as step 100.
    const std::vector<std::string> reported = driver.app().records().lines();
    std::vector<std::string> steps;
    std::ranges::copy_if(reported, std::back_inserter(steps),
                         [](const std::string& line) { return line.starts_with("analytics Tutorial:"); });
    EXPECT_THAT(steps,
                testing::ElementsAre("analytics Tutorial:Tutorial_1:Setp_1", "analytics Tutorial:Tutorial_1:Setp_2",
                                     "analytics Tutorial:Tutorial_1:Setp_3", "analytics Tutorial:Tutorial_1:Setp_100"));

    ask(driver, test::botMove());
    ask(driver, "settle");
    EXPECT_EQ(moves(driver), 13) << "the level plays on after its tutorial";
    EXPECT_TRUE(ask(driver, "state")["errors"].empty());
}

// A broken script ends the tutorial with one error that says why, and the board plays.
TEST(Tutorial, ABrokenScriptLeavesThePlayableBoardAndOneError) {
    json noKey = script({guidedStep()});
    noKey["guideList"]["Setp1"].erase("SpecialUI");
    json smallGrid = script({guidedStep()});
    smallGrid["guideList"]["Setp1"]["guideCandy"] = json::parse("[[0,0,2,2,0]]");
    json badNumber = script({guidedStep()});
    badNumber["guideList"]["Setp1"]["sTextPosX"] = "left";
    const struct {
        const char* name;
        std::optional<std::string> text;
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "Data/guide/lv7.txt"},
        {"not-json", std::string("{\"guideListCount\": 1,"), "not a tutorial script"},
        {"no-key", noKey.dump(), "no \"SpecialUI\""},
        {"small-grid", smallGrid.dump(), "fewer than 5 rows"},
        {"bad-number", badNumber.dump(), "\"left\" is not a whole number"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        app::Driver driver(tutorialOptions(tutorialLevel(std::string("tutorial-") + broken.name, broken.text)));
        ask(driver, "settle");
        const json state = ask(driver, "state");
        ASSERT_EQ(state["errors"].size(), 1u) << state.dump();
        EXPECT_THAT(state["errors"][0].get<std::string>(), testing::HasSubstr(broken.says));
        EXPECT_FALSE(overlayShows());
        EXPECT_TRUE(foundation::DataManager::bRemindSwitch);
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");
        EXPECT_EQ(moves(driver), 19);
        engine::log::takeErrors();
    }
}

TEST(Tutorial, AScriptThatCountsNoStepClosesAtOnceWithoutAnError) {
    app::Driver driver(tutorialOptions(tutorialLevel("tutorial-empty", script({}).dump())));
    ask(driver, "settle");
    EXPECT_FALSE(overlayShows());
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    EXPECT_EQ(moves(driver), 19);
    EXPECT_TRUE(ask(driver, "state")["errors"].empty());
}

// Skip ends the tutorial even while its next step waits for the board to settle: no step shows after it.
TEST(Tutorial, SkipStopsAStepThatIsStillSettling) {
    app::Driver driver(
        tutorialOptions(tutorialLevel("tutorial-skip", script({guidedStep(), buttonStep("END")}).dump())));
    ask(driver, "settle");
    ASSERT_TRUE(overlayShows());
    ask(driver, "swipe 2 2 right");
    ask(driver, "wait 0.25");
    ASSERT_TRUE(hud::Guide::action->preparing()) << "the next step settles the board under the cascade";
    ask(driver, "tap skipBtnObj");
    ask(driver, "settle");
    ask(driver, "wait 2");
    EXPECT_FALSE(overlayShows());
    EXPECT_FALSE(hud::Guide::action->isOpenGuide);
    EXPECT_TRUE(foundation::DataManager::bRemindSwitch);
    EXPECT_EQ(moves(driver), 19);
    ask(driver, test::botMove());
    ask(driver, "settle");
    EXPECT_EQ(moves(driver), 18);
}

// The panda step shows the meter full, though nothing has filled it, and a tap on it is what ends the step.
TEST(Tutorial, ThePandaStepShowsTheMeterReadyAndEndsWithItsTap) {
    json panda = buttonStep("PANDASKILL");
    panda["BtnText"] = "";
    app::Driver driver(tutorialOptions(tutorialLevel("tutorial-panda", script({panda, buttonStep("END")}).dump())));
    ask(driver, "settle");
    ASSERT_TRUE(overlayShows());
    const hud::Guide& guide = *hud::Guide::action;
    ASSERT_EQ(guide.SpecialUI, "PANDASKILL");
    EXPECT_TRUE(guide.ClickPanda);
    EXPECT_TRUE(guide.GET_PANDASKILL());
    ASSERT_TRUE(hud::PandaSkill::action);
    EXPECT_TRUE(hud::PandaSkill::action->skillReady);
    ask(driver, "tap pandaSkilliCon");
    ask(driver, "settle");
    ASSERT_TRUE(overlayShows());
    EXPECT_EQ(hud::Guide::action->SpecialUI, "END") << "the tap led on to the next step";
    EXPECT_TRUE(foundation::DataManager::isPanda);
    EXPECT_FALSE(hud::Guide::action->GET_PANDASKILL());
    EXPECT_TRUE(ask(driver, "state")["errors"].empty());
}

// Leaving a level while its tutorial shows must not keep the idle hint and the dead-board test off in the next.
TEST(Tutorial, ALevelLeftDuringItsTutorialLeavesTheHintOnForTheNext) {
    const auto folder = tutorialLevel("tutorial-leave", script({guidedStep()}).dump());
    test::TextLevel plain = smallLevel();
    std::ofstream(folder / "Data" / "level" / "lv8_1.txt") << app::levelFileText(plain);
    app::Driver driver(tutorialOptions(folder));
    ask(driver, "settle");
    ASSERT_TRUE(overlayShows());
    ASSERT_FALSE(foundation::DataManager::bRemindSwitch);
    foundation::DataManager::iSelectNowLv = tutorialLevelNumber + 1;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
    ask(driver, "settle");
    EXPECT_FALSE(overlayShows());
    EXPECT_TRUE(foundation::DataManager::bRemindSwitch);
}

// The level-start panel shows the level's saved stars and what it asks for, and starts the level only with a life.
TEST(Tutorial, TheLevelStartPanelShowsTheStarsAndStartsOnlyWithALife) {
    for (const int stars : {0, 2, 3}) {
        SCOPED_TRACE("stars " + std::to_string(stars));
        app::Options options = shippedLevel(3, 1);
        options.level.reset();
        options.scene = "LevelScene";
        app::Driver driver(options);
        ask(driver, "set DB_LoveCount 0");
        ask(driver, "set DB_FullLoveTime 9999999999");  // the missing lives are still on their way
        ask(driver, "set DB_LevelStar_3 " + std::to_string(stars));
        ask(driver, "settle");
        board::LevelManager::Instance().iLevelIndex = 3;
        foundation::DataManager::iSelectNowLv = 3;
        ask(driver, "open Play");
        ask(driver, "settle");
        const hud::PlayPanelDetail& shown = hud::PlayPanel::panel->detail;
        EXPECT_EQ(shown.star1_Node->activeSelf(), stars >= 1);
        EXPECT_EQ(shown.star2_Node->activeSelf(), stars >= 2);
        EXPECT_EQ(shown.star3_Node->activeSelf(), stars >= 3);
        const std::string widgets = ask(driver, "widgets").dump();
        EXPECT_THAT(widgets, testing::HasSubstr("Level 3"));
        EXPECT_THAT(widgets, testing::HasSubstr("Collect the candies in 16 moves!"));

        ask(driver, "tap StartButton");
        ask(driver, "wait 1");
        EXPECT_TRUE(panelOpen(driver, "Play")) << "no life, no start";
        ask(driver, "set DB_LoveCount 1");
        ask(driver, "set DB_FullLoveTime 9999999999");  // the missing lives are still on their way
        ask(driver, "tap StartButton");
        ask(driver, "wait 1");
        ask(driver, "settle");
        EXPECT_EQ(ask(driver, "state")["scene"], "GameScene");
        EXPECT_EQ(moves(driver), 16);
        EXPECT_EQ(ask(driver, "get DB_LoveCount")["value"], 1) << "starting spends no life";
    }
}

// The item confirmation buys once for gold, takes the item off the daily list and closes; without enough gold it
// says so and stays open.
TEST(Tutorial, TheItemConfirmationBuysOnceOrSaysThereIsNotEnoughGold) {
    const struct {
        int gold;
        int price;
        bool bought;
    } cases[] = {{50, 100, false}, {25000, 10000, true}, {9999, 9999, true}};
    for (const auto& buy : cases) {
        SCOPED_TRACE("price " + std::to_string(buy.price));
        app::Options options = shippedLevel(1, 1);
        options.level.reset();
        options.scene = "LevelScene";
        app::Driver driver(options);
        ask(driver, "set db_gold " + std::to_string(buy.gold));
        ask(driver, "set DB_BuyInitlist2 7");
        ask(driver, "settle");
        foundation::DataManager& data = foundation::DataManager::Instance();
        data.BuySkillIndex = 3;
        data.BuySkillId = 7;
        data.BuySkillCount = 2;
        data.BuySkillMoney = buy.price;
        data.BuySkillIntro = "LOADINGTEXT3";
        ui::UIManager::Instance().OpenUI(ui::EnumUIType::ReadBuy);  // the window, not the panel of that name
        ask(driver, "wait 1");
        ASSERT_TRUE(hud::ReadBuy::action);
        const float priceX = hud::ReadBuy::action->node().at("Panel/BuyBtn/SkillMoney").position().x;
        EXPECT_FLOAT_EQ(priceX, buy.price > hud::ReadBuy::widePrice ? 0 : 30) << "a fifth digit moves the price left";
        const std::string widgets = ask(driver, "widgets").dump();
        EXPECT_THAT(widgets, testing::HasSubstr("x2"));
        EXPECT_THAT(widgets, testing::HasSubstr("Boosters like the spoon"));

        ask(driver, "tap BuyBtn");
        // The press is answered 0.2 s after the click.
        for (int i = 0; i < 30 && hud::ReadBuy::action && hud::ReadBuy::action->benter; ++i) ask(driver, "wait 0.0167");
        if (!buy.bought) {
            const engine::Node* toast = engine::world().find("ShortMessage");
            ASSERT_TRUE(toast) << "a toast says why";
            EXPECT_THAT(toast->getInChildren<engine::Text>()->text(), testing::HasSubstr("Not enough gold!"));
            EXPECT_TRUE(hud::ReadBuy::action) << "the window stays open";
            EXPECT_EQ(ask(driver, "get db_gold")["value"], buy.gold);
            EXPECT_EQ(ask(driver, "get DB_BuyInitlist2")["value"], 7);
            continue;
        }
        ASSERT_TRUE(hud::ReadBuy::action) << "the window is still on its way out";
        hud::ReadBuy::action->Buy();  // a second press while it closes
        ask(driver, "wait 1");
        EXPECT_FALSE(hud::ReadBuy::action) << "the window closes";
        EXPECT_EQ(ask(driver, "get db_gold")["value"], buy.gold - buy.price) << "bought once";
        EXPECT_EQ(ask(driver, "get DB_BuyInitlist2")["value"], 0) << "the item leaves the daily list";
        EXPECT_EQ(mapGoldShown(), std::to_string(buy.gold - buy.price)) << "the map counts the gold spent";
    }
}

// The first six levels, their tutorials followed, are won by the board's own move search within their moves.
TEST(Tutorial, TheFirstSixLevelsAreWonByTheMoveSearch) {
    for (int level = 1; level <= 6; ++level)
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            app::Driver driver(shippedLevel(level, seed));
            ask(driver, "settle");
            ASSERT_TRUE(overlayShows()) << "every one of the first six levels has a tutorial";
            test::followTutorial(driver);
            json board = ask(driver, "board");
            for (int move = 0; move < 40 && !board["won"].get<bool>() && board["moves"].get<int>() > 0; ++move) {
                const std::string swipe = test::botMove();
                ASSERT_FALSE(swipe.empty()) << board.dump();
                ask(driver, swipe);
                ask(driver, "settle");
                board = ask(driver, "board");
            }
            EXPECT_TRUE(board["won"].get<bool>()) << board.dump();
            std::printf("level %d seed %d: won with %d moves left\n", level, int(seed), board["moves"].get<int>());
        }
}

}  // namespace
