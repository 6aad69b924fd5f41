// Purchases through the real game: each pack asked for with `Pay`, bought or cancelled on the store's card by real
// taps, and the grant read back from the save; a repeated store message, a second request while one is open, a
// game killed in the middle of a purchase, and the level's own panels that a grant must leave open.
#include "platform/store.h"
#include "app/game_app.h"
#include "app/store_card.h"
#include "board_support.h"
#include "foundation/data_manager.h"
#include "foundation/native_messages.h"
#include "foundation/user_manager.h"
#include "kill_support.h"
#include "platform/wall_clock.h"
#include "shop/pay_loading.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace {

using foundation::DataManager;
using foundation::UserManager;
using test::ask;

std::filesystem::path saveFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

app::Options onSave(const std::filesystem::path& save) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.save = save;
    return options;
}

/// A returning player's game, on the map with `gold` coins.
void openMap(app::Driver& driver, int gold) {
    test::returningPlayer(driver, 12);
    ask(driver, "set db_gold " + std::to_string(gold));
    ask(driver, "settle");
}

/// What a grant may change, read from the save.
struct Holdings {
    int gold, spoon, dropper, brush, shuffle, cream, lives;
    std::int64_t unlimitedUntil;
    bool operator==(const Holdings&) const = default;
};

Holdings holdings() {
    const UserManager& user = UserManager::Instance();
    const DataManager& data = DataManager::Instance();
    return {user.getGold(),
            user.getSkill_spoon(),
            user.getSkill_dropper(),
            user.getSkill_brush(),
            user.getSkill_xipai(),
            user.getSkill_cream(),
            data.GetDBKey("DB_LoveCount", 0),
            data.GetDBKey("DB_LoveInfinite", std::int64_t(0))};
}

int saved(std::string_view key) {
    return DataManager::Instance().GetDBKey(key, 0);
}

class StoreTest : public testing::Test {
protected:
    void start(int gold = 500) {
        save = saveFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(save);
        driver.emplace(onSave(save));
        openMap(*driver, gold);
    }
    /// Asks for the pack and waits for the store's card.
    void pay(const std::string& key) {
        shop::PayManager::Instance().Pay(key);
        ask(*driver, "settle");
        ASSERT_TRUE(app::StoreCard::showing()) << key << ": no store card";
    }
    void answer(const std::string& button) {
        ask(*driver, "tap Store/" + button);
        ask(*driver, "wait 0.1");
    }
    platform::Store& store() { return driver->app().store(); }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        std::filesystem::remove_all(save);
    }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

// The pack bought, and what the player has more afterwards.
struct Bought {
    std::string key;
    Holdings more;                                  // its unlimited-lives field is unused: see `hours`
    double hours;                                   // of unlimited lives
    std::vector<std::pair<std::string, int>> keys;  // saved keys and their values afterwards
};

