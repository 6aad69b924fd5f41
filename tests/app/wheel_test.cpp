// The lucky wheel through the real game on the map, with real taps and videos watched on the ad card: the prices of
// a day's spins, the map button's waits, the no-repeat rule, a new order each day, the weight columns, and a game
// killed at every moment of a spin, which must neither lose the prize nor give it or take the gold twice.
#include "app/game_app.h"
#include "board_support.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "holdings.h"
#include "kill_support.h"
#include "platform/ads_network.h"
#include "rewards/lottery_day.h"
#include "rewards/lottery_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using foundation::DataManager;
using foundation::UserManager;
using nlohmann::json;
using platform::AdsNetwork;
using rewards::LotteryDay;
using rewards::LotteryPanel;
using test::ask;

constexpr double fullVideo = AdsNetwork::videoSeconds + 0.2;
// From Stop to the prize: the turn under way, the longest run-out, and a little more.
constexpr double stopToPrize = LotteryPanel::turnSeconds + 2 + 0.2 * 7 + 0.3;
// A panel's button acts once its press has played.
constexpr double pressed = DataManager::btnAnimationTime + 0.05;
constexpr double prizeToClose = LotteryPanel::closeAfterPrizeSeconds + 0.8;

using test::Holdings;
using test::holdings;

void addPrize(Holdings& held, const LotteryDay::Prize& prize) {
    test::addReward(held, prize.item, prize.count);
}

std::filesystem::path saveFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("wheel-" + name + "-" + std::to_string(::getpid()));
}

app::Options optionsAt(const std::filesystem::path& save, const std::string& time) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.time = time;
    options.save = save;
    return options;
}

/// A returning player past level 12 on the map, signed in today so that nothing opens over it.
void openMap(app::Driver& driver) {
    test::returningPlayer(driver, 12);
    test::signedInToday(driver);
    ask(driver, "settle");
    ask(driver, "wait 1");
}

using test::tap;

using test::panels;

class WheelTest : public testing::Test {
protected:
    void start(const std::string& time, bool fresh = true) {
        driver.reset();
        if (fresh) std::filesystem::remove_all(save);
        driver.emplace(optionsAt(save, time));
        openMap(*driver);
        while (!panels(*driver).empty()) ASSERT_TRUE(tap(*driver, "S_CloseButton"));
    }
    void SetUp() override { save = saveFolder(testing::UnitTest::GetInstance()->current_test_info()->name()); }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        std::filesystem::remove_all(save);
    }
    std::string today() { return foundation::Util::GetNowTime_Day(); }
    std::string saved(const std::string& key) {
        const json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump();
    }
    bool visible(const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets)
            if (widget["path"].get<std::string>().ends_with("/" + name)) return true;
        return false;
    }
    /// Taps the map's wheel button; answers whether the wheel opened.
    bool openWheel() {
        if (!tap(*driver, "LotterUIBtn", 1.2)) return false;
        return panels(*driver) == std::vector<std::string>{"Lottery"};
    }
    void watchVideo() {
        ASSERT_TRUE(tap(*driver, "ViewAd_Button", 0.5));
        ASSERT_EQ(driver->app().adsNetwork().card(), AdsNetwork::Card::rewarded);
        ask(*driver, "wait " + std::to_string(fullVideo));
        ask(*driver, "tap Ad/Close");
        ask(*driver, "wait 0.3");
    }
    /// With the wheel turning: Stop, checks the grant at once, and waits until the panel has closed. Answers the
    /// slot index won.
    int stopAndCollect() {
        EXPECT_TRUE(visible("Stop_Button"));
        const Holdings before = holdings();
        EXPECT_TRUE(tap(*driver, "Stop_Button", 0.05));
        // A second press, before the first has acted, counts for nothing.
        tap(*driver, "Stop_Button", pressed);
        const int slot = LotteryPanel::panel ? LotteryPanel::panel->drawnSlot() : -1;
        EXPECT_GE(slot, 0);
        Holdings expected = before;
        addPrize(expected, LotteryDay::today().prizeOf(slot));
        EXPECT_EQ(holdings(), expected) << "slot " << slot;
        EXPECT_FALSE(LotteryPanel::panel->mayClose());
        ask(*driver, "wait " + std::to_string(stopToPrize + prizeToClose));
        EXPECT_TRUE(panels(*driver).empty());
        EXPECT_EQ(holdings(), expected) << "the showing gave more";
        return slot;
    }
    int spinByVideo() {
        EXPECT_TRUE(openWheel());
        EXPECT_TRUE(visible("ViewAd_Button"));
        EXPECT_FALSE(visible("pay_Button"));
        watchVideo();
        return stopAndCollect();
    }
    int spinForGold() {
        EXPECT_TRUE(openWheel());
        EXPECT_TRUE(visible("pay_Button"));
        EXPECT_FALSE(visible("ViewAd_Button"));
        const int gold = UserManager::Instance().getGold();
        EXPECT_TRUE(tap(*driver, "pay_Button", pressed));
        EXPECT_EQ(UserManager::Instance().getGold(), gold - 50);
        return stopAndCollect();
    }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

