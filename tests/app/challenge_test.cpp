// The daily challenges through the real game: the counters' carry between slots, each counter raised by real play
// (swipes on small boards, a booster, a gold spend in a shop, a recorded win), the panel's claim and skip with
// real taps, and the day's pick over a moved clock with restarts.
#include "app/board_inspection.h"
#include "board_support.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/challenge_draw.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "rewards/challenge_panel.h"
#include "session/skill_level.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using foundation::DataManager;
using foundation::UserManager;
using nlohmann::json;
using test::ask;

// Tasks of the shipped table by the counter they watch.
constexpr int passTask = 1, redTask = 2, yellowTask = 3, starsTask = 5, goldTask = 7, makeBallTask = 8,
              fireBallTask = 9, comboTask = 10, spoonTask = 11, bigRedTask = 12, manyThreeStarsTask = 19;

void setSlots(int first, int second, int third) {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey("DB_ChallengeOpen", 1);
    data.SaveDBKey("DB_ChallengeID1", first);
    data.SaveDBKey("DB_ChallengeID2", second);
    data.SaveDBKey("DB_ChallengeID3", third);
}

std::string counterOf(int task) {
    return foundation::challengeCounterOf(DataManager::Instance().dDataChallenge, task);
}

int progress(int task) {
    return DataManager::Instance().getChallenge(counterOf(task), task);
}

void setProgress(int task, int value) {
    DataManager::Instance().SaveDBKey(std::to_string(task) + "Challenge" + counterOf(task), value);
}

int slot(int n) {
    return DataManager::Instance().GetDBKey("DB_ChallengeID" + std::to_string(n), 0);
}

// ---- The counter's carry between slots ----

TEST(Challenge, ACounterStopsAtItsTargetAndCarriesOnlyWhatTheFirstSlotLacked) {
    test::TextLevel text;
    text.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    app::Driver driver(test::levelOptions(test::writeLevel(text, "challenge-carry")));
    ask(driver, "settle");
    DataManager& data = DataManager::Instance();
    struct Case {
        const char* what;
        int first, second;  // progress of task 2 (target 60) in slot 1 and task 12 (target 120) in slot 2
        int count;
        int firstAfter, secondAfter;
    };
    for (const Case c :
         {Case{"below the target", 10, 7, 5, 15, 7}, Case{"capped: slot 2 gains what slot 1 lacked", 58, 7, 5, 60, 9},
          Case{"slot 1 full: a count of 1 changes neither", 60, 7, 1, 60, 7},
          Case{"slot 1 one short: 5 fills it and adds 1 to slot 2", 59, 7, 5, 60, 8},
          Case{"slot 2 capped too", 50, 119, 30, 60, 120}}) {
        setSlots(redTask, bigRedTask, 0);
        setProgress(redTask, c.first);
        setProgress(bigRedTask, c.second);
        data.SetChallenge("killhong", c.count);
        EXPECT_EQ(progress(redTask), c.firstAfter) << c.what;
        EXPECT_EQ(progress(bigRedTask), c.secondAfter) << c.what;
    }
    // A counter that no slot watches changes nothing; a clear sets one task's counter to 0.
    setSlots(yellowTask, 0, 0);
    setProgress(redTask, 4);
    data.SetChallenge("killhong", 3);
    EXPECT_EQ(progress(redTask), 4);
    data.SetChallenge("killhong", 0, true, redTask);
    EXPECT_EQ(progress(redTask), 0);
}

// ---- Each counter raised by real play ----

struct PlayCase {
    friend void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.what; }
    const char* what;
    std::vector<std::string> rows;  // top row first
    std::string swipe;              // row from the bottom, column, direction
    int task;
    int atLeast;
};

class ChallengeBoard : public testing::TestWithParam<PlayCase> {};

TEST_P(ChallengeBoard, ASwipeRaisesTheTaskThatWatchesWhatItDid) {
    const PlayCase& c = GetParam();
    test::TextLevel text;
    text.rows = c.rows;
    app::Driver driver(test::levelOptions(test::writeLevel(text, std::string("challenge-") + c.what)));
    ask(driver, "settle");
    setSlots(c.task, yellowTask == c.task ? redTask : yellowTask, 0);
    setProgress(c.task, 0);
    ask(driver, "swipe " + c.swipe);
    ask(driver, "settle");
    ask(driver, "wait 6");
    EXPECT_GE(progress(c.task), c.atLeast) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Counters, ChallengeBoard,
    testing::Values(PlayCase{"red", {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"}, "2 2 right", redTask, 3},
                    PlayCase{"yellow", {"ACDAC", "CDACD", "BBABD", "DACDA", "ACDAC"}, "2 2 right", yellowTask, 3},
                    PlayCase{"ballMade", {"BCDBC", "CDADC", "AABAA", "DBCDB", "BCDBC"}, "3 2 down", makeBallTask, 1},
                    PlayCase{"ballFired", {"BCDBC", "CDBCD", "AB*AD", "DBCDB", "BCDBC"}, "2 2 left", fireBallTask, 1},
                    PlayCase{"twoBalls", {"BCDBC", "CDBCD", "A**AD", "DBCDB", "BCDBC"}, "2 1 right", fireBallTask, 2},
                    PlayCase{"combo", {"BCDBC", "CDBCD", "Ba1BD", "DBCDB", "BCDBC"}, "2 1 right", comboTask, 1}),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.what); });

