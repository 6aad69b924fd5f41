// The seven-day sign-in through the real game on the map, taken with real taps over a moved wall clock: one reward
// a day along the ladder, nothing more on a second press, day 1 again after day 7 and after a missed day, with a
// month's end and restarts of the game in between; and the map's button and arrival pop-up that open it.
#include "board_support.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "holdings.h"
#include "rewards/sign_ladder.h"
#include "rewards/sign_panel.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using foundation::UserManager;
using nlohmann::json;
using rewards::SignLadder;
using test::ask;

constexpr int secondsADay = 86400;
constexpr int itemCount = 11;

using test::Holdings;
using test::holdings;

/// The gain that a day of the ladder must bring, from the game's own table.
Holdings expectedGain(int day) {
    Holdings gain{};
    for (const SignLadder::Reward& reward : SignLadder::rewardsOf(day)) gain[reward.item] += reward.count;
    return gain;
}

class SignTest : public testing::Test {
protected:
    /// A returning player past level 12 on the map, at local time `time`; the save stays between starts.
    /// Unless `closePopUp` is false, the sign-in that the map opens by itself at such a start is closed.
    void start(const std::string& time, int passed = 12, bool fresh = true, bool closePopUp = true) {
        driver.reset();
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.time = time;
        options.save = save;
        if (fresh) std::filesystem::remove_all(save);
        driver.emplace(options);
        for (const std::string& line : {std::string("set FIRSTTIMETOPLAYZZZ 0"), std::string("set DB_FirstLogin 1"),
                                        std::string("set DB_FirstLogin1 1"),
                                        "set DB_iNowPassLevelID " + std::to_string(passed), std::string("settle")})
            ask(*driver, line);
        ask(*driver, "wait 1");
        if (closePopUp) closeAll();
    }
    void restart(const std::string& time) { start(time, 12, false); }
    void SetUp() override {
        save = std::filesystem::temp_directory_path() /
               ("sign-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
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
    /// Taps a visible widget; answers false when there is none to tap.
    bool tap(const std::string& name, double wait = 0.8) { return test::tap(*driver, name, wait); }
    void closeAll() {
        while (!panels().empty()) ASSERT_TRUE(tap("S_CloseButton"));
    }
    /// Opens the sign-in from the map's side button, as the player does.
    void openFromMap() {
        closeAll();
        ASSERT_TRUE(tap("SignBtn"));
        ASSERT_EQ(panels(), std::vector<std::string>{"Sign"});
    }
    engine::Node* card(int day) {
        return rewards::SignPanel::panel->node().find("bg/SignObj/btn" + std::to_string(day));
    }
    bool shown(int day, const char* part) {
        engine::Node* found = card(day) ? card(day)->find(part) : nullptr;
        return found && found->activeInHierarchy();
    }
    /// The day whose card is lit, or 0.
    int litDay() {
        int lit = 0;
        for (int day = 1; day <= SignLadder::days; ++day)
            if (shown(day, "light")) {
                EXPECT_EQ(lit, 0) << "two cards lit";
                lit = day;
            }
        return lit;
    }
    /// Takes today's day with the take button, checks that exactly `day`'s rewards arrive and that the panel closes.
    void takeDay(int day) {
        openFromMap();
        ASSERT_EQ(litDay(), day);
        for (int d = 1; d <= SignLadder::days; ++d) EXPECT_EQ(shown(d, "ok"), d < day) << "day " << d;
        const Holdings before = holdings();
        ASSERT_TRUE(tap("Continue_Button", 4));
        const Holdings after = holdings();
        const Holdings gain = expectedGain(day);
        for (int item = 1; item <= itemCount; ++item)
            EXPECT_EQ(after[item] - before[item], gain[item]) << "day " << day << ", item " << item;
        EXPECT_TRUE(panels().empty()) << "the panel closes after the take";
    }
    /// Opens the panel again on a day already taken: nothing to take, and a take of any day pays nothing.
    void secondPressPaysNothing(int takenDay) {
        openFromMap();
        EXPECT_FALSE(shown(takenDay, "light"));
        EXPECT_TRUE(shown(takenDay, "ok"));
        EXPECT_FALSE(rewards::SignPanel::panel->node().find("bg/Continue_Button")->activeInHierarchy());
        const Holdings before = holdings();
        for (int d = 1; d <= SignLadder::days; ++d) rewards::SignPanel::panel->ClickSign(d);
        ask(*driver, "wait 1");
        EXPECT_EQ(holdings(), before);
        closeAll();
    }
    void nextDay(int days = 1) { ask(*driver, "clock " + std::to_string(days * secondsADay)); }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

TEST_F(SignTest, TheTableGivesOneMapItemADayAndThreeOnDaySeven) {
    start("2027-01-20T12:00:00");
    for (int day = 1; day <= SignLadder::days; ++day) {
        const auto rewards = SignLadder::rewardsOf(day);
        EXPECT_EQ(rewards.size(), day == SignLadder::days ? 3u : 1u) << "day " << day;
        for (const auto& reward : rewards) {
            EXPECT_TRUE(reward.item >= 1 && reward.item <= itemCount) << "day " << day << " item " << reward.item;
            EXPECT_GT(reward.count, 0) << "day " << day;
        }
    }
}

TEST_F(SignTest, SevenDaysInARowClimbTheLadderThenDayOneAgainOverAMonthsEndAndRestarts) {
    // Day 1 on 27 January: the ladder crosses into February on day 6, and the game restarts on days 3 and 6.
    start("2027-01-27T10:00:00");
    for (int day = 1; day <= SignLadder::days; ++day) {
        if (day == 3)
            restart("2027-01-29T21:00:00");
        else if (day == 6)
            restart("2027-02-01T08:00:00");
        else if (day > 1)
            nextDay();
        takeDay(day);
        secondPressPaysNothing(day);
    }
    // The day after day 7 continues at day 1 with nothing marked.
    nextDay();
    takeDay(1);
    secondPressPaysNothing(1);
    EXPECT_EQ(foundation::DataManager::Instance().GetDBKey("DB_GGQianDaoCount", -1), 1);
}

TEST_F(SignTest, AMissedDayRestartsTheLadderAtDayOne) {
    start("2027-03-30T12:00:00");
    takeDay(1);
    nextDay();
    takeDay(2);
    nextDay(2);  // 1 April is missed
    restart("2027-04-02T09:00:00");
    takeDay(1);
    nextDay();
    takeDay(2);
}

TEST_F(SignTest, TheMapLeavesTheSignInAloneBelowLevelTen) {
    start("2027-05-10T12:00:00", 9);
    ask(*driver, "wait 1");
    EXPECT_TRUE(panels().empty());
    // The side button still opens it.
    takeDay(1);
}

TEST_F(SignTest, TheMapOpensTheSignInOnceARunFromLevelTen) {
    start("2027-05-10T12:00:00", 10, true, false);
    ASSERT_EQ(panels(), std::vector<std::string>{"Sign"});
    // Taken from the pop-up, the map's dot goes.
    const Holdings before = holdings();
    ASSERT_TRUE(tap("Continue_Button", 4));
    EXPECT_EQ(holdings()[6] - before[6], expectedGain(1)[6]);
    engine::Node* dot = engine::world().find("SignHongdian");
    EXPECT_TRUE(!dot || !dot->activeInHierarchy());
    // Taken today, a restart the same day brings no pop-up; the next day's run brings it again.
    start("2027-05-10T18:00:00", 10, false, false);
    EXPECT_TRUE(panels().empty());
    start("2027-05-11T12:00:00", 10, false, false);
    EXPECT_EQ(panels(), std::vector<std::string>{"Sign"});
}

}  // namespace
