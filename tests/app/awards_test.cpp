// The special award from the box that flies over the map, the award catalogue and the backpack, through the real
// game with real taps; the special award's video is watched or closed through the ad card, and what the player
// gets is read back from the save.
#include "ads/ads_all.h"
#include "ads/my_tip_view.h"
#include "app/game_app.h"
#include "app/store_card.h"
#include "board_support.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_activity.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "platform/ads_network.h"
#include "rewards/award_catalogue_panel.h"
#include "rewards/beibao_cell.h"
#include "rewards/beibao_panel.h"
#include "rewards/special_awards_panel.h"
#include "shop/pay_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using foundation::DataManager;
using foundation::UserManager;
using nlohmann::json;
using platform::AdsNetwork;
using test::ask;

constexpr double fullVideo = AdsNetwork::videoSeconds + 0.2;
constexpr double partOfVideo = 2;

/// Table "TreasureBox" with these nine weights, one of an item a row (row 3: one shuffle).
foundation::Table treasureBox(const std::vector<int>& weights) {
    std::string text = "# Special awards\nkey,weight,icon,inumber1,\n";
    const int items[] = {6, 1, 2, 3, 4, 5, 7, 9, 8};
    for (int k = 0; k < 9; ++k)
        text += std::to_string(k + 1) + "," + std::to_string(weights[k]) + "," + std::to_string(items[k]) + ",1,\n";
    return foundation::Table::parse(text, "TreasureBox.txt");
}