TEST_F(StoreTest, EachPackBoughtOnTheCardGrantsWhatItsRowLists) {
    const std::vector<Bought> packs = {
        {"VantropeGoogle_Adsfree", {0, 0, 0, 0, 0, 0, 0, 0}, 0, {{"db_ADHGFree", 1}, {"db_BuyOneUp", 0}}},
        {"Vantrope_099_01", {100, 0, 0, 0, 0, 0, 0, 0}, 0, {{"db_BuyOneUp", 1}, {"PayKeyLogVantrope_099_01", 1}}},
        {"Vantrope_999_01", {1320, 0, 0, 0, 0, 0, 0, 0}, 1, {{"db_BuyGold999", 1}, {"db_PayLog", 1}}},
        {"VantropeGoogle_FamilyGift", {1200, 3, 3, 3, 3, 3, 0, 0}, 2, {}},
        {"Vantrope_499_022", {800, 2, 2, 2, 2, 2, 0, 0}, 0, {{"db_iNowActivity", 0}}},
        {"VantropeGoogleCoinsDay03", {3000, 2, 2, 2, 2, 2, 0, 0}, 3, {{"DB_huoDongCount", 1}}},
        {"VantropeGoogle_SugarGift", {150, 1, 0, 1, 0, 0, 0, 0}, 0.5, {{"DB_VantropeGoogle_SugarGift", 1}}},
        {"Vantrope_BUYLB9", {1000, 3, 3, 3, 3, 3, 0, 0}, 0, {{"PayKeyLogVantrope_BUYLB9", 1}}},
        {"VantropeGoogleLB1", {0, 3, 3, 0, 0, 0, 0, 0}, 0, {}},
    };
    start();
    for (const Bought& pack : packs) {
        SCOPED_TRACE(pack.key);
        const Holdings before = holdings();
        const std::int64_t now = DataManager::Instance().clock().now();
        pay(pack.key);
        answer("Buy");
        ASSERT_FALSE(app::StoreCard::showing());
        EXPECT_FALSE(shop::PayManager::Instance().purchaseOpen());
        EXPECT_FALSE(shop::PayLoading::Instance) << "the waiting overlay stayed";
        const Holdings after = holdings();
        EXPECT_EQ(after.gold - before.gold, pack.more.gold);
        EXPECT_EQ(after.spoon - before.spoon, pack.more.spoon);
        EXPECT_EQ(after.dropper - before.dropper, pack.more.dropper);
        EXPECT_EQ(after.brush - before.brush, pack.more.brush);
        EXPECT_EQ(after.shuffle - before.shuffle, pack.more.shuffle);
        EXPECT_EQ(after.cream - before.cream, pack.more.cream);
        if (pack.hours > 0)
            EXPECT_NEAR(double(after.unlimitedUntil - std::max(before.unlimitedUntil, now)), 3600.0 * pack.hours, 5);
        else
            EXPECT_EQ(after.unlimitedUntil, before.unlimitedUntil);
        for (const auto& [key, value] : pack.keys) EXPECT_EQ(saved(key), value) << key;
    }
    // Every purchase is on the day's record, and the save holds it after the game is gone.
    EXPECT_EQ(saved("FB_buynum"), int(packs.size()));
    const Holdings last = holdings();
    driver.reset();
    driver.emplace(onSave(save));
    ask(*driver, "settle");
    EXPECT_EQ(holdings(), last);
}

TEST_F(StoreTest, TheStoreTellsItsPricesAtStart) {
    start();
    ASSERT_TRUE(DataManager::CommodityPricesDic);
    EXPECT_EQ(DataManager::CommodityPricesDic->at("vantrope.coins.099"), "$0.99");
    EXPECT_EQ(DataManager::CommodityPricesDic->at("vantrope.piggybank"), "$2.99");
    EXPECT_EQ(DataManager::CommodityPricesDic->size(), DataManager::Instance().dDataPayGold.size());
}

TEST_F(StoreTest, ThePiggyBankPaysAtMostThreeHundredAndEmpties) {
    start(50);
    ask(*driver, "set DB_FeizhuGB 450");
    pay("VantropeGoogle_pig");
    answer("Buy");
    EXPECT_EQ(holdings().gold, 350);
    EXPECT_EQ(saved("DB_FeizhuGB"), 0);
}

TEST_F(StoreTest, ACancelledPurchaseGrantsNothingAndEndsTheWait) {
    start();
    const Holdings before = holdings();
    pay("Vantrope_1999_01");
    EXPECT_TRUE(shop::PayLoading::Instance) << "no waiting overlay while the purchase is open";
    answer("Cancel");
    EXPECT_FALSE(app::StoreCard::showing());
    EXPECT_FALSE(shop::PayManager::Instance().purchaseOpen());
    EXPECT_FALSE(shop::PayLoading::Instance);
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(saved("FB_buynum"), 0);
    // The store takes the next purchase.
    pay("Vantrope_099_01");
    answer("Buy");
    EXPECT_EQ(holdings().gold, before.gold + 100);
}

TEST_F(StoreTest, ASecondRequestWhileOneIsOpenIsIgnored) {
    start();
    pay("Vantrope_199_01");
    shop::PayManager::Instance().Pay("Vantrope_9999_01");
    ask(*driver, "settle");
    ASSERT_EQ(store().pending()->key, "Vantrope_199_01");
    answer("Buy");
    EXPECT_EQ(holdings().gold, 500 + 220);
    const auto& record = store().record();
    EXPECT_EQ(std::count_if(record.begin(), record.end(),
                            [](const std::string& line) { return line.starts_with("request"); }),
              1)
        << "one request";
    EXPECT_EQ(saved("db_BuyGold9999"), 0);
}

