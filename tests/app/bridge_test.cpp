// The game's side of the phone's native services through the real game: the notification plan on going to the
// background, the older ad layer's answers, the stage achievements, the colour gradient, the native ad's stars and
// the launch reports.
#include "ads/ad_manager.h"
#include "ads/data_game.h"
#include "ads/game_push.h"
#include "ads/native_ads_method.h"
#include "app/game_app.h"
#include "board_support.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gradient.h"
#include "engine/world.h"
#include "foundation/economy_keys.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/map_controller.h"
#include "platform/service_record.h"
#include "shop/pay_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using test::ask;

// A fragment of the reminder's text, found by search. If the reminder's wording dropped it,
// livesReminders() would count none, and the first test, which expects exactly one, would fail
// before the tests for zero could pass on nothing.
constexpr std::string_view livesLine = "Lives are restored";

// Gives a test a game with a fixed seed, a fixed clock and its own save folder. The process number
// in the name keeps test processes that run side by side out of each other's saves, and the folder
// is removed first so that nothing left in it is loaded.
app::Options returning(const std::string& name) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    // The calendar dates in the notification test count from this moment: noon on 2 March lies 26
    // hours after it.
    options.time = "2027-03-01T10:00:00";
    options.save = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.save);
    return options;
}

// Each test starts one game through openMap, acts on it by driver commands or direct calls into
// the game's singletons, and then reads what the game asked of the phone from the service record's
// text lines. TearDown closes the game, so the next test begins with a new one.
class BridgeTest : public testing::Test {
protected:
    // Has to come first in every test, because driver holds no game until then and the other
    // helpers dereference it. The level given here, 12, is the one the launch test expects in the
    // map's report.
    void openMap(const std::string& name) {
        driver.emplace(returning(name));
        test::returningPlayer(*driver, 12);
        ask(*driver, "settle");
    }
    platform::ServiceRecord& records() { return driver->app().records(); }
    /// The planned notifications: (moment, text).
    std::vector<std::pair<std::int64_t, std::string>> planned() {
        std::vector<std::pair<std::int64_t, std::string>> found;
        // A line is the word, the moment and the text, and the text may hold spaces itself. With
        // "notify 1800 Come back", the moment starts at 7, the next space is at 11, so four
        // characters give 1800 and all after the space is the text.
        for (const std::string& line : records().lines()) {
            if (!line.starts_with("notify ")) continue;
            const std::size_t space = line.find(' ', 7);
            found.emplace_back(std::stoll(line.substr(7, space - 7)), line.substr(space + 1));
        }
        return found;
    }
    int livesReminders() {
        int count = 0;
        for (const auto& [at, text] : planned()) count += text.find(livesLine) != std::string::npos ? 1 : 0;
        return count;
    }
    // Reads a moment in seconds as 64 bits. A key without a value counts as 0 instead of throwing
    // on the conversion from null.
    std::int64_t saved64(const std::string& key) {
        const nlohmann::json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? 0 : value.get<std::int64_t>();
    }
    // The failure check comes before the reset because it needs the living game, and the state is
    // asked for only when the check fails. The guard covers a test that ended before its game was
    // made.
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
    }

    std::optional<app::Driver> driver;
};

