// Rewarded videos, interstitials and the ad toast through the real game: the video buttons are pressed with real
// taps, the card is watched or closed with a real tap on its close button, and what the player is given is read
// back from the save.
#include "ads/ads_all.h"
#include "ads/my_tip_view.h"
#include "app/game_app.h"
#include "board_support.h"
#include "foundation/data_manager.h"
#include "foundation/util.h"
#include "platform/ads_network.h"
#include "results/lose/lose_buy_step_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace {

using nlohmann::json;
using platform::AdsNetwork;
using test::ask;

constexpr double fullVideo = AdsNetwork::videoSeconds + 0.2;
constexpr double partOfVideo = 2;

class VideoTest : public testing::Test {
protected:
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    /// The map as a returning player who has passed level 12.
    void openMap(const std::string& name) {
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
    }
    /// Level 1 of a one-move level, its move spent: the continue offer is open.
    void openContinueOffer(const std::string& name) {
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.moves = 1;
        folder = test::writeLevel(level, name);
        driver.emplace(test::levelOptions(folder));
        ask(*driver, "settle");
        ask(*driver, "swipe 2 2 right");
        ask(*driver, "settle");
        for (int step = 0; step < 60 && !results::LoseBuyStepPanel::panel; ++step) ask(*driver, "wait 0.05");
        ASSERT_TRUE(results::LoseBuyStepPanel::panel);
        ask(*driver, "wait 0.6");
    }

    AdsNetwork& network() { return driver->app().adsNetwork(); }
    int saved(const std::string& key) {
        const json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    bool visible(const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets) {
            const std::string path = widget["path"];
            if (path == name || path.ends_with("/" + name)) return true;
        }
        return false;
    }
    std::string shownText(const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets) {
            const std::string path = widget["path"];
            if (path.ends_with("/" + name)) return widget["text"];
        }
        return "(not shown)";
    }
    /// Presses `button`, watches the card for `seconds`, and closes it.
    void watch(const std::string& button, double seconds) {
        ask(*driver, "tap " + button);
        ask(*driver, "wait 0.5");  // a button that springs back first asks for the video after its press
        ASSERT_EQ(network().card(), AdsNetwork::Card::rewarded) << "no video card after " << button;
        // The driver's settle stops at the card: it waits for the player.
        EXPECT_EQ(ask(*driver, "settle")["waited"], 0.0);
        ask(*driver, "wait " + std::to_string(seconds));
        ask(*driver, "tap Ad/Close");
        ask(*driver, "wait 0.2");
        ASSERT_EQ(network().card(), AdsNetwork::Card::none);
    }

    std::filesystem::path folder;
    std::optional<app::Driver> driver;
};

TEST_F(VideoTest, TheMapsFreeGoldPaysOneCardForAWholeVideoAndNothingForAClosedOne) {
    struct Case {
        double seconds;
        int gold, card;
    };
    for (const Case c : {Case{fullVideo, 10, 1}, Case{partOfVideo, 0, 0}}) {
        SCOPED_TRACE(c.seconds);
        openMap("video-map");
        ask(*driver, "set db_gold 0");
        ASSERT_TRUE(visible("freebtn"));
        watch("freebtn", c.seconds);
        ask(*driver, "wait 3");
        EXPECT_EQ(saved("db_gold"), c.gold);
        EXPECT_EQ(saved("db_AwardCatalogueNumber"), c.card);
        // A paid video starts the wait of the card's spacing; the waiting button counts it down.
        EXPECT_EQ(visible("freeBtn1"), c.card == 1);
        if (c.card == 1) {
            EXPECT_THAT(shownText("timetext"), testing::MatchesRegex("04:5[0-9]"));
        }
        // The payout counts once, even though the card stayed open after its reward.
        ask(*driver, "wait 10");
        EXPECT_EQ(saved("db_gold"), c.gold);
        TearDown();
    }
}

// The gold shop's free coins pay the next award card over the shop, which closes 2.5 s later if it is still in
// front; a video closed early pays nothing and leaves the shop open.
TEST_F(VideoTest, TheGoldShopsFreeCoinsPayTheNextCardAndCloseTheShop) {
    struct Case {
        double seconds;
        int gold, card;
        bool shopOpenAfter;
    };
    for (const Case c : {Case{fullVideo, 10, 1, false}, Case{partOfVideo, 0, 0, true}}) {
        SCOPED_TRACE(c.seconds);
        openMap("video-shop");
        ask(*driver, "set db_gold 0");
        ask(*driver, "open BuyGold");
        ask(*driver, "wait 0.8");
        watch("freeiMoneyBtn", c.seconds);
        ask(*driver, "wait 3");
        EXPECT_EQ(saved("db_gold"), c.gold);
        EXPECT_EQ(saved("db_AwardCatalogueNumber"), c.card);
        const json panels = ask(*driver, "state")["panels"];
        EXPECT_EQ(std::find(panels.begin(), panels.end(), "BuyGold") != panels.end(), c.shopOpenAfter) << panels;
        TearDown();
    }
}

