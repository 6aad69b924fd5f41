// A fortnight of a returning player on a moved clock, through the real game: one start a day and a second one on
// some days, a missed day, and the turn from January to February. Each day the map's own sign-in pop-up lights the
// ladder's next card and its take pays it, the day's challenge pick fills one more slot, the wheel's first spin is
// offered for a video with a new slot order and pays its prize, the map's wheel button then waits 120 s, and the
// gold shop's daily items are the same all day and drawn anew on another day.
#include "app/game_app.h"
#include "board_support.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/util.h"
#include "holdings.h"
#include "platform/ads_network.h"
#include "rewards/lottery_day.h"
#include "rewards/lottery_panel.h"
#include "rewards/sign_ladder.h"
#include "rewards/sign_panel.h"
#include "shop/daily_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using foundation::DataManager;
using nlohmann::json;
using rewards::LotteryDay;
using rewards::LotteryPanel;
using rewards::SignLadder;
using test::ask;

constexpr double fullVideo = platform::AdsNetwork::videoSeconds + 0.2;
constexpr double pressed = DataManager::btnAnimationTime + 0.05;
constexpr double stopToClosed =
    LotteryPanel::turnSeconds + 2 + 0.2 * 7 + 0.3 + LotteryPanel::closeAfterPrizeSeconds + 0.8;
constexpr int firstWait = 120;

/// A played day: its date, whether the game is started a second time that evening, and the ladder's card.
struct Day {
    const char* date;
    bool secondStart;
    int ladderDay;
};

// The ladder runs 1 to 7 and again from 1; 3 February is missed, so 4 February starts again at 1.
constexpr Day fortnight[] = {
    {"2027-01-26", false, 1}, {"2027-01-27", true, 2},  {"2027-01-28", false, 3}, {"2027-01-29", false, 4},
    {"2027-01-30", false, 5}, {"2027-01-31", true, 6},  {"2027-02-01", false, 7}, {"2027-02-02", false, 1},
    {"2027-02-04", true, 1},  {"2027-02-05", false, 2}, {"2027-02-06", false, 3}, {"2027-02-07", false, 4},
    {"2027-02-08", false, 5}, {"2027-02-09", true, 6},
};

class Fortnight : public testing::Test {
protected:
    void SetUp() override {
        save = std::filesystem::temp_directory_path() / ("fortnight-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save);
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        std::filesystem::remove_all(save);
    }
    /// Starts the game at `time` on the kept save, as a returning player past level 12, and lets the map arrive.
    /// Each start has a seed of its own, as each run of the game draws differently.
    void start(const std::string& time, std::uint64_t seed) {
        driver.reset();
        app::Options options;
        options.seeded = true;
        options.seed = seed;
        options.time = time;
        options.save = save;
        driver.emplace(options);
        test::returningPlayer(*driver, 12);
        ask(*driver, "settle");
        ask(*driver, "wait 1");
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    bool tap(const std::string& name, double wait = 0.8) { return test::tap(*driver, name, wait); }
    bool visible(const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets)
            if (widget["path"].get<std::string>().ends_with("/" + name)) return true;
        return false;
    }
    static int litCard() {
        int lit = 0;
        for (int day = 1; day <= SignLadder::days; ++day) {
            const engine::Node* light =
                rewards::SignPanel::panel->node().find("bg/SignObj/btn" + std::to_string(day) + "/light");
            if (light && light->activeInHierarchy()) lit = day;
        }
        return lit;
    }
    static int filledSlots() {
        int filled = 0;
        for (int slot = 1; slot <= 3; ++slot)
            filled += DataManager::Instance().GetDBKey("DB_ChallengeID" + std::to_string(slot), 0) > 0;
        return filled;
    }

    /// The sign-in that the map opened by itself: the day's card is lit and its take pays exactly that card.
    void takeTheSignIn(int ladderDay) {
        ASSERT_EQ(panels(), std::vector<std::string>{"Sign"});
        ASSERT_EQ(litCard(), ladderDay);
        test::Holdings expected = test::holdings();
        for (const SignLadder::Reward& reward : SignLadder::rewardsOf(ladderDay))
            test::addReward(expected, reward.item, reward.count);
        ASSERT_TRUE(tap("Continue_Button", 4));
        EXPECT_EQ(test::holdings(), expected);
        EXPECT_TRUE(panels().empty());
    }
    /// The first spin of the day: offered for a video, stopped, its prize paid; the map's button then waits.
    void spinTheWheel() {
        ASSERT_TRUE(tap("LotterUIBtn", 1.2));
        ASSERT_EQ(panels(), std::vector<std::string>{"Lottery"});
        EXPECT_TRUE(visible("ViewAd_Button"));
        EXPECT_FALSE(visible("pay_Button"));
        ASSERT_TRUE(tap("ViewAd_Button", 0.5));
        ask(*driver, "wait " + std::to_string(fullVideo));
        ask(*driver, "tap Ad/Close");
        ask(*driver, "wait 0.3");
        ASSERT_TRUE(visible("Stop_Button"));
        test::Holdings expected = test::holdings();
        ASSERT_TRUE(tap("Stop_Button", pressed));
        const LotteryDay::Prize prize = LotteryDay::today().prizeOf(LotteryPanel::panel->drawnSlot());
        test::addReward(expected, prize.item, prize.count);
        ask(*driver, "wait " + std::to_string(stopToClosed));
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(test::holdings(), expected);
        const std::int64_t now = foundation::Util::GetNowTime();
        EXPECT_NEAR(double(DataManager::Instance().GetDBKey("DB_Lottey_NextTime", std::int64_t(0))),
                    double(now + firstWait), 10);
    }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

TEST_F(Fortnight, EachDayBringsItsSignInChallengeWheelAndDailyItems) {
    std::set<std::string> slotOrders;
    std::set<std::vector<int>> itemLists;
    for (std::size_t index = 0; index < std::size(fortnight); ++index) {
        const Day& day = fortnight[index];
        SCOPED_TRACE(day.date);
        start(std::string(day.date) + "T10:00:00", 2 * index + 1);
        const std::string stamp = foundation::Util::GetNowTime_Day();

        takeTheSignIn(day.ladderDay);
        // One more task a day, the first ever being task 1, until the three slots are full.
        EXPECT_EQ(filledSlots(), std::min<int>(int(index) + 1, 3));
        if (index == 0) {
            EXPECT_EQ(DataManager::Instance().GetDBKey("DB_ChallengeID1", 0), 1);
        }
        spinTheWheel();
        slotOrders.insert(DataManager::Instance().GetDBKey("DB_ZhuanpansResultList" + stamp, std::string()));
        const std::vector<int> items = shop::DailyItems::today();
        EXPECT_EQ(items.size(), std::size_t(shop::DailyItems::slots));
        itemLists.insert(items);

        if (!day.secondStart) continue;
        // The same evening: no second sign-in, no second pick, the day's spin counted, the same daily items.
        start(std::string(day.date) + "T19:30:00", 2 * index + 2);
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(filledSlots(), std::min<int>(int(index) + 1, 3));
        EXPECT_EQ(LotteryDay::today().stopped(), 1);
        EXPECT_EQ(shop::DailyItems::today(), items);
    }
    // Every day drew its own slot order; the daily items were drawn anew on other days.
    EXPECT_EQ(slotOrders.size(), std::size(fortnight));
    EXPECT_GT(itemLists.size(), std::size(fortnight) / 2);
}

}  // namespace