// No shipped task watches the obstacle counters yet, so each case gives task 1 the counter it checks.
TEST(Challenge, ObstaclesRaiseTheirCountersWhenPlayRemovesThem) {
    struct Case {
        const char* what;
        const char* counter;
        std::vector<std::string> rows, barriers, ices;
        std::vector<test::TextLevel::Cell> cells;
        int expected;
    };
    const std::vector<std::string> lineBoard = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    const Case cases[] = {
        // Two one-stage cookies under the line, and a three-stage one that only steps down.
        {"cookies", "killbg", lineBoard, {".....", ".....", "ccC..", ".....", "....."}, {}, {}, 2},
        // An ice cream comes free when the ice over it breaks.
        {"ice cream",
         "killxg",
         lineBoard,
         {".....", ".....", "i....", ".....", "....."},
         {".....", ".....", "1....", ".....", "....."},
         {},
         1},
        // A flea beside the line, on the cell above its first piece.
        {"flea", "killtz", lineBoard, {}, {}, {{"top", 1, 0, "T#0#0#"}}, 1},
        // A plain chocolate and a red one beside the red line; the blue one stays.
        {"chocolates", "killqkl", {"BCDBC", "CQBCD", "AABAD", "RBTDB", "BCDBC"}, {}, {}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TextLevel text;
        text.rows = c.rows;
        text.barriers = c.barriers;
        text.ices = c.ices;
        text.cells = c.cells;
        text.moves = 5;
        text.goals = R"([{"A": 30}])";  // out of reach: no finale blasts the board after the move
        app::Driver driver(test::levelOptions(test::writeLevel(text, std::string("challenge-") + c.what)));
        ask(driver, "settle");
        DataManager::Instance().dDataChallenge =
            foundation::Table::parse(std::string("# tasks\nkey,title,titlekey,number,reward1,reward2,lv,icon,\n1,t,") +
                                         c.counter + ",10,6,1,1,flag,",
                                     "Challenge");
        setSlots(1, 0, 0);
        DataManager::Instance().SaveDBKey(std::string("1Challenge") + c.counter, 0);
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");
        ask(driver, "wait 2");
        ask(driver, "settle");
        EXPECT_EQ(DataManager::Instance().getChallenge(c.counter, 1), c.expected) << ask(driver, "board").dump();
        EXPECT_FALSE(driver.failed()) << ask(driver, "state").dump();
    }
}

TEST(Challenge, TheSpoonCountsWhenItHitsAPiece) {
    test::TextLevel text;
    text.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    app::Driver driver(test::levelOptions(test::writeLevel(text, "challenge-spoon")));
    ask(driver, "set DB_iNowPassLevelID 9");
    ask(driver, "settle");
    setSlots(spoonTask, 0, 0);
    setProgress(spoonTask, 0);
    ASSERT_GE(session::SkillLevel::held(session::Put_SkillType::skill_spoon), 1);
    ask(driver, "tap Skill1_Btn");
    ask(driver, "wait 0.4");
    const engine::Vec2 pixel = app::cellPixel(2, 2);
    ask(driver, "press " + std::to_string(pixel.x) + " " + std::to_string(pixel.y));
    ask(driver, "release");
    ask(driver, "settle");
    EXPECT_EQ(progress(spoonTask), 1);
}

// ---- On the map ----

class ChallengeMap : public testing::Test {
protected:
    void start(const std::string& time, bool fresh = true, std::uint64_t seed = 1) {
        driver.reset();
        app::Options options;
        options.seeded = true;
        options.seed = seed;
        options.time = time;
        options.save = save;
        if (fresh) std::filesystem::remove_all(save);
        driver.emplace(options);
        test::returningPlayer(*driver, 12);
        test::signedInToday(*driver);
        ask(*driver, "settle");
        ask(*driver, "wait 1");
        while (!panels().empty()) ASSERT_TRUE(tap("S_CloseButton"));
    }
    void SetUp() override {
        save = std::filesystem::temp_directory_path() /
               ("challenge-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        std::filesystem::remove_all(save);
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    bool tap(const std::string& name, double wait = 0.8) { return test::tap(*driver, name, wait); }
    /// Opens the panel from the map's challenge button, as the player does.
    void openPanel() {
        while (!panels().empty()) ASSERT_TRUE(tap("S_CloseButton"));
        ASSERT_TRUE(tap("ChallengeBtn"));
        ASSERT_EQ(panels(), std::vector<std::string>{"Challenge"});
    }
    std::string row(int n) { return "Canvas/Challenge/bg/ChallengeFather/ChallengeObj" + std::to_string(n); }
    bool shown(const std::string& path) {
        const json answer = ask(*driver, "widgets");
        for (const json& w : answer["widgets"])
            if (w["path"] == path) return true;
        return false;
    }
    std::string today() { return foundation::Util::GetNowTime_Day(); }
    std::string mapGold() {
        map::LevelSceneUI* screen = map::LevelSceneUI::action.get();
        engine::Node* figure = screen ? screen->node().find("TopPanel/Gold/GoldGameParent") : nullptr;
        auto* text = figure ? figure->get<engine::Text>() : nullptr;
        return text ? text->text() : "(no gold figure)";
    }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

TEST_F(ChallengeMap, AGoldSpendInAShopAndARecordedWinRaiseTheirCounters) {
    start("2027-05-10T12:00:00");
    setSlots(goldTask, 0, 0);
    ask(*driver, "set db_gold 500");
    DataManager::Instance().OpenBuySkillSwitchIconType = 3;
    ask(*driver, "open BuySkill");
    ask(*driver, "wait 0.8");
    ASSERT_TRUE(tap("BuyButton"));
    EXPECT_EQ(progress(goldTask), 1) << "one spend, whatever its amount";

    // Level 13 won with 3 stars: a new level, three new stars, a three-star win. Again with a better score: only
    // the three-star win counts again. With a worse score: nothing.
    struct Step {
        int score;
        int passed, stars, threeStars;
    };
    setSlots(passTask, starsTask, manyThreeStarsTask);
    for (const int task : {passTask, starsTask, manyThreeStarsTask}) setProgress(task, 0);
    for (const Step s : {Step{5000, 1, 3, 1}, Step{6000, 1, 3, 2}, Step{4000, 1, 3, 2}}) {
        UserManager::Instance().SetLevelStarAndScore(13, 3, s.score);
        EXPECT_EQ(progress(passTask), s.passed) << "score " << s.score;
        EXPECT_EQ(progress(starsTask), s.stars) << "score " << s.score;
        EXPECT_EQ(progress(manyThreeStarsTask), s.threeStars) << "score " << s.score;
    }
}

TEST_F(ChallengeMap, ClaimPaysOnceAndRefillsFromTheDaysPickAndAnUnfinishedTaskPaysNothing) {
    start("2027-05-11T12:00:00");
    setSlots(redTask, starsTask, 0);
    setProgress(redTask, 60);
    ask(*driver, "set DB_OpenToDayUI" + today() + " 0");
    ask(*driver, "set db_gold 0");
    openPanel();
    EXPECT_FALSE(shown(row(1) + "/N_SkipButton")) << "a finished task cannot be skipped";
    ASSERT_TRUE(tap(row(1) + "/N_ClaimButton", 1.5));
    EXPECT_EQ(UserManager::Instance().getGold(), 20) << "task 2 pays 20 gold";
    const int refill = slot(1);
    EXPECT_NE(refill, 0) << "the day's pick refills the slot";
    EXPECT_NE(refill, starsTask);
    EXPECT_NE(refill, passTask);
    EXPECT_EQ(progress(refill), 0);
    EXPECT_EQ(DataManager::Instance().GetDBKey("DB_OpenToDayUI" + today(), 0), 1);
    // The refilled row is unfinished: claiming it, or the other unfinished row, pays nothing.
    ASSERT_TRUE(tap(row(1) + "/N_ClaimButton"));
    ASSERT_TRUE(tap(row(2) + "/N_ClaimButton"));
    EXPECT_EQ(UserManager::Instance().getGold(), 20);
    EXPECT_EQ(slot(1), refill);
    EXPECT_EQ(slot(2), starsTask);
    EXPECT_FALSE(shown("Canvas/Challenge/bg/ChallengeFather/ChallengeObjNull/objbg/objTitle"));
}

TEST_F(ChallengeMap, ClaimingTheOnlyTaskAfterTheDaysPickLeavesThePlaceholder) {
    start("2027-05-12T12:00:00");
    setSlots(0, yellowTask, 0);
    setProgress(yellowTask, 60);
    ask(*driver, "set DB_OpenToDayUI" + today() + " 1");
    openPanel();
    const int spoons = UserManager::Instance().getSkill_xipai();
    ASSERT_TRUE(tap(row(2) + "/N_ClaimButton", 1.5));
    EXPECT_EQ(slot(2), 0);
    EXPECT_EQ(UserManager::Instance().getSkill_xipai(), spoons + 1) << "task 3 pays a shuffle";
    EXPECT_TRUE(shown("Canvas/Challenge/bg/ChallengeFather/ChallengeObjNull/objbg/objTitle"));
}

TEST_F(ChallengeMap, SkipCostsTenGoldOnceADayAndShortGoldOpensTheGoldShop) {
    start("2027-05-13T12:00:00");
    setSlots(starsTask, redTask, yellowTask);
    // 9 gold: the gold shop opens, nothing is spent, the task stays and the day's skip is still there.
    ask(*driver, "set db_gold 9");
    openPanel();
    ASSERT_TRUE(tap(row(1) + "/N_SkipButton"));
    EXPECT_EQ(panels().back(), "BuyGold");
    EXPECT_EQ(UserManager::Instance().getGold(), 9);
    EXPECT_EQ(slot(1), starsTask);
    EXPECT_EQ(DataManager::Instance().GetDBKey("DB_ChallengeRes" + today(), 0), 0);
    while (!panels().empty()) ASSERT_TRUE(tap("S_CloseButton"));

    ask(*driver, "set db_gold 25");
    setProgress(starsTask, 2);
    openPanel();
    ASSERT_TRUE(tap(row(1) + "/N_SkipButton"));
    EXPECT_EQ(UserManager::Instance().getGold(), 15);
    EXPECT_EQ(mapGold(), "15") << "the map behind the panel shows the gold that the skip left";
    const int drawn = slot(1);
    EXPECT_NE(drawn, starsTask);
    EXPECT_NE(drawn, passTask);
    for (const int held : {redTask, yellowTask}) EXPECT_NE(counterOf(drawn), counterOf(held));
    EXPECT_NE(counterOf(drawn), "start") << "nor the skipped task's own counter";
    EXPECT_EQ(progress(drawn), 0);
    EXPECT_EQ(progress(starsTask), 0) << "the old task's counter is reset";
    // Used today: another row's skip does nothing.
    ASSERT_TRUE(tap(row(2) + "/N_SkipButton"));
    EXPECT_EQ(UserManager::Instance().getGold(), 15);
    EXPECT_EQ(slot(2), redTask);
    // Tomorrow it is there again.
    while (!panels().empty()) ASSERT_TRUE(tap("S_CloseButton"));
    start("2027-05-14T12:00:00", false);
    setSlots(drawn, redTask, yellowTask);
    openPanel();
    ASSERT_TRUE(tap(row(2) + "/N_SkipButton"));
    EXPECT_EQ(UserManager::Instance().getGold(), 5);
    EXPECT_NE(slot(2), redTask);
}

TEST_F(ChallengeMap, DrawsNeverGiveTaskOneOrAWatchedCounterAndEndWhenNothingFits) {
    start("2027-05-15T12:00:00");
    const foundation::Table& tasks = DataManager::Instance().dDataChallenge;
    const std::array<int, 3> slots{starsTask, redTask, 0};
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const auto drawn = foundation::drawChallengeTask(tasks, slots, true);
        ASSERT_TRUE(drawn);
        EXPECT_NE(*drawn, passTask);
        EXPECT_NE(counterOf(*drawn), "start");
        EXPECT_NE(counterOf(*drawn), "killhong");
        seen.insert(*drawn);
    }
    EXPECT_GT(seen.size(), 10u) << "the draw spreads over the tasks that fit";
    // A table in which nothing fits: the draw ends with nothing, and the pick stores nothing.
    const foundation::Table small = foundation::Table::parse(
        "# tasks\nkey,title,titlekey,number,reward1,reward2,lv,icon,\n1,a,pass,1,6,1,1,flag,\n2,b,pass,1,6,1,1,flag,",
        "small");
    EXPECT_FALSE(foundation::drawChallengeTask(small, {2, 0, 0}, false));
    EXPECT_FALSE(foundation::drawChallengeTask(small, {1, 0, 0}, true));
    EXPECT_EQ(foundation::drawChallengeTask(small, {1, 0, 0}, false), 2);
}

TEST_F(ChallengeMap, WithTheChallengesClosedThePanelShowsOnlyThePlaceholder) {
    start("2027-05-16T12:00:00");
    setSlots(starsTask, redTask, 0);
    ask(*driver, "set DB_ChallengeOpen 0");
    ask(*driver, "open Challenge");
    ask(*driver, "wait 0.8");
    EXPECT_FALSE(shown(row(1) + "/objTitle"));
    EXPECT_FALSE(shown(row(2) + "/objTitle"));
    EXPECT_TRUE(shown("Canvas/Challenge/bg/ChallengeFather/ChallengeObjNull/objbg/objTitle"));
}

TEST_F(ChallengeMap, OneTaskADayFromTaskOneUntilTheSlotsAreFull) {
    // Day 1 picks task 1; days 2 and 3 (one across a month's end, with restarts) add one each; day 4 adds nothing.
    start("2027-05-30T09:00:00");
    EXPECT_EQ(slot(1), passTask);
    EXPECT_EQ(slot(2), 0);
    start("2027-05-30T22:00:00", false);
    EXPECT_EQ(slot(2), 0) << "one pick a day";
    start("2027-05-31T08:00:00", false);
    const int second = slot(2);
    EXPECT_GE(second, 2);
    EXPECT_EQ(slot(3), 0);
    start("2027-06-01T08:00:00", false);
    const int third = slot(3);
    EXPECT_GE(third, 2);
    EXPECT_NE(third, second);
    start("2027-06-02T08:00:00", false);
    EXPECT_EQ(slot(1), passTask);
    EXPECT_EQ(slot(2), second);
    EXPECT_EQ(slot(3), third);
    EXPECT_EQ(DataManager::Instance().GetDBKey("DB_OpenToDayUI" + today(), 0), 0) << "no pick stored when full";
    // A slot claimed empty on a later day is filled by that day's pick at the next start.
    DataManager::Instance().SaveDBKey("DB_ChallengeID2", 0);
    start("2027-06-02T18:00:00", false);
    EXPECT_GE(slot(2), 2);
    EXPECT_NE(slot(2), passTask);
}

}  // namespace

namespace {

TEST_F(ChallengeMap, TheMapMarksItsChallengeButtonWhileAFinishedTaskWaits) {
    start("2027-05-17T12:00:00");
    setSlots(redTask, 0, 0);
    setProgress(redTask, 60);
    ask(*driver, "set DB_OpenToDayUI" + today() + " 1");
    start("2027-05-17T13:00:00", false);
    auto marked = [] {
        engine::Node* marker = map::LevelSceneUI::action->node().find("ParentRight/ChallengeBtn/ChallengeBtn_");
        return marker && marker->activeSelf();
    };
    EXPECT_TRUE(marked());
    openPanel();
    ASSERT_TRUE(tap(row(1) + "/N_ClaimButton", 1.5));
    EXPECT_FALSE(marked()) << "claimed: nothing waits";
}

// A level won by a real swipe raises the level counters as the win is saved: a new level passed, its new stars, and
// a three-star win only when it has three.
TEST(ChallengeWin, ARealWinRaisesThePassedLevelAndItsStars) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.goals = R"([{"A": 3}])";
    level.moves = 10;
    const auto folder = test::writeLevel(level, "challenge-win");
    app::Driver driver(test::levelOptions(folder));
    ask(driver, "set FIRSTTIMETOPLAYZZZ 0");
    ask(driver, "set DB_ChallengeOpen 1");
    // Tasks 1, 5 and 6 watch the passed levels, the new stars and the three-star wins.
    for (int slot = 1; slot <= 3; ++slot) {
        const int task = slot == 1 ? 1 : slot + 3;
        ask(driver, "set DB_ChallengeID" + std::to_string(slot) + " " + std::to_string(task));
    }
    test::signedInToday(driver);
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    ask(driver, "wait 3");
    DataManager& data = DataManager::Instance();
    const int stars = data.GetDBKey("DB_LevelStar_1", 0);
    ASSERT_GE(stars, 1) << "the level was not won";
    EXPECT_EQ(data.GetDBKey("1Challengepass", 0), 1);
    EXPECT_EQ(data.GetDBKey("5Challengestart", 0), std::min(stars, 4));
    EXPECT_EQ(data.GetDBKey("6Challengepass3", 0), stars == 3 ? 1 : 0);
    EXPECT_FALSE(driver.failed()) << ask(driver, "state").dump();
    std::filesystem::remove_all(folder);
}

}  // namespace