TEST_F(WheelTest, ADaysSpinsArePaidByVideoThenGoldWithTheMapButtonsWaitsBetween) {
    start("2027-03-30T10:00:00");
    const std::string day1 = today();
    spinByVideo();
    EXPECT_EQ(saved("DB_Lottey_DayNumber" + day1), "1");
    // The map's button waits 120 s: meanwhile a tap opens nothing and the wait is counted down.
    EXPECT_TRUE(visible("LotterTimeText"));
    EXPECT_FALSE(openWheel());
    ask(*driver, "clock 100");
    ask(*driver, "wait 1.5");
    EXPECT_FALSE(openWheel());
    ask(*driver, "clock 10");
    ask(*driver, "wait 1.5");
    EXPECT_FALSE(visible("LotterTimeText"));
    spinByVideo();
    // After the second, 300 s, through a restart.
    start("2027-03-30T10:04:00", false);
    EXPECT_FALSE(openWheel());
    start("2027-03-30T10:09:00", false);
    spinByVideo();
    // After the third there is no wait; the fourth costs 50 gold, and 49 is not enough.
    EXPECT_FALSE(visible("LotterTimeText"));
    ask(*driver, "set db_gold 49");
    ASSERT_TRUE(openWheel());
    ASSERT_TRUE(tap(*driver, "pay_Button", 0.5));
    EXPECT_EQ(UserManager::Instance().getGold(), 49);
    EXPECT_FALSE(visible("Stop_Button"));
    EXPECT_EQ(saved("DB_Lottey_ChargesPaid"), "0");
    ASSERT_TRUE(tap(*driver, "S_CloseButton"));
    ask(*driver, "set db_gold 50");
    spinForGold();
    EXPECT_EQ(saved("DB_Lottey_DayNumber" + day1), "4");
    EXPECT_EQ(saved("DB_Lottey_NextTime"), "0");

    // Over a month's end on the moved clock, a new day brings the videos back with a new order of the slots.
    ask(*driver, "clock " + std::to_string(2 * 86400));
    ask(*driver, "wait 1.5");
    const std::string day2 = today();
    ASSERT_EQ(day2, "20270401");
    spinByVideo();
    EXPECT_EQ(saved("DB_Lottey_DayNumber" + day2), "1");
    EXPECT_NE(saved("DB_ZhuanpansResultList" + day2), "");
    EXPECT_NE(saved("DB_ZhuanpansResultList" + day2), saved("DB_ZhuanpansResultList" + day1));
    // and a restart on that day keeps its order.
    const std::string order = saved("DB_ZhuanpansResultList" + day2);
    start("2027-04-01T18:00:00", false);
    EXPECT_TRUE(openWheel());
    EXPECT_EQ(saved("DB_ZhuanpansResultList" + day2), order);
}

TEST_F(WheelTest, EightSpinsOfADayWinEightDifferentSlotsAndTheNinthStartsAgain) {
    start("2027-05-10T08:00:00");
    ask(*driver, "set db_gold 1000");
    std::set<int> won;
    for (int spin = 1; spin <= 8; ++spin) {
        SCOPED_TRACE(spin);
        ask(*driver, "clock 301");  // past any wait of the map's button
        ask(*driver, "wait 1.5");
        won.insert(spin <= LotteryDay::videoSpins ? spinByVideo() : spinForGold());
        EXPECT_EQ(won.size(), std::size_t(spin)) << "a slot was won twice";
    }
    spinForGold();
    EXPECT_EQ(LotteryDay::today().won().size(), 1u);
    EXPECT_EQ(saved("DB_Lottey_DayNumber" + today()), "9");
}

// A fixture table in which one row outweighs all others by far in the column in force must give that row.
TEST_F(WheelTest, TheSpinCountSelectsTheWeightColumn) {
    start("2027-06-02T12:00:00");
    const std::string fixture =
        "# a fixture of the wheel's prizes\n"
        "key,icon,inumber,name,imax0,imax1,imax2,imax3,imax4,\n"
        "1,6,20,a,0,0,0,0,0,\n2,1,1,b,1000000,0,0,0,0,\n3,7,2,c,0,0,0,0,0,\n4,2,1,d,0,0,0,0,0,\n"
        "5,6,100,e,0,1000000,0,0,0,\n6,9,1,f,0,0,0,0,0,\n7,3,1,g,0,0,0,0,0,\n8,14,2,h,0,0,0,0,0,";
    DataManager::Instance().dDatazhuanpan = foundation::Table::parse(fixture, "wheel fixture");
    const LotteryDay day = LotteryDay::today();
    // The day's first spin draws with column 1, so row 5.
    EXPECT_EQ(day.rowOfSlot(spinByVideo() + 1), 5);
    // Once four have been drawn today, column 0 is in force: row 2.
    ask(*driver, "set DB_ZhuanpanClickCount" + today() + " 4");
    ask(*driver, "clock 121");
    ask(*driver, "wait 1.5");
    EXPECT_EQ(day.rowOfSlot(spinByVideo() + 1), 2);
}