// Lives are short and the refill is 3000 seconds ahead at the first background, so that one plans
// the reminder and four come-backs. The second follows a clock step of 7200, longer than the
// refill takes, and must add four come-backs only.
TEST_F(BridgeTest, GoingToTheBackgroundTwicePlansTheLivesReminderOnceAndTheComeBacksEachTime) {
    openMap("bridge-push");
    ask(*driver, "set DB_LoveCount 2");
    ask(*driver, "set DB_FullLoveTime " + std::to_string(foundation::Util::GetNowTime() + 3000));
    ask(*driver, "background");
    // Read straight after the background command, so it may be slightly later than the moment the
    // game planned from; the comparison below allows one second for that.
    const std::int64_t firstAt = foundation::Util::GetNowTime();
    // The refill moment is read back from the save, not computed again, so the reminder is held to
    // the value the game itself keeps.
    const std::int64_t fullAt = saved64(std::string(foundation::keys::livesFullAt));
    ask(*driver, "foreground");
    ask(*driver, "clock 7200");
    ask(*driver, "background");
    const std::int64_t secondAt = foundation::Util::GetNowTime();

    const auto plan = planned();
    // One reminder plus two rounds of four. It is an assertion because the code below indexes the
    // plan up to its ninth entry.
    ASSERT_EQ(plan.size(), 1u + 4u + 4u);
    EXPECT_EQ(livesReminders(), 1);
    EXPECT_EQ(plan[0].second, ads::GamePush::livesText);
    EXPECT_EQ(plan[0].first, fullAt);
    // Each background plans the come-backs from its own moment, in order, with the plain texts.
    for (int round = 0; round < 2; ++round) {
        const std::int64_t from = round == 0 ? firstAt : secondAt;
        for (std::size_t i = 0; i < 4; ++i) {
            // Entry 0 is the reminder, so round 1 with i = 2 reads entry 1 + 4 + 2 = 7, the third
            // come-back of the second background.
            const auto& [at, text] = plan[1 + std::size_t(round) * 4 + i];
            EXPECT_EQ(text, ads::GamePush::comeBacks[i].text);
            EXPECT_NEAR(double(at - from), double(ads::GamePush::comeBacks[i].days * 86400), 1.0) << text;
        }
    }
}

TEST_F(BridgeTest, NoLivesReminderWithFullOrUnlimitedLivesOrAPastRefill) {
    openMap("bridge-nolives");
    struct Case {
        const char* what;
        int lives;
        std::int64_t fullIn;  // seconds from now
        double unlimitedHours;
    };
    const Case cases[] = {{"five lives", 5, 3000, 0}, {"unlimited lives", 2, 3000, 1}, {"a past refill", 3, -10, 0}};
    for (const Case& c : cases) {
        ads::GamePush& push = *ads::GamePush::GPUSH;
        // The flag and the record are cleared for each row, so neither an earlier background nor
        // its lines can decide the result, and the count of four belongs to this row alone.
        push.bPowerPush = false;
        records().clear();
        if (c.unlimitedHours > 0) foundation::UserManager::Instance().AddLoveInfinite(c.unlimitedHours);
        ask(*driver, "set DB_LoveCount " + std::to_string(c.lives));
        // A negative fullIn puts the refill before the present: -10 means it was due ten seconds
        // ago.
        ask(*driver, "set DB_FullLoveTime " + std::to_string(foundation::Util::GetNowTime() + c.fullIn));
        ask(*driver, "background");
        ask(*driver, "foreground");
        EXPECT_EQ(livesReminders(), 0) << c.what;
        EXPECT_EQ(planned().size(), 4u) << c.what << ": the come-backs are planned all the same";
    }
    // A moment that has come is dropped by the date form; a short delay by the delay form.
    ads::GamePush& push = *ads::GamePush::GPUSH;
    // These calls mark the limits: a date equal to the present is refused, a delay of 4 is refused
    // while 5 is taken, and 30 February is refused as a day that does not exist.
    EXPECT_FALSE(push.NotificationMessage("now", foundation::Util::GetNowTime()));
    EXPECT_FALSE(push.LocalNotificationPushAndroid("soon", 4));
    EXPECT_TRUE(push.LocalNotificationPushAndroid("later", 5));
    EXPECT_FALSE(push.NotificationMessage("no such day", 2027, 2, 30, 12, 0, 0));
    EXPECT_TRUE(push.NotificationMessage("tomorrow noon", 2027, 3, 2, 12, 0, 0));
    EXPECT_EQ(planned().size(), 5u);
}