// With the video on offer both of the panel's buttons are whole on the screen and apart, so that each press lands on
// the button the player sees.
TEST_F(VideoTest, TheContinueOffersTwoButtonsStandApartOnTheScreen) {
    openContinueOffer("video-continue-layout");
    auto rectOf = [&](const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets)
            if (widget["path"].get<std::string>().ends_with("/" + name)) return widget["rect"];
        return json();
    };
    const json buy = rectOf("Buy_Button");
    const json video = rectOf("FreeBtn");
    ASSERT_TRUE(buy.is_array() && video.is_array()) << buy << video;
    for (const json& rect : {buy, video}) {
        EXPECT_GE(rect[0].get<float>(), 0) << rect;
        EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), 720) << rect;
        EXPECT_LE(rect[1].get<float>() + rect[3].get<float>(), 1280) << rect;
    }
    const bool apartSideways = buy[0].get<float>() + buy[2].get<float>() <= video[0].get<float>() ||
                               video[0].get<float>() + video[2].get<float>() <= buy[0].get<float>();
    const bool apartUpDown = buy[1].get<float>() + buy[3].get<float>() <= video[1].get<float>() ||
                             video[1].get<float>() + video[3].get<float>() <= buy[1].get<float>();
    EXPECT_TRUE(apartSideways || apartUpDown) << buy << video;
    ask(*driver, "tap Buy_Button");  // the buy button is not covered
}

TEST_F(VideoTest, TheContinueOffersVideoGivesFiveMovesAndItsCountdownHoldsBeneathTheCard) {
    openContinueOffer("video-continue");
    ASSERT_TRUE(visible("FreeBtn"));
    const std::string before = shownText("CloseTime");
    ask(*driver, "tap FreeBtn");
    ask(*driver, "wait 0.3");
    ASSERT_EQ(network().card(), AdsNetwork::Card::rewarded);
    ask(*driver, "wait 4");
    EXPECT_EQ(shownText("CloseTime"), before) << "the countdown ran beneath the video";
    ask(*driver, "wait 1.2");
    ask(*driver, "tap Ad/Close");
    ask(*driver, "wait 1.0");
    EXPECT_EQ(ask(*driver, "board")["moves"], 5);
    EXPECT_EQ(ask(*driver, "state")["panels"], json::array());
}

TEST_F(VideoTest, AContinueVideoClosedEarlyGivesNoMovesAndTheOfferCountsOn) {
    openContinueOffer("video-continue-early");
    ask(*driver, "tap FreeBtn");
    ask(*driver, "wait " + std::to_string(partOfVideo));
    const std::string before = shownText("CloseTime");
    ask(*driver, "tap Ad/Close");
    ask(*driver, "wait 2.1");
    EXPECT_EQ(ask(*driver, "board")["moves"], 0);
    EXPECT_EQ(ask(*driver, "state")["panels"], json::array({"LoseBuyStep"}));
    EXPECT_NE(shownText("CloseTime"), before) << "the countdown did not go on after the card";
}

TEST_F(VideoTest, TheLosePanelsVideoRetryShowsOnlyWhenOfferedAndReplaysTheLevelWithItsBoosters) {
    openContinueOffer("video-lose");
    ask(*driver, "tap S_CloseButton");
    ask(*driver, "wait 1.0");
    ASSERT_EQ(ask(*driver, "state")["panels"], json::array({"LoseBuyStep", "Lose"}));
    EXPECT_FALSE(visible("RestreBtn"));
    ask(*driver, "message ReshFreeBtn LosePanel");
    ask(*driver, "wait 0.1");
    ASSERT_TRUE(visible("RestreBtn"));
    EXPECT_TRUE(visible("Retryt_Button2"));
    watch("RestreBtn", fullVideo);
    ask(*driver, "settle");
    EXPECT_EQ(ask(*driver, "state")["scene"], "GameScene");
    EXPECT_EQ(saved("DB_ReteryTime"), 1);
    EXPECT_EQ(ask(*driver, "get FB_Leveltype")["value"], "retry");
    EXPECT_EQ(saved("FB_adsnum" + foundation::Util::GetNowTime_Day()), 1);
}