class AwardsTest : public testing::Test {
protected:
    void TearDown() override {
        if (shippedBox) DataManager::Instance().dDataTreasureBox = *shippedBox;
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    /// The map as a returning player past level 12.
    void openMap(const std::string& name) {
        driver.reset();
        folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.save = folder / "save";
        driver.emplace(options);
        test::signedInToday(*driver);
        test::returningPlayer(*driver, 12);
        ask(*driver, "settle");
        // The game has loaded its tables by now; a test may change this one, and the next gets it back.
        if (!shippedBox) shippedBox = DataManager::Instance().dDataTreasureBox;
    }
    std::vector<std::string> panels() {
        std::vector<std::string> open;
        const json state = ask(*driver, "state");
        for (const json& type : state["panels"]) open.push_back(type);
        return open;
    }
    bool panelOpen(const std::string& type) {
        const std::vector<std::string> open = panels();
        return std::find(open.begin(), open.end(), type) != open.end();
    }
    /// Catches the flying box with a tap; the special award opens.
    void catchTheBox() {
        ask(*driver, "wait 2");  // the box has flown into view
        ask(*driver, "tap AwardBox");
        ask(*driver, "wait 0.8");
        ASSERT_TRUE(rewards::SpecialAwardsPanel::panel);
    }
    void watch(double seconds) {
        ask(*driver, "tap OkButton");
        ask(*driver, "wait 0.5");
        ASSERT_EQ(driver->app().adsNetwork().card(), AdsNetwork::Card::rewarded);
        ask(*driver, "wait " + std::to_string(seconds));
        ask(*driver, "tap Ad/Close");
        ask(*driver, "wait 0.2");
        ASSERT_EQ(driver->app().adsNetwork().card(), AdsNetwork::Card::none);
    }
    std::vector<int> cellCodes() {
        std::vector<int> codes;
        for (const auto& cell : rewards::BeiBaoPanel::panel->shownCells()) {
            if (!cell) continue;
            // A timed cell keeps no code of its own: it is known by its time text.
            codes.push_back(cell->IconID);
        }
        return codes;
    }

    std::filesystem::path folder;
    std::optional<app::Driver> driver;
    std::optional<foundation::Table> shippedBox;
};

TEST_F(AwardsTest, TheFlyingBoxOpensTheAwardThatAWholeVideoPaysOnceAndAClosedOneNot) {
    struct Case {
        double seconds;
        int shuffles;
    };
    for (const Case c : {Case{partOfVideo, 0}, Case{fullVideo, 1}}) {
        SCOPED_TRACE(c.seconds);
        openMap("awards-box");
        DataManager::Instance().dDataTreasureBox = treasureBox({0, 0, 5, 0, 0, 0, 0, 0, 0});
        const int before = UserManager::Instance().getSkill_xipai();
        catchTheBox();
        EXPECT_EQ(rewards::SpecialAwardsPanel::panel->index, 3);
        watch(c.seconds);
        ask(*driver, "wait 3");
        EXPECT_EQ(UserManager::Instance().getSkill_xipai() - before, c.shuffles);
        // A paid award closes its panel; an unpaid one leaves it open for another try.
        EXPECT_EQ(panelOpen("SpecialAwards"), c.shuffles == 0);
        ask(*driver, "wait 10");
        EXPECT_EQ(UserManager::Instance().getSkill_xipai() - before, c.shuffles);
        TearDown();
    }
}

TEST_F(AwardsTest, WithNoVideoTheToastShowsAndTheOkButtonComesBackWithinThreeSeconds) {
    openMap("awards-novideo");
    catchTheBox();
    // Another video, closed at once, has used the loaded one; the next has not loaded yet.
    ads::AdsAll::Instance().index = "AdFree";
    ads::AdsAll::Instance().ShowVideo();
    ask(*driver, "wait 0.2");
    ask(*driver, "tap Ad/Close");
    ask(*driver, "wait 0.1");
    ASSERT_FALSE(driver->app().adsNetwork().rewardedLoaded());
    // A tap does not reach the panel this soon after the card's close, and by the time it does the next video has
    // loaded: the press goes straight to the button's handler.
    rewards::SpecialAwardsPanel::panel->OnOkButton();
    ask(*driver, "wait 0.2");
    EXPECT_EQ(driver->app().adsNetwork().card(), AdsNetwork::Card::none);
    ASSERT_TRUE(ads::MyTipView::instance);
    EXPECT_EQ(ads::MyTipView::instance->shownText(), "No Video available! Check Wifi");
    const auto& ok = rewards::SpecialAwardsPanel::panel->detail.OkButton_Button;
    EXPECT_FALSE(ok->interactable());
    ask(*driver, "wait 3");
    EXPECT_TRUE(ok->interactable());
}

TEST_F(AwardsTest, TheDrawFollowsTheWeightsAndATableWithoutWeightOffersNothing) {
    openMap("awards-draw");
    DataManager& data = DataManager::Instance();
    data.dDataTreasureBox = treasureBox({0, 0, 5, 0, 0, 0, 0, 0, 0});
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(rewards::SpecialAwardsPanel::GetStochasticBox(), 3);
    data.dDataTreasureBox = treasureBox({1, 0, 0, 0, 0, 0, 0, 0, 1});
    std::vector<int> seen(10);
    for (int draw = 0; draw < 400; ++draw) ++seen.at(rewards::SpecialAwardsPanel::GetStochasticBox());
    EXPECT_EQ(seen[1] + seen[9], 400);
    EXPECT_GT(seen[1], 150);
    EXPECT_GT(seen[9], 150);

    data.dDataTreasureBox = treasureBox({0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rewards::SpecialAwardsPanel::GetStochasticBox(), rewards::SpecialAwardsPanel::noAward);
    const int gold = UserManager::Instance().getGold();
    catchTheBox();
    // The panel says there is nothing and offers no video; closing grants nothing.
    EXPECT_FALSE(rewards::SpecialAwardsPanel::panel->detail.OkButton_Button->node().activeInHierarchy());
    ask(*driver, "tap S_CloseButton");
    ask(*driver, "wait 1");
    EXPECT_FALSE(panelOpen("SpecialAwards"));
    EXPECT_EQ(UserManager::Instance().getGold(), gold);
}

TEST_F(AwardsTest, TheCataloguesMarkerStandsOnTheCardThatTheNextVideoGives) {
    struct Case {
        int lastGiven, marked;
    };
    openMap("awards-catalogue");
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{9, 0}}) {
        SCOPED_TRACE(c.lastGiven);
        ask(*driver, "set db_AwardCatalogueNumber " + std::to_string(c.lastGiven));
        ask(*driver, "open AwardCatalogue");
        ask(*driver, "wait 0.8");
        ASSERT_TRUE(rewards::AwardCataloguePanel::panel);
        const auto& markers = rewards::AwardCataloguePanel::panel->reverseImages;
        for (int k = 0; k < rewards::AwardCataloguePanel::cards; ++k) {
            ASSERT_TRUE(markers[k]);
            EXPECT_EQ(markers[k]->activeSelf(), k == c.marked) << "card " << k + 1;
        }
        // Card 4 of the shipped table: 15 coins.
        EXPECT_EQ(rewards::AwardCataloguePanel::panel->numberTexts[3]->text(), "x15");
        ask(*driver, "tap S_CloseButton");
        ask(*driver, "wait 1");
    }
}