TEST_F(BridgeTest, TheAdBridgeAnswersChangeOnlyWhatTheirTypeAndValueSay) {
    openMap("bridge-answers");
    ads::AdManager& ads = *ads::AdManager::action;
    EXPECT_TRUE(ads.InitOver);
    EXPECT_EQ(ads.invokeMeta(ads::MetaBridge::YF_SHOW_VIDEO, ads::AdManager::homeMessage), "");
    // The whole text is compared, spacing included. Numbers are written as quoted strings without
    // needless decimals: 10 stays "10" and 20.5f becomes "20.5".
    EXPECT_EQ(ads::AdManager::rectangleMessage(10, 20.5f, 300, 50),
              R"({"page":"home", "entry":" ","x":"10", "y":"20.5","width":"300", "height":"50"})");

    // One answer in the form "type,value" with the state before and after it. Type 6 with true
    // only marks a video as available, type 7 with true only ends the pending reward, and every
    // other row leaves both flags as they were. Spaces and capitals in the value do not matter,
    // but a missing comma or an unknown type makes the answer count for nothing.
    struct Case {
        const char* answer;
        bool rewardPending;  // a video was opened for a reward
        bool videoAd;        // expected afterwards
        bool stillPending;   // expected afterwards
    };
    const Case cases[] = {
        {"6,true", true, true, true},   {"6,false", true, false, true},  {"6, T r u e", true, true, true},
        {"7,true", true, false, false}, {"7,true", false, false, false}, {"7,false", true, false, true},
        {"6 true", true, false, true},  {"x,true", true, false, true},   {"6,yes", true, false, true},
        {"9,true", true, false, true},  {",true", true, false, true},    {"7,tr,ue", true, false, false},
    };
    for (const Case& c : cases) {
        // bIsVideoAd is static and would carry one row's result into the next, so both flags are
        // put back before the row sets up its own state.
        ads::AdManager::bIsVideoAd = false;
        ads.bOpenVideoAward = false;
        ads.HasInterAd(false, false);
        if (c.rewardPending) ads.OpenPlatformShowVideo(3);
        EXPECT_EQ(ads.bOpenVideo, c.rewardPending) << c.answer;
        // Sent as a message by name, the way the platform would deliver it; the icon check further
        // down calls the method directly.
        ask(*driver, std::string("message invokeMetaCallback ") + c.answer);
        EXPECT_EQ(ads::AdManager::bIsVideoAd, c.videoAd) << c.answer;
        EXPECT_EQ(ads.bOpenVideoAward, c.stillPending) << c.answer;
    }
    // An icon check marks the video as available without opening one.
    ads::AdManager::bIsVideoAd = false;
    ads.HasInterAd(false, true);
    ads.invokeMetaCallback("6,true");
    EXPECT_TRUE(ads::AdManager::bIsVideoAd);
    EXPECT_EQ(ads.AdType, 3);
}

// Each pair is a stage and how many achievements it must report. The count is cumulative: 299
// gives six and 300 the seventh, while 1000 adds no more.
TEST_F(BridgeTest, StageAchievementsUnlockFromTheirThresholds) {
    openMap("bridge-stages");
    shop::PayManager& pay = shop::PayManager::Instance();
    const std::pair<int, int> cases[] = {{19, 0}, {20, 1}, {120, 3}, {299, 6}, {300, 7}, {1000, 7}};
    for (const auto& [stage, reached] : cases) {
        // Each row expects its full set again, so 1000 reports all seven although 300 has just
        // done so. Without clearing, the counts would add up over the rows.
        records().clear();
        pay.UnLockstageAchievements(stage);
        // The activity is told of every stage, even 19, which unlocks nothing.
        EXPECT_EQ(records().count("activity UnLockstageAchievements " + std::to_string(stage)), 1) << stage;
        EXPECT_EQ(records().count("game-service achievement "), reached) << stage;
        // The achievements reached must be the first ones of the table, each reported once at 100
        // percent, so the table's order has to follow the thresholds.
        for (int i = 0; i < reached; ++i)
            EXPECT_EQ(records().count("game-service achievement " + pay.stageAchievements[std::size_t(i)].id + " 100"),
                      1)
                << stage;
    }
    EXPECT_EQ(pay.stageAchievements.front().id, "com.example.vantrope.achievement.stage_20_clear");
    EXPECT_EQ(pay.candyAchievements.size() + pay.comboAchievements.size() + pay.scoreAchievements.size() +
                  pay.stageAchievements.size(),
              29u);
}