TEST_F(VideoTest, TheFreeStartOfAReplayedLevelStartsItWithTheRetryBoosters) {
    openMap("video-free-start");
    foundation::DataManager::isreplay = true;  // as the lose panel leaves it
    ask(*driver, "open Play");
    ask(*driver, "wait 0.8");
    ASSERT_TRUE(visible("FreePowerBtn"));
    watch("FreePowerBtn", fullVideo);
    ask(*driver, "settle");
    EXPECT_EQ(ask(*driver, "state")["scene"], "GameScene");
    EXPECT_TRUE(foundation::DataManager::Instance().bRetrySkill1);
    EXPECT_TRUE(foundation::DataManager::Instance().bRetrySkill2);
    EXPECT_EQ(saved("DB_ReteryTime"), 1);
}

TEST_F(VideoTest, WithNoVideoLoadedTheToastSaysSoForTwoSeconds) {
    openMap("video-toast");
    watch("freebtn", partOfVideo);
    // The card's close asked for the next video; until it has loaded, there is none to show.
    ASSERT_FALSE(network().rewardedLoaded());
    ads::AdsAll::Instance().index = "AdFree";
    ads::AdsAll::Instance().ShowVideo();
    ask(*driver, "wait 0.1");
    EXPECT_EQ(network().card(), AdsNetwork::Card::none);
    ASSERT_TRUE(ads::MyTipView::instance);
    EXPECT_EQ(ads::MyTipView::instance->shownText(), "No Video available! Check Wifi");
    ask(*driver, "wait 2");
    EXPECT_EQ(ads::MyTipView::instance->shownText(), "");
}

class InterstitialTest : public VideoTest {
protected:
    /// The map on a device whose host settings give interstitials a fill.
    void openWithFill(const std::string& name) {
        folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "host.json") << R"({ "adFill": { "interstitial": true } })";
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.data = folder;
        options.save = folder / "save";
        driver.emplace(options);
        test::signedInToday(*driver);
        test::returningPlayer(*driver, 12);
        ask(*driver, "settle");
    }
    /// One opportunity `after` seconds on the wall clock; whether it showed a card (which is then closed).
    bool opportunity(int after) {
        ask(*driver, "clock " + std::to_string(after));
        ads::AdsAll::Instance().ShowInterstitial();
        ask(*driver, "wait 0.1");
        const bool shown = network().card() == AdsNetwork::Card::interstitial;
        if (shown) {
            ask(*driver, "tap Ad/Close");
            ask(*driver, "wait 31");  // the reload check loads the next one
        }
        return shown;
    }
};

TEST_F(InterstitialTest, TheFirstWaitsAMinuteOnAFreshInstallAndLaterOnesHalfAMinuteMore) {
    openWithFill("video-pacing");
    ASSERT_TRUE(network().interstitialLoaded());
    EXPECT_FALSE(opportunity(0));  // the first opportunity starts the clock
    EXPECT_FALSE(opportunity(10));
    EXPECT_FALSE(opportunity(40));  // 50 s after the first
    EXPECT_TRUE(opportunity(11));   // 61 s
    EXPECT_EQ(saved("AdsManager_FirstInterstitial8"), 0);
    EXPECT_FALSE(opportunity(3));  // 34 s after it, counting the reload wait
    EXPECT_TRUE(opportunity(5));
    // Bought remove-ads: the opportunity is used up, and nothing shows.
    ask(*driver, "set db_ADHGFree 1");
    EXPECT_FALSE(opportunity(40));
    ask(*driver, "set db_ADHGFree 0");
    EXPECT_FALSE(opportunity(1)) << "the removed opportunity did not restart the clock";
}

TEST(AdsDefaults, TheShippedSettingsShowNoBannerOrInterstitialAndAskNoOne) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.level = 1;
    app::Driver driver(options);
    ask(driver, "settle");
    ask(driver, "wait 40");
    const AdsNetwork& network = driver.app().adsNetwork();
    EXPECT_FALSE(network.bannerVisible());
    EXPECT_FALSE(network.interstitialLoaded());
    ads::AdsAll::Instance().ShowInterstitial();
    EXPECT_EQ(network.card(), AdsNetwork::Card::none);
    EXPECT_FALSE(driver.failed());
}

}  // namespace
