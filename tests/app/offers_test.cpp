// The offer panels through the real game on the map, pressed with real taps: the piggy bank below and at its
// opening mark and its payout, the coin carnival's tiers, each money offer bought on the store's card, the super
// sale's record kept on a cancelled purchase, the hour pack's way on to the lives shop and the lives video panel,
// which pays only in the desktop editor.
#include "app/store_card.h"
#include "board_support.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "shop/offers/coin_carnal_panel.h"
#include "shop/offers/feizhu_panel.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace {

using foundation::DataManager;
using nlohmann::json;
using test::ask;

// Holds one game per test together with its save folder. A test calls start() first, since the
// helpers below dereference the driver; TearDown then checks the game and cleans up. Helpers drive
// the game by text commands, but also read its singletons directly, which works because the game
// runs in the test's own process.
class OffersTest : public testing::Test {
protected:
    void start(bool developer = false) {
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.developer = developer;
        // The test's name and the process id keep the folders of parallel runs apart. The name
        // comes from the running test, so start() has to be called from inside one.
        options.save = std::filesystem::temp_directory_path() /
                       ("offers-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                        std::to_string(::getpid()));
        save = options.save;
        // The folder is emptied before the game is built, so no record of an earlier run can
        // satisfy a check.
        std::filesystem::remove_all(save);
        driver.emplace(options);
        test::signedInToday(*driver);
        test::returningPlayer(*driver, 12);
        // Gold is set last, after the player helpers, so that every test begins from the same 500.
        ask(*driver, "set db_gold 500");
        ask(*driver, "settle");
    }
    void TearDown() override {
        if (driver) {
            // The driver may be gone already, when a test has reset it itself. The failure check
            // needs the live game, so it comes before the reset.
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        // The game is destroyed before its save folder is deleted.
        driver.reset();
        std::filesystem::remove_all(save);
    }
    void set(const std::string& key, int value) { ask(*driver, "set " + key + " " + std::to_string(value)); }
    // Takes the same panel name that panels() reports, then runs the game 0.8 s before the test
    // looks at it.
    void open(const std::string& type) {
        ask(*driver, "open " + type);
        ask(*driver, "wait 0.8");
    }
    // A failed assertion here returns from this helper only; the calling test carries on with its
    // next line.
    void tap(const std::string& name, double wait = 0.8) {
        const json answer = ask(*driver, "tap " + name);
        ASSERT_TRUE(answer["ok"].get<bool>()) << name << ": " << answer.dump();
        ask(*driver, "wait " + std::to_string(wait));
    }
    std::vector<std::string> panels() { return test::panels(*driver); }
    /// The text of the front panel's node at `path`.
    std::string text(const std::string& path) {
        // The path starts at whichever panel is in front, so a panel opened on top changes the
        // answer. A missing panel, node or text gives a message with the path in place of a crash,
        // and the comparison that fails then prints it.
        engine::Node* node =
            ui::UI::Instance().frontPanel() ? ui::UI::Instance().frontPanel()->node().find(path) : nullptr;
        if (!node || !node->get<engine::Text>()) return "(no text at " + path + ")";
        return node->get<engine::Text>()->text();
    }
    /// The counts under the front panel's pack items, in order ("800 x2 1h").
    std::string shownPack() {
        std::string shown;
        engine::Node* items = ui::UI::Instance().frontPanel()->node().find("BgImage/Inset/Items");
        if (!items) return "(no items)";
        for (const auto& cell : items->children()) {
            // A node marked for destruction can still be among the children, and its count would
            // show up as an extra item.
            if (cell->destroying()) continue;
            if (!shown.empty()) shown += ' ';
            shown += cell->child("Count")->get<engine::Text>()->text();
        }
        return shown;
    }
    int gold() { return foundation::UserManager::Instance().getGold(); }
    // Reads the stored record, with 0 for a key that was not written; a 0 alone does not tell a
    // cleared value from an absent one.
    int saved(const std::string& key) { return DataManager::Instance().GetDBKey(key, 0); }

    std::filesystem::path save;
    // Empty until start(), as the options are chosen per test and a test may start more than one
    // game.
    std::optional<app::Driver> driver;
};

TEST_F(OffersTest, PiggyBankSellsFromTwoHundredAndPaysItsCoinsOnceWhenBought) {
    struct Case {
        int bank;
        bool sells;
        int paid;
    };
    start();
    // One game serves all three cases, so gold carries over: 500 stays 500 at 199 coins, becomes
    // 700 after the payout of 200, then 1000 after 300. The last bank, 450, is above the cap: it
    // shows as 300/300 and pays 300.
    for (const Case c : {Case{199, false, 0}, Case{200, true, 200}, Case{450, true, 300}}) {
        SCOPED_TRACE(c.bank);
        set("DB_FeizhuGB", c.bank);
        open("feizhuPanel");
        ASSERT_TRUE(shop::feizhuPanel::panel);
        EXPECT_EQ(text("BgImage/CountPlate/Count"), std::to_string(std::min(c.bank, 300)) + "/300");
        const int before = gold();
        tap("OKButton", 1);
        ASSERT_EQ(app::StoreCard::showing(), c.sells);
        // Below the mark the button brings up no store card. The panel is closed here so that the
        // next case opens onto an empty stack.
        if (!c.sells) {
            tap("S_CloseButton");
            EXPECT_TRUE(panels().empty());
            continue;
        }
        // The wait is only 0.05 s, so the checks that follow see the game while the payout show is
        // still running.
        tap("Store/Buy", 0.05);
        // Saved at once, before the show has played.
        EXPECT_EQ(gold(), before + c.paid);
        EXPECT_EQ(saved("DB_FeizhuGB"), 0);
        EXPECT_FALSE(shop::feizhuPanel::panel->IsClickCloseBtn) << "the payout show did not start";
        ask(*driver, "wait 3");
        EXPECT_EQ(gold(), before + c.paid) << "the show gave coins again";
        EXPECT_EQ(text("BgImage/CountPlate/Count"), "0/300");
        // The flag is down during the show and up again once it ends; the close button is pressed
        // only after that.
        EXPECT_TRUE(shop::feizhuPanel::panel->IsClickCloseBtn);
        tap("S_CloseButton");
        EXPECT_TRUE(panels().empty());
    }
}

TEST_F(OffersTest, CoinCarnivalTierFollowsTheActivityStars) {
    struct Case {
        int stars;
        const char* key;
        const char* price;
        const char* discount;
    };
    start();
    // 44 and 45 sit on either side of a tier boundary. Each case has its own key, so a purchase
    // recorded by one case cannot satisfy the check of another.
    for (const Case c : {Case{44, "VantropeGoogleCoinsDay02", "$14.00", "30%off"},
                         Case{45, "VantropeGoogleCoinsDay03", "$10.00", "50%off"},
                         Case{0, "VantropeGoogleCoinsDay00", "$20.00", ""}}) {
        SCOPED_TRACE(c.stars);
        set("DB_huoDongStar_", c.stars);
        open("BuyCoinCarnal");
        EXPECT_EQ(text("BgImage/PayButton/Label"), c.price);
        EXPECT_EQ(text("BgImage/StarPlate/Count"), std::to_string(c.stars));
        engine::Node* badge = ui::UI::Instance().frontPanel()->node().find("BgImage/Picture/Badge");
        ASSERT_TRUE(badge);
        // A discount text without characters begins with its terminating zero, which stands for a
        // tier whose badge is hidden.
        EXPECT_EQ(badge->activeSelf(), *c.discount != 0);
        if (*c.discount) {
            EXPECT_EQ(text("BgImage/Picture/Badge/Text"), c.discount);
        }
        tap("PayButton", 1);
        ASSERT_TRUE(app::StoreCard::showing());
        tap("Store/Buy", 0.3);
        EXPECT_EQ(saved(std::string("PayKeyLog") + c.key), 1) << "another pack was bought";
        EXPECT_TRUE(panels().empty()) << "the grant leaves the carnival open";
    }
    // A negative star count belongs to no tier, and the result converts to false.
    EXPECT_FALSE(shop::BuyCoinCarnalPanel::tierFor(-1));
}

TEST_F(OffersTest, EachMoneyOfferBuysItsOwnPackOnTheStoreCard) {
    struct Case {
        const char* panel;
        const char* button;
        const char* key;
        int gold;           // what the purchase gives
        const char* shown;  // the pack as the panel shows it: all that the purchase gives
    };
    start();
    // The gold column repeats the leading plain number of the shown pack, such as 800 in "800 x2
    // x2 x2 x2 x2"; packs that show only item counts must leave the gold as it was.
    for (const Case c : {Case{"SugerGift", "BuyButton", "VantropeGoogle_SugarGift", 150, "150 x1 x1 30m"},
                         Case{"BuyDaojuLb1", "PayButton", "VantropeGoogleLB1", 0, "x3 x3"},
                         Case{"BuyDaojuLb2", "PayButton", "VantropeGoogleLB2", 0, "x3 x3 x3"},
                         Case{"BuyOneHLibao", "PayButton", "VantropeGoogleHour", 200, "200 1h"},
                         Case{"SuperSale", "PayButton", "Vantrope_499_022", 800, "800 x2 x2 x2 x2 x2"}}) {
        SCOPED_TRACE(c.panel);
        open(c.panel);
        // Exactly one panel may be open: the offer before it has closed, and nothing has opened
        // over this one.
        ASSERT_EQ(panels(), std::vector<std::string>{c.panel});
        EXPECT_EQ(shownPack(), c.shown);
        const int before = gold();
        tap(c.button, 1);
        ASSERT_TRUE(app::StoreCard::showing());
        tap("Store/Buy", 1);
        EXPECT_EQ(saved(std::string("PayKeyLog") + c.key), 1);
        EXPECT_EQ(gold(), before + c.gold);
        // The streamed part is evaluated only when the check fails, which is when the list has a
        // last element to name.
        EXPECT_TRUE(panels().empty()) << panels().back();
    }
}

TEST_F(OffersTest, SuperSaleIsOnRecordWhenPressedEvenIfTheBuyIsCancelled) {
    start();
    open("SuperSale");
    const int before = gold();
    tap("PayButton", 1);
    // Two keys that differ by one final digit are involved: the one ending in 02 is written by the
    // press itself, the one ending in 022 by a completed purchase. This check runs while the card
    // is still undecided.
    EXPECT_EQ(saved("PayKeyLogVantrope_499_02"), 1);
    ASSERT_TRUE(app::StoreCard::showing());
    tap("Store/Cancel", 0.5);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(saved("PayKeyLogVantrope_499_022"), 0);
    EXPECT_EQ(saved("PayKeyLogVantrope_499_02"), 1);
    // Cancelling returns the player to the offer, which stays open.
    EXPECT_EQ(panels(), std::vector<std::string>{"SuperSale"});
}

TEST_F(OffersTest, HourPackCloseLeadsToTheLivesShopAndThePackGoesWithIt) {
    start();
    open("BuyOneHLibao");
    tap("S_CloseButton");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The last name in the list is the panel in front.
    EXPECT_EQ(panels(), (std::vector<std::string>{"BuyOneHLibao", "BuyLives"}));
    // A single tap has to clear both panels, hence the longer wait.
    tap("S_CloseButton", 2.5);  // the pack comes back to the front, then goes
    EXPECT_TRUE(panels().empty());
}

TEST_F(OffersTest, LivesVideoPaysALifeOnlyInTheDesktopEditor) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        start(developer);
        open("GoogleVideo");
        const int before = foundation::UserManager::Instance().getPower();
        engine::Node* button = ui::UI::Instance().frontPanel()->node().find("BgImage/Retryt_Button");
        ASSERT_TRUE(button);
        // The button's node exists in both modes; outside the editor it is only inactive, so
        // finding it is not enough.
        EXPECT_EQ(button->activeInHierarchy(), developer) << "a button that does nothing is on show";
        if (developer) {
            tap("Retryt_Button");
            EXPECT_EQ(foundation::UserManager::Instance().getPower(), before + 1);
            EXPECT_TRUE(panels().empty());
        } else {
            tap("S_CloseButton");
            EXPECT_EQ(foundation::UserManager::Instance().getPower(), before);
        }
        // The next start() deletes the same save folder, so this game has to be gone before the
        // loop comes round.
        driver.reset();
    }
}

}  // namespace