TEST_F(StoreTest, ARepeatedSuccessMessageGrantsOnce) {
    start();
    pay("Vantrope_499_01");
    answer("Buy");
    const std::string bought = store().record().back();  // "buy KEY TOKEN"
    const std::string token = bought.substr(bought.rfind(' ') + 1);
    const std::string message = "Vantrope_499_01#com.vantrope.game#vantrope.coins.499#" + token;
    ask(*driver, "message GoogleCallBack " + message);
    ask(*driver, "wait 0.1");
    EXPECT_EQ(holdings().gold, 500 + 660);
    // Nor after the game starts again.
    driver.reset();
    driver.emplace(onSave(save));
    ask(*driver, "settle");
    ask(*driver, "message GoogleCallBack " + message);
    ask(*driver, "wait 0.1");
    EXPECT_EQ(holdings().gold, 500 + 660);
    // A new token is a new purchase; a message short of its fields is none.
    ask(*driver, "message GoogleCallBack Vantrope_499_01#com.vantrope.game#vantrope.coins.499#another");
    ask(*driver, "message GoogleCallBack Vantrope_499_01#com.vantrope.game");
    ask(*driver, "wait 0.1");
    EXPECT_EQ(holdings().gold, 500 + 2 * 660);
    EXPECT_EQ(saved("db_BuyGold499"), 2);
}

TEST_F(StoreTest, TheCardTakesEveryPressFromTheMapBeneath) {
    start();
    pay("Vantrope_099_01");
    const nlohmann::json tapped = nlohmann::json::parse(driver->run("tap WinStreakBtn"));
    EXPECT_FALSE(tapped.value("ok", true)) << tapped.dump();
    EXPECT_NE(tapped.value("error", "").find("covered by StoreCard/Shade"), std::string::npos) << tapped.dump();
    answer("Cancel");
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    driver.reset();  // the refused tap counts as a failed command
}

// A grant in a level leaves the level's own panels open: the win tip and the continue offer.
TEST(StoreInLevel, AGrantLeavesTheWinTipAndTheContinueOfferOpen) {
    for (const char* panel : {"TipWin", "LoseBuyStep"}) {
        SCOPED_TRACE(panel);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.moves = 5;
        const auto data = test::writeLevel(level, std::string("store-") + panel);
        app::Driver driver(test::levelOptions(data));
        ask(driver, "settle");
        ask(driver, std::string("open ") + panel);
        ask(driver, "wait 0.8");
        const int gold = UserManager::Instance().getGold();
        shop::PayManager::Instance().ResultPay("Vantrope_099_01");
        ask(driver, "wait 0.8");
        EXPECT_EQ(UserManager::Instance().getGold(), gold + 100);
        const auto open = ui::UI::Instance().openTypes();
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(ui::panelTypeName(open.back()), panel);
        EXPECT_FALSE(driver.failed());
        std::filesystem::remove_all(data);
    }
}

// The game is killed at some step of a purchase; the save it leaves holds all of the pack or none of it.
TEST(StoreKilled, AKillDuringAPurchaseLeavesAllOfThePackOrNone) {
    const std::string key = "VantropeGoogle_FamilyGift";
    int whole = 0, none = 0;
    for (int stepsBeforeKill = 0; stepsBeforeKill < 6; ++stepsBeforeKill) {
        SCOPED_TRACE(stepsBeforeKill);
        const auto save = saveFolder("store-killed-" + std::to_string(stepsBeforeKill));
        std::filesystem::remove_all(save);
        test::killAtMoment(stepsBeforeKill, [&](const test::Reached& reached) {
            app::Driver driver(onSave(save));
            openMap(driver, 500);
            shop::PayManager::Instance().Pay(key);
            ask(driver, "settle");
            reached();
            ask(driver, "tap Store/Buy");
            for (;;) {
                reached();
                ask(driver, "wait 0.016");
            }
        });
        if (HasFatalFailure()) return;

        app::Driver after(onSave(save));
        ask(after, "settle");
        const Holdings held = holdings();
        const bool granted = held.gold == 500 + 1200;
        if (granted) {
            ++whole;
            EXPECT_EQ(held.spoon, 3);
            EXPECT_EQ(held.cream, 3);
            EXPECT_GT(held.unlimitedUntil, 0);
            EXPECT_EQ(saved("FB_buynum"), 1);
            EXPECT_EQ(saved("PayKeyLog" + key), 1);
        } else {
            ++none;
            EXPECT_EQ(held.gold, 500);
            EXPECT_EQ(held.spoon, 0);
            EXPECT_EQ(held.cream, 0);
            EXPECT_EQ(saved("FB_buynum"), 0);
            EXPECT_EQ(saved("PayKeyLog" + key), 0);
        }
        EXPECT_FALSE(after.failed());
        std::filesystem::remove_all(save);
    }
    // The kills fell both before and after the grant.
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

}  // namespace