// Checks the gradient first through a text drawn by the world, then by calling apply on vertices
// made by hand for the cases a normal text does not give.
TEST_F(BridgeTest, AGradientRunsFromBottomToTopOverATextAndStaysBottomWithoutHeight) {
    openMap("bridge-gradient");
    engine::World& world = engine::world();
    engine::Node& root = world.createRoot("GradientCanvas");
    root.add<engine::Canvas>();
    engine::Node& label = root.addChild("Label");
    label.setSize({300, 80});
    label.add<engine::Text>().setText("Vantrope");
    engine::Gradient& gradient = label.add<engine::Gradient>();
    gradient.topColor = {1, 0.8f, 0, 1};
    gradient.bottomColor = {0.2f, 0, 0.6f, 1};

    engine::DrawList list;
    // The text is asked for its drawn form only after this pass over the world has collected the
    // drawing.
    world.collectDrawing(list);
    ASSERT_NE(label.get<engine::Text>()->drawn(), nullptr);
    // The label is the last root's only drawing: its quad is the last four vertices.
    ASSERT_GE(list.vertices().size(), 4u);
    std::vector<engine::Vertex> quad(list.vertices().end() - 4, list.vertices().end());
    const auto [low, high] = std::minmax_element(
        quad.begin(), quad.end(), [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    // Two different heights are needed for the loop below to mean anything; with a single height
    // every corner would count as the top.
    ASSERT_LT(low->position.y, high->position.y);
    for (const engine::Vertex& corner : quad) {
        // Exact comparison of floats is sound here, since the highest value was taken from these
        // same corners. A quad has just two heights, so whatever is not at the top is at the
        // bottom.
        const engine::Color expected = corner.position.y == high->position.y ? gradient.topColor : gradient.bottomColor;
        EXPECT_FLOAT_EQ(corner.color.r, expected.r);
        EXPECT_FLOAT_EQ(corner.color.g, expected.g);
        EXPECT_FLOAT_EQ(corner.color.b, expected.b);
    }

    // Vertices on one line: no height to divide by, so they all take the bottom colour, none a number that is none.
    std::vector<engine::Vertex> flat(3);
    // The points are (0, 5), (10, 5) and (20, 5). Their height is 0, and 0 divided by 0 would give
    // a colour that is not a number.
    for (std::size_t i = 0; i < flat.size(); ++i) flat[i].position = {float(i) * 10, 5};
    engine::Gradient::apply(flat, gradient.topColor, gradient.bottomColor);
    for (const engine::Vertex& vertex : flat) {
        EXPECT_FALSE(std::isnan(vertex.color.r));
        EXPECT_FLOAT_EQ(vertex.color.b, gradient.bottomColor.b);
    }
    // A fade carried by the vertices is kept.
    std::vector<engine::Vertex> faded(2);
    faded[0].position = {0, 0};
    faded[1].position = {0, 10};
    // Both gradient colours have an alpha of 1, so a result of 0.5 shows that the vertex's own
    // alpha was not overwritten. The second vertex, at height 10, is the top one and takes its
    // green.
    faded[0].color.a = faded[1].color.a = 0.5f;
    engine::Gradient::apply(faded, gradient.topColor, gradient.bottomColor);
    EXPECT_FLOAT_EQ(faded[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(faded[1].color.g, gradient.topColor.g);
}

TEST_F(BridgeTest, TheNativeAdShowsTheStarsOfItsRatingOrItsBodyWithoutOne) {
    openMap("bridge-native");
    engine::World& world = engine::world();
    engine::Node& root = world.createRoot("NativeAdCanvas");
    root.add<engine::Canvas>();
    // The root stays inactive while the views are built, so the component cannot start before its
    // views and the unit are in place. Switching the root off and on again later makes it ask for
    // a new ad.
    root.setActive(false);
    engine::Node& view = root.addChild("NativeAd");
    view.addChild("Headline").add<engine::Text>().setText("before");
    view.addChild("Store").add<engine::Text>();
    view.addChild("Body").add<engine::Text>();
    view.addChild("CallToAction").addChild("Label").add<engine::Text>();
    engine::Node& stars = view.addChild("Stars");
    // The children are named "0" to "4", so the loop below can find a star by its index.
    for (int i = 0; i < 5; ++i) stars.addChild(std::to_string(i));
    ads::NativeAdsMethod& ad = view.add<ads::NativeAdsMethod>();

    // Without a unit nothing loads and the views stay as they were.
    ads::DataGame::nativeUnit.clear();
    root.setActive(true);
    ask(*driver, "wait 0.1");
    EXPECT_FALSE(ad.loadedAd().has_value());
    EXPECT_EQ(view.find("Headline")->get<engine::Text>()->text(), "before");

    ads::DataGame::nativeUnit = "native-unit";
    double rating = 0;
    // The loader answers at once in place of an ad service. It holds rating by reference, so
    // changing that variable is enough to change the next answer.
    ads::NativeAdsMethod::loader = [&rating](const engine::Ref<ads::NativeAdsMethod>& asked, const std::string& unit) {
        EXPECT_EQ(unit, "native-unit");
        asked->onAdLoaded({.headline = "Sweet Farm",
                           .store = "Store",
                           .body = "Grow candy",
                           .callToAction = "Install",
                           .starRating = rating});
    };
    // The child shown follows the whole part of the rating less one: 4.5 gives 4 - 1 = 3 and 1.5
    // gives 0. A rating of 6 would need child 5, which does not exist, so the empty optional
    // equals no index and no star is expected, though the Stars node itself stays active.
    const std::pair<double, std::optional<int>> cases[] = {{4.5, 3}, {2.0, 1}, {1.5, 0}, {5.0, 4}, {6.0, {}}};
    for (const auto& [r, child] : cases) {
        rating = r;
        root.setActive(false);
        root.setActive(true);
        ask(*driver, "wait 0.1");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stars.find(std::to_string(i))->activeSelf(), child == i) << r << " child " << i;
        EXPECT_TRUE(stars.activeSelf());
        EXPECT_FALSE(view.find("Body")->activeSelf()) << r;
    }
    EXPECT_EQ(view.find("Headline")->get<engine::Text>()->text(), "Sweet Farm");
    EXPECT_EQ(view.find("CallToAction/Label")->get<engine::Text>()->text(), "Install");
    // Still five after several loads, so loading again does not add the same views twice.
    EXPECT_EQ(ad.clickable().size(), 5u);  // headline, store, body, the button's label and the button

    // A negative rating stands for none: the stars and the store give way to the body.
    rating = -1;
    root.setActive(false);
    root.setActive(true);
    ask(*driver, "wait 0.1");
    EXPECT_FALSE(stars.activeSelf());
    EXPECT_FALSE(view.find("Store")->activeSelf());
    EXPECT_TRUE(view.find("Body")->activeSelf());
    // The loader is static and refers to a local variable of this test, so it must be gone before
    // the test returns.
    ads::NativeAdsMethod::loader = nullptr;
}

// Opening the map gives the first pair of reports. Loading the scene again must add a second map
// entry but no second launch step.
TEST_F(BridgeTest, TheMapReportsTheLaunchOnceEachEntryAndTheGoldAndLivesItGives) {
    openMap("bridge-launch");
    EXPECT_EQ(records().count("analytics Map enter=12"), 1);
    EXPECT_EQ(records().count("analytics Launch step=4-1-1"), 1);
    // The first argument chooses what is given, 6 for gold and 7 for lives, and the second is the
    // amount that must appear in the report.
    map::MapController::SendReward(6, 25);
    EXPECT_EQ(records().count("analytics Gold Reward=25"), 1);
    map::MapController::SendReward(7, 2);
    EXPECT_EQ(records().count("analytics Lives send=2"), 1);
    engine::world().loadScene("LevelScene");
    ask(*driver, "settle");
    EXPECT_EQ(records().count("analytics Map enter=12"), 2);
    EXPECT_EQ(records().count("analytics Launch step=4-1-1"), 1);
}

}  // namespace