// A purchase granted on the map while the wheel turns (the store may tell of one late) closes the wheel; the spin
// paid for stays paid and turns again, for nothing more, on the next opening.
TEST_F(WheelTest, APurchaseOnTheMapClosesTheWheelAndItsPaidSpinWaits) {
    start("2027-08-20T09:00:00");
    ask(*driver, "set DB_Lottey_DayNumber" + today() + " 3");
    ask(*driver, "set db_gold 60");
    ASSERT_TRUE(openWheel());
    ASSERT_TRUE(tap(*driver, "pay_Button", pressed));
    ASSERT_TRUE(visible("Stop_Button"));
    ask(*driver, "message GoogleCallBack Vantrope_199_01#pkg#prod#token-wheel");
    ask(*driver, "wait 1");
    EXPECT_TRUE(panels(*driver).empty());
    EXPECT_EQ(saved("DB_Lottey_ChargesPaid"), "1");
    const int gold = UserManager::Instance().getGold();
    EXPECT_GT(gold, 10) << "the pack was granted";
    ASSERT_TRUE(openWheel());
    EXPECT_TRUE(visible("Stop_Button"));
    EXPECT_EQ(UserManager::Instance().getGold(), gold);
    stopAndCollect();
    EXPECT_EQ(LotteryDay::today().won().size(), 1u);
}

// The game is killed at moments of a gold spin: while the wheel turns, just after Stop, while it runs out, while
// the prize shows and after the panel closed. A spin killed before Stop resumes on the next opening for free;
// in every case the gold is paid once and the prize given once.
TEST(WheelKilled, AQuitAtAnyMomentOfASpinLosesAndDoublesNothing) {
    const std::string time = "2027-07-15T15:00:00";
    // What a player holds before the spin, on a game set up the same way.
    Holdings before{};
    {
        const auto save = saveFolder("killed-baseline");
        std::filesystem::remove_all(save);
        app::Driver driver(optionsAt(save, time));
        openMap(driver);
        before = holdings();
        std::filesystem::remove_all(save);
    }
    const double moments[] = {1.0, pressed, 1.0, stopToPrize, prizeToClose};  // waits before each kill, in order
    constexpr int momentCount = int(std::size(moments));
    for (int killAt = 0; killAt < momentCount; ++killAt) {
        SCOPED_TRACE(killAt);
        const auto save = saveFolder("killed-" + std::to_string(killAt));
        std::filesystem::remove_all(save);
        test::killAtMoment(killAt, [&](const test::Reached& reached) {
            app::Driver driver(optionsAt(save, time));
            openMap(driver);
            ask(driver, "set DB_Lottey_DayNumber" + foundation::Util::GetNowTime_Day() + " 3");
            ask(driver, "set db_gold " + std::to_string(before[6] + 50));
            if (!tap(driver, "LotterUIBtn", 1.2) || !tap(driver, "pay_Button", pressed)) ::_exit(3);
            for (int moment = 0; moment < momentCount; ++moment) {
                if (moment == 1 && !tap(driver, "Stop_Button", 0)) ::_exit(4);
                ask(driver, "wait " + std::to_string(moments[moment]));
                reached();
            }
        });
        if (HasFatalFailure()) return;

        app::Driver after(optionsAt(save, time));
        openMap(after);
        while (!panels(after).empty()) ASSERT_TRUE(tap(after, "S_CloseButton"));
        const bool stopped = killAt > 0;
        EXPECT_EQ(DataManager::Instance().GetDBKey("DB_Lottey_ChargesPaid", 0), stopped ? 0 : 1);
        if (!stopped) {
            // The paid spin turns again on opening, without a new payment, and is stopped now.
            ASSERT_TRUE(tap(after, "LotterUIBtn", 1.2));
            EXPECT_EQ(UserManager::Instance().getGold(), before[6]);
            ASSERT_TRUE(tap(after, "Stop_Button", pressed));
            ask(after, "wait " + std::to_string(stopToPrize + prizeToClose));
        }
        const LotteryDay day = LotteryDay::today();
        ASSERT_EQ(day.won().size(), 1u) << "one draw in all";
        EXPECT_EQ(day.stopped(), 4);
        Holdings expected = before;
        addPrize(expected, day.prizeOf(day.won()[0]));
        EXPECT_EQ(holdings(), expected);
        // Opening the wheel again gives nothing more.
        ask(after, "clock 1");
        ASSERT_TRUE(tap(after, "LotterUIBtn", 1.2));
        EXPECT_EQ(holdings(), expected);
        EXPECT_FALSE(after.failed());
        std::filesystem::remove_all(save);
    }
}

}  // namespace