TEST_F(AwardsTest, TheBackpackShowsItsItemsInCodeOrderAndTimedBoostersWithMoreThanAMinuteLeft) {
    openMap("awards-bag");
    for (const char* line : {"set skill_cream 2", "set skill_spoon 1", "set Love1 1", "set skill_play2 3"})
        ask(*driver, line);
    const std::int64_t now = foundation::Util::GetNowTime();
    DataManager::Instance().SaveDBKey("DB_Skill_Count_Time_3",
                                      std::to_string(now + 61) + "," + std::to_string(now + 60) + ",0");
    const auto contents = rewards::BeiBaoPanel::contents();
    using Pair = std::pair<int, long long>;
    EXPECT_EQ(contents, (std::vector<Pair>{{1, 1}, {5, 2}, {10, 3}, {12, 1}, {103, 61}}));
    ask(*driver, "open BeiBao");
    ask(*driver, "wait 0.8");
    ASSERT_TRUE(rewards::BeiBaoPanel::panel);
    EXPECT_EQ(cellCodes(), (std::vector<int>{1, 5, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rewards::beibaoScript::timeText(61), "00:01");
    EXPECT_EQ(rewards::beibaoScript::timeText(25 * 3600 + 5 * 60), "01:05");
}

TEST_F(AwardsTest, UsingTheLastFiveLivesItemAddsFiveLivesAndRebuildsTheGridWithoutIt) {
    openMap("awards-lives");
    for (const char* line : {"set DB_LoveCount 1", "set Love5 1", "set skill_spoon 2"}) ask(*driver, line);
    ask(*driver, "open BeiBao");
    ask(*driver, "wait 0.8");
    const int lives = UserManager::Instance().getPower();
    ASSERT_EQ(cellCodes(), (std::vector<int>{1, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The spoon's remark offers no use; the five lives' does.
    ask(*driver, "tap cell1");
    ask(*driver, "wait 0.1");
    EXPECT_FALSE(rewards::BeiBaoPanel::panel->detail.UseBtn_Button->node().activeInHierarchy());
    ask(*driver, "wait 2.5");
    ask(*driver, "tap cell2");
    ask(*driver, "wait 0.1");
    ASSERT_TRUE(rewards::BeiBaoPanel::panel->detail.UseBtn_Button->node().activeInHierarchy());
    ask(*driver, "tap UseBtn");
    ask(*driver, "wait 0.5");
    EXPECT_EQ(UserManager::Instance().getPower(), lives + 5);
    EXPECT_EQ(UserManager::Instance().getLove5(), 0);
    EXPECT_EQ(cellCodes(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ask(*driver, "get Love5")["value"], 0);
}

TEST_F(AwardsTest, ABackpackWithMoreThanTwelveEntriesShowsTheFirstTwelve) {
    openMap("awards-full");
    for (const char* key : {"skill_spoon", "skill_xipai", "skill_brush", "skill_dropper", "skill_cream", "skill_play1",
                            "skill_play2", "skill_play3", "Love1", "Love5"})
        ask(*driver, std::string("set ") + key + " 1");
    const std::int64_t now = foundation::Util::GetNowTime();
    for (int n : {1, 2, 4})
        DataManager::Instance().SaveDBKey("DB_Skill_Count_Time_" + std::to_string(n), std::to_string(now + 3600));
    ASSERT_EQ(rewards::BeiBaoPanel::contents().size(), 13u);
    ask(*driver, "open BeiBao");
    ask(*driver, "wait 0.8");
    // Ten held items, then the first two timed boosters; the third does not fit.
    EXPECT_EQ(cellCodes(), (std::vector<int>{1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 0, 0}));
    const auto& cells = rewards::BeiBaoPanel::panel->shownCells();
    // A timed cell wears the picture of the item its list is kept under: list 1 the spoon, list 2 the shuffle.
    for (const auto& [i, item] : {std::pair{10, 1}, std::pair{11, 2}}) {
        ASSERT_TRUE(cells[i]);
        EXPECT_TRUE(cells[i]->node().find("Time")->activeSelf()) << "cell " << i + 1;
        EXPECT_FALSE(cells[i]->node().find("NullObj")->activeSelf()) << "cell " << i + 1;
        const auto* picture = cells[i]->node().at("Image").require<engine::Image>().picture();
        EXPECT_EQ(picture, engine::world().resources().findPicture("items/items/item" + std::to_string(item)))
            << "cell " << i + 1;
    }
}

// A coin pack bought on the store's card takes the unlimited-lives offer and marks it in the save with its coins.
TEST_F(AwardsTest, ACoinPackBoughtOnTheCardClosesTheUnlimitedLivesOffer) {
    openMap("awards-activity");
    foundation::GameActivity& activity = foundation::GameActivity::activity();
    activity.isopeninfinite_power = true;
    const int gold = UserManager::Instance().getGold();
    shop::PayManager::Instance().Pay("Vantrope_099_01");
    ask(*driver, "settle");
    ASSERT_TRUE(app::StoreCard::showing());
    ask(*driver, "tap Store/Buy");
    ask(*driver, "wait 0.5");
    EXPECT_EQ(UserManager::Instance().getGold(), gold + 100);
    EXPECT_EQ(ask(*driver, "get GameActivity0")["value"], 1);
    EXPECT_FALSE(activity.isopeninfinite_power);
    EXPECT_EQ(activity.iNowActivity, 0);
}

}  // namespace
