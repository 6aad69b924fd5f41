// The shops through the real game on the map, pressed with real taps: the gold shop's coin rows and its
// remove-ads row, the daily items, the booster shop and the lives refill at the edge of their prices, and the
// free-coins countdown.
#include "board_support.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "shop/buy_gold_panel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using nlohmann::json;
using test::ask;

// Each test starts a game of its own in this process. Actions go in as text commands through the
// driver, while the checks read the game's own singletons and the open shop's node tree directly.
class GoldShopTest : public testing::Test {
protected:
    void SetUp() override {
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        // Mid-morning, so that the hours the tests move the clock stay within one day.
        options.time = "2027-03-10T10:00:00";
        // The process id keeps test programs that run side by side apart. Tests within one process
        // share this path, so the folder is emptied before the driver is built on it.
        options.save = std::filesystem::temp_directory_path() / ("goldshop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(options.save);
        driver.emplace(options);
        test::returningPlayer(*driver, 12);
        test::signedInToday(*driver);
        ask(*driver, "settle");
    }
    void open(const std::string& type) {
        ask(*driver, "open " + type);
        ask(*driver, "wait 0.8");
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next line. The
    // wait gives a panel time to open or close before the next check.
    void tap(const std::string& name) {
        const json answer = ask(*driver, "tap " + name);
        ASSERT_TRUE(answer["ok"].get<bool>()) << name << ": " << answer.dump();
        ask(*driver, "wait 0.8");
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    // The last entry of the list is taken as the front panel; with no panel open the answer is
    // false.
    bool frontIs(const std::string& type) {
        const auto open = panels();
        return !open.empty() && open.back() == type;
    }
    // The booster window names its close button differently from the other panels closed here. The
    // loops that call this until no panel is left rely on each tap closing one.
    void closeFront() { tap(frontIs("BuySkill") ? "S_Close" : "S_CloseButton"); }
    /// The shop's nodes below `path` that are shown, in order.
    std::vector<std::string> shownChildren(const std::string& path) {
        std::vector<std::string> names;
        // The shop has to be open here, since its panel is used without a check. A path that is
        // not found gives the same empty list as a parent with nothing shown.
        engine::Node* parent = shop::BuyGoldPanel::panel->node().find(path);
        if (!parent) return names;
        for (const auto& child : parent->children())
            if (child->activeSelf() && !child->destroying()) names.push_back(child->name());
        return names;
    }
    std::vector<std::string> dailyItems() { return shownChildren("bg/PanelList/Page2/DaojuSonF"); }
    int gold() { return foundation::UserManager::Instance().getGold(); }

    std::optional<app::Driver> driver;
};

TEST_F(GoldShopTest, CoinTabListsItsPacksInOrderAndTheRemoveAdsPackWhileAdsAreOn) {
    // Both passes run in one game, so the shop is closed and opened again to pick up the changed
    // flag: seven rows with 0, six with 1.
    for (const int adsFree : {0, 1}) {
        ask(*driver, "set db_ADHGFree " + std::to_string(adsFree));
        open("BuyGold");
        ASSERT_TRUE(shop::BuyGoldPanel::panel);
        tap("S_TButton");
        // Comparing whole vectors checks the order as well as the names. The first row is LGold16,
        // not an LGold1.
        std::vector<std::string> expected{"LGold16", "LGold2", "LGold3", "LGold4", "LGold5", "LGold6"};
        if (adsFree == 0) expected.push_back("LgoldADFree");
        EXPECT_EQ(shownChildren("bg/PanelList/Page0/Buygrld"), expected) << "db_ADHGFree " << adsFree;
        closeFront();
        EXPECT_TRUE(panels().empty());
    }
}

TEST_F(GoldShopTest, BrushesCostNinetyGoldAndShortGoldOpensTheGoldShop) {
    struct Case {
        int gold;
        bool bought;
    };
    for (const Case c : {Case{90, true}, Case{89, false}}) {
        ask(*driver, "set db_gold " + std::to_string(c.gold));
        // Read anew in each pass, because the purchase in the first pass has already added 3.
        const int before = foundation::UserManager::Instance().getSkill_brush();
        // Set before the window opens: type 3 makes its buy button sell brushes. With 90 gold that
        // leaves 0 and adds 3 brushes; with 89 nothing changes hands.
        foundation::DataManager::Instance().OpenBuySkillSwitchIconType = 3;
        open("BuySkill");
        ASSERT_TRUE(frontIs("BuySkill"));
        tap("BuyButton");
        const auto open = panels();
        if (c.bought) {
            EXPECT_EQ(gold(), 0);
            EXPECT_EQ(foundation::UserManager::Instance().getSkill_brush(), before + 3);
            EXPECT_TRUE(open.empty());
        } else {
            EXPECT_EQ(gold(), 89);
            EXPECT_EQ(foundation::UserManager::Instance().getSkill_brush(), before);
            // The gold shop opens on top and the first window stays below it, so two closes are
            // needed afterwards.
            ASSERT_EQ(open.size(), 2u);
            EXPECT_EQ(open.back(), "BuyGold");
        }
        while (!panels().empty()) closeFront();
    }
}

TEST_F(GoldShopTest, DailyItemsStayTheSameAllDayAndSellOut) {
    // Plenty of gold, so that the price of whichever item was drawn second does not matter.
    ask(*driver, "set db_gold 5000");
    open("BuyGold");
    const std::vector<std::string> first = dailyItems();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 6u) << "a row was drawn twice";
    closeFront();
    // One hour on, from about 10:00 to 11:00 of the same day, so reopening must not draw a new
    // list.
    ask(*driver, "clock 3600");
    open("BuyGold");
    EXPECT_EQ(dailyItems(), first);

    // Buying the second item through the confirmation window takes it off today's list.
    const std::string& bought = first[1];
    const int goldBefore = gold();
    tap(bought + "/BuyBtn");
    tap("Panel/BuyBtn");
    // The price depends on the item drawn, so only a drop in gold can be checked.
    EXPECT_LT(gold(), goldBefore);
    EXPECT_TRUE(panels().empty()) << "the purchase closes the shop";
    open("BuyGold");
    std::vector<std::string> expected = first;
    // Only the second entry goes; the other five must keep their order and no new item may fill
    // the gap.
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(dailyItems(), expected);
    engine::Node* soldOut = shop::BuyGoldPanel::panel->node().find("bg/PanelList/Page2/goldbgText");
    ASSERT_NE(soldOut, nullptr);
    EXPECT_FALSE(soldOut->activeSelf());
    closeFront();

    // Clearing all six saved slots stands for buying everything. The shop was closed first and
    // reads them when it opens again.
    for (int slot = 0; slot < 6; ++slot) ask(*driver, "set DB_BuyInitlist" + std::to_string(slot) + " 0");
    open("BuyGold");
    EXPECT_TRUE(dailyItems().empty());
    EXPECT_TRUE(shop::BuyGoldPanel::panel->node().find("bg/PanelList/Page2/goldbgText")->activeSelf());
}

TEST_F(GoldShopTest, LivesRefillCostsSixtyGoldAndShortGoldOpensTheGoldShop) {
    for (const int money : {60, 59}) {
        // Three of five lives: two refill periods and a little are still to run.
        ask(*driver, "set DB_LoveCount 3");
        ask(*driver, "set DB_FullLoveTime " + std::to_string(foundation::Util::GetNowTime() + 3500));
        ask(*driver, "set db_gold " + std::to_string(money));
        // More than a second of game time passes before the check, so 3 is the count the game
        // itself keeps with this refill time, not just the number written above.
        ask(*driver, "wait 1.1");
        ASSERT_EQ(foundation::UserManager::Instance().getPower(), 3);
        open("BuyLives");
        tap("Retryt_BUtton");
        if (money == 60) {
            EXPECT_EQ(gold(), 0);
            EXPECT_EQ(foundation::UserManager::Instance().getPower(), 5);
            EXPECT_TRUE(panels().empty());
        } else {
            EXPECT_EQ(gold(), 59);
            EXPECT_EQ(foundation::UserManager::Instance().getPower(), 3);
            EXPECT_TRUE(frontIs("BuyGold"));
        }
        while (!panels().empty()) closeFront();
    }
}

TEST_F(GoldShopTest, FreeCoinsButtonCountsItsCooldownDown) {
    EXPECT_EQ(shop::BuyGoldPanel::countdownText(130), "02:10");
    EXPECT_EQ(shop::BuyGoldPanel::countdownText(9), "00:09");
    // The cooldown is saved as the moment it ends, not as a length, so it is built from the game's
    // current time.
    ask(*driver, "set db_AdPointTime " + std::to_string(foundation::Util::GetNowTime() + 130));
    open("BuyGold");
    engine::Node& shop = shop::BuyGoldPanel::panel->node();
    engine::Node* wait = shop.find("bg/freeiMoneyBtn/N_FreeiMoneyBtn1");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->activeSelf());
    EXPECT_FALSE(shop.find("bg/freeiMoneyBtn/N_FreeiMoneyBtn0")->activeSelf());
    auto& text = shop.find("bg/freeiMoneyBtn/N_FreeiMoneyBtn1/timetext")->require<engine::Text>();
    // Opened with 130 seconds left; the first tick comes a second later.
    EXPECT_EQ(text.text(), "02:10");
    ask(*driver, "wait 1");
    EXPECT_EQ(text.text(), "02:09");
    // About 129 seconds are left, so 200 more end the cooldown. The wait after it lets the next
    // one-second tick notice and swap the two button faces.
    ask(*driver, "clock 200");
    ask(*driver, "wait 1.1");
    EXPECT_TRUE(shop.find("bg/freeiMoneyBtn/N_FreeiMoneyBtn0")->activeSelf());
}

}  // namespace
