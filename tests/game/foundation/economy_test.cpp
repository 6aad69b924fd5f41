#include "foundation/user_manager.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/saved_keys.h"
#include "support.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();
constexpr std::int64_t start = 1'800'000'000;  // a morning in January 2027
constexpr int halfHour = 1800;

/// The economy over a save in a scratch folder that the game can quit and open again, on a clock of its own.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        clock.startAt(double(start));
        openSave();
        data().iLoveMaxAll = 5;  // as start-up sets it
    }
    ~EconomyTest() override {
        data().detach();
        preferences.reset();
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    /// The game quits, which writes the save, and starts again on the same file `offline` seconds later.
    void restart(std::int64_t offline) {
        data().detach();
        preferences.reset();
        clock.move(offline);
        openSave();
    }

    DataManager& data() { return DataManager::Instance(); }
    UserManager& user() { return UserManager::Instance(); }
    int key(std::string_view name) { return data().GetDBKey(name, 0); }
    std::int64_t instant(std::string_view name) { return data().GetDBKey(name, std::int64_t{0}); }
    std::string today() { return clock.day(); }
    std::int64_t now() { return clock.now(); }

    test::ScopedTimeZone zone{"UTC"};
    test::TemporaryFolder folder;
    platform::WallClock clock;
    std::optional<platform::Preferences> preferences;
    std::shared_ptr<engine::Resources> resources = test::resourcesOver({test::fixtures.parent_path() / "economy"});

private:
    void openSave() {
        preferences.emplace(folder.path() / "preferences.db");
        data().attach(*resources, *preferences, clock, platform::PlatformId::Android);
    }
};

TEST_F(EconomyTest, LivesComeBackOneEveryHalfHourAcrossRestarts) {
    // Two lives and 4000 seconds to full: three are missing (1800 + 1800 + 400).
    data().SaveDBKey(keys::lives, 2);
    data().SaveDBKey(keys::livesFullAt, start + 4000);

    struct Moment {
        std::int64_t secondsLater;
        bool restartFirst;
        int lives;
        int nextLifeIn;
    };
    for (const Moment& moment : {
             Moment{0, false, 2, 400},
             Moment{400, false, 3, 1800},
             Moment{401, true, 3, 1799},
             Moment{2200, true, 4, 1800},
             Moment{4000, false, 4, 0},  // at the full instant one life is still missing
             Moment{4001, true, 5, 0},
         }) {
        SCOPED_TRACE(moment.secondsLater);
        const std::int64_t offline = start + moment.secondsLater - now();
        if (moment.restartFirst) {
            restart(offline);
        } else {
            clock.move(offline);
        }
        EXPECT_EQ(user().refreshLives(), moment.nextLifeIn);
        EXPECT_EQ(user().getPower(), moment.lives);
    }
    EXPECT_EQ(instant(keys::livesFullAt), 0);
}

TEST_F(EconomyTest, AClockSetForwardFillsTheLivesAndOneSetBackTakesNoneAway) {
    data().SaveDBKey(keys::lives, 2);
    data().SaveDBKey(keys::livesFullAt, start + 4000);
    ASSERT_EQ(user().refreshLives(), 400);

    // Ten hours back: the full instant is now far off, but the player keeps both lives and waits one half hour.
    clock.move(-10 * 3600);
    EXPECT_EQ(user().refreshLives(), halfHour);
    EXPECT_EQ(user().getPower(), 2);
    EXPECT_EQ(instant(keys::livesFullAt), now() + 3 * halfHour);
    clock.move(halfHour);
    EXPECT_EQ(user().refreshLives(), halfHour);
    EXPECT_EQ(user().getPower(), 3);

    // A day forward: full at once.
    clock.move(24 * 3600);
    EXPECT_EQ(user().refreshLives(), 0);
    EXPECT_EQ(user().getPower(), 5);
    EXPECT_EQ(instant(keys::livesFullAt), 0);

    // Lives given at 3 of 5 raise the count past the top and bring the full instant nearer; past the top the clock
    // is cleared and the lives stay.
    data().SaveDBKey(keys::lives, 3);
    data().SaveDBKey(keys::livesFullAt, now() + 3600);
    user().addPower(0);
    EXPECT_EQ(user().getPower(), 3);
    user().addPower(5);
    EXPECT_EQ(user().getPower(), 8);
    EXPECT_EQ(instant(keys::livesFullAt), now() + 3600 - 9000);
    user().delPower(1);  // playing spends no life
    EXPECT_EQ(user().refreshLives(), 0);
    EXPECT_EQ(user().getPower(), 8);
    EXPECT_EQ(instant(keys::livesFullAt), 0);
}

TEST_F(EconomyTest, UnlimitedLivesFillTheLivesAddUpAndEnd) {
    data().SaveDBKey(keys::lives, 2);
    data().SaveDBKey(keys::livesFullAt, start + 4000);
    EXPECT_EQ(user().getLoveInfinite(), 0);

    user().AddLoveInfinite(0.5);
    EXPECT_EQ(user().getLoveInfinite(), 1800);
    EXPECT_EQ(user().getPower(), 5);
    EXPECT_EQ(instant(keys::livesFullAt), 0);
    clock.move(800);
    user().AddLoveInfinite(1.5);  // while they run, the hours go on from the old end
    EXPECT_EQ(user().getLoveInfinite(), 1000 + 5400);

    restart(6399);
    EXPECT_EQ(user().getLoveInfinite(), 1);
    clock.move(1);
    EXPECT_EQ(user().getLoveInfinite(), 0);
    EXPECT_EQ(instant(keys::unlimitedLivesEnd), 0);
    user().AddLoveInfinite(0.5);  // once over, they start from now
    EXPECT_EQ(instant(keys::unlimitedLivesEnd), now() + 1800);
}

TEST_F(EconomyTest, GoldCountsAndSumsStopAtTheEndsOfTheirRange) {
    const std::string gained = keys::composed(keys::goldGained, today());
    const std::string spent = keys::composed(keys::goldSpent, today());
    data().SaveDBKey(keys::gold, most - 5);
    user().addGold(100);
    EXPECT_EQ(user().getGold(), most);
    user().addGold(most);
    EXPECT_EQ(user().getGold(), most);
    EXPECT_EQ(key(gained), most);

    // Spending is not checked: callers check first. Below zero it stops at the bottom.
    for (int i = 0; i < 3; ++i) user().delGold(most);
    EXPECT_EQ(user().getGold(), least);
    EXPECT_EQ(key(spent), most);
    EXPECT_EQ(key(keys::goldSpends), 3);

    data().SaveDBKey(keys::allScores, most - 1);
    user().SetLevelStarAndScore(1, 3, 1000);
    EXPECT_EQ(key(keys::allScores), most);

    data().SaveDBKey("skill_spoon", most);
    data().SaveDBKey(keys::boostersUsed, most);
    user().AddSkill(5, 1);
    EXPECT_EQ(user().getSkill_spoon(), most);
    data().SaveDBKey("skill_brush", least);
    user().DelSkillConut(3);
    EXPECT_EQ(user().getSkill_brush(), least);
    EXPECT_EQ(key(keys::boostersUsed), most);

    data().SaveDBKey(keys::lives, 3);
    user().addPower(most);
    EXPECT_EQ(user().getPower(), most);
    EXPECT_EQ(instant(keys::livesFullAt), -std::int64_t(halfHour) * most);

    user().AddLoveInfinite(1e300);
    const std::int64_t end = instant(keys::unlimitedLivesEnd);
    EXPECT_GT(user().getLoveInfinite(), 0);
    user().AddLoveInfinite(1e300);
    EXPECT_GE(instant(keys::unlimitedLivesEnd), end);
    user().AddLoveInfinite(std::nan(""));
    EXPECT_GT(user().getLoveInfinite(), 0);

    user().addMoneyLog(std::numeric_limits<float>::max());
    user().addMoneyLog(std::numeric_limits<float>::max());
    EXPECT_EQ(data().GetDBKey(keys::moneyPaid, 0.0f), std::numeric_limits<float>::max());
    user().addMoneyLog(std::nanf(""));
    EXPECT_EQ(data().GetDBKey(keys::moneyPaid, 0.0f), std::numeric_limits<float>::max());
    EXPECT_EQ(engine::log::takeErrors().size(), 1u);
}

TEST_F(EconomyTest, TheBoostersHeldOutliveARestart) {
    EXPECT_TRUE(user().giveFirstStartGifts());
    EXPECT_TRUE(user().givePreLevelGifts());
    for (const int lock : {0, 1, 2, 3, 4, 5, 9, 10, 11}) EXPECT_EQ(key(keys::composed(keys::boosterLock, lock)), 1);
    EXPECT_EQ(data().GetDBKey(keys::firstLoginDay, ""), today());
    EXPECT_EQ(key(keys::composed("Getskill_spoon", today())), 1);

    data().SaveDBKey(keys::gold, 100);
    user().buySkill(30, 3, 1);        // three spoons for 30 gold
    user().SendRewardSkill(0, 2, 4);  // a free reward still counts as a spend
    EXPECT_EQ(user().getGold(), 70);
    EXPECT_EQ(key(keys::goldSpends), 2);
    user().DelSkillConut(1);
    user().DelSkillConut(6);
    user().AddSkill(-2, 2);  // a dropper for two hours
    user().AddSkill(-1, 2);  // and one for a day
    user().AddSkill(5, 9);   // no such booster
    user().DelSkillConut(0);
    data().SaveDBKey("skill_play2", -3);
    user().BuySkill("skill_play2", 2);  // a negative second pre-level count starts again
    data().SaveDBKey(keys::highestLevelPassed, 7);
    user().initOpenSkill();

    restart(60);
    EXPECT_FALSE(user().giveFirstStartGifts());
    EXPECT_FALSE(user().givePreLevelGifts());
    EXPECT_EQ(user().getSkill_spoon(), 3);
    EXPECT_EQ(user().getSkill_dropper(), 1);
    EXPECT_EQ(user().getSkill_brush(), 1);
    EXPECT_EQ(user().getSkill_xipai(), 3);
    EXPECT_EQ(user().getSkill_cream(), 1);
    EXPECT_EQ(user().getSkill_play(1), 0);
    EXPECT_EQ(user().getSkill_play(2), 2);
    EXPECT_EQ(user().getSkill_play(3), 1);
    EXPECT_EQ(key(keys::boostersUsed), 2);
    EXPECT_EQ(key(keys::composed("skill_spoon", today())), 1);
    EXPECT_EQ(key(keys::composed("play1", today())), 1);
    EXPECT_EQ(key(keys::composed("Getskill_spoon", today())), 4);
    EXPECT_EQ(data().GetDBKey(keys::composed(keys::timedBoosters, 4), ""),
              fmt::format("{},{}", start + 7200, start + 86400));

    // Level 7 passed: the spoon, the shuffle and the first pre-level booster are open, the brush is not.
    for (const auto& [lock, locked] : {std::pair{1, 0}, {4, 0}, {9, 0}, {3, 1}, {2, 1}, {10, 1}})
        EXPECT_EQ(key(keys::composed(keys::boosterLock, lock)), locked) << lock;
}

TEST_F(EconomyTest, ExpiredTimedBoostersGoOneAtATimeWithTheirComma) {
    const auto list = [](int id) { return keys::composed(keys::timedBoosters, id); };
    const std::string later = std::to_string(start + 100), past = std::to_string(start - 100);
    data().SaveDBKey(list(1), later + "," + past + "," + later);
    data().SaveDBKey(list(2), past + "," + past);
    data().SaveDBKey(list(3), "7," + past);  // an entry of three characters or fewer is no instant
    data().SaveDBKey(list(12), later + "," + past);
    data().SaveDBKey(list(5), "never," + past);

    user().ClearBackSkill();
    EXPECT_EQ(data().GetDBKey(list(1), ""), later + "," + later);
    EXPECT_EQ(data().GetDBKey(list(2), ""), past);
    EXPECT_EQ(data().GetDBKey(list(3), ""), "7");
    EXPECT_EQ(data().GetDBKey(list(12), ""), later);
    EXPECT_EQ(data().GetDBKey(list(5), ""), "never," + past);
    EXPECT_EQ(engine::log::takeErrors().size(), 1u);

    user().ClearBackSkill();
    EXPECT_EQ(data().GetDBKey(list(2), ""), "");
    engine::log::takeErrors();
}

TEST_F(EconomyTest, ALevelResultKeepsTheBestScoreWithItsStars) {
    user().OpenNewLevel = false;
    user().SetLevelStarAndScore(3, 2, 5000);
    EXPECT_TRUE(user().OpenNewLevel);
    EXPECT_EQ(key("DB_LevelStar_3"), 2);
    EXPECT_EQ(key(keys::bestScore), 5000);
    EXPECT_EQ(key(keys::highestLevelPassed), 3);
    EXPECT_EQ(user().iNowPassLevelID, 3);

    user().OpenNewLevel = false;
    user().SetLevelStarAndScore(3, 3, 4000);  // a lower score keeps the old result
    EXPECT_FALSE(user().OpenNewLevel);
    EXPECT_EQ(key("DB_LevelStar_3"), 2);
    EXPECT_EQ(key("DB_LevelScore_3"), 5000);
    user().SetLevelStarAndScore(3, 1, 6000);  // a better score brings its stars, even fewer
    EXPECT_EQ(key("DB_LevelStar_3"), 1);
    EXPECT_EQ(key("DB_LevelScore_3"), 6000);
    EXPECT_EQ(key(keys::allStars), 2);
    EXPECT_EQ(key(keys::allScores), 15000);
    EXPECT_EQ(key(keys::levelsPassed), 1);
    EXPECT_EQ(key(keys::chestProgress), 1);

    // Level 14 passed for the first time opens the win-streak reward.
    DataManager::WininrowPanelOpenReward = false;
    DataManager::WininrowCount = 4;
    user().SetLevelStarAndScore(14, 3, 100);
    EXPECT_TRUE(DataManager::WininrowPanelOpenReward);
    EXPECT_EQ(key(keys::winStreak), 5);
    EXPECT_EQ(key(keys::levelsPassed), 2);
    DataManager::WininrowCount = 0;
    user().SetLevelStarAndScore(13, 3, 100);  // an older level, while the reward is open
    EXPECT_EQ(key(keys::winStreak), 5);
    EXPECT_EQ(key(keys::highestLevelPassed), 14);
}

TEST_F(EconomyTest, TheVideoOfferComesBackAfterTheCardsSpacing) {
    data().dDataAwardCatalogue = GameTables::readTable(*resources, "AwardCatalogue");
    user().SetAdCoolingTime();  // no card given yet: card 1
    EXPECT_EQ(key(keys::awardCard), 1);
    EXPECT_EQ(user().GetAdNeedTime(), 120);
    clock.move(120);
    EXPECT_EQ(user().GetAdNeedTime(), 0);

    data().SaveDBKey(keys::awardCard, 3);
    user().SetAdCoolingTime();
    EXPECT_EQ(instant(keys::videoAvailableAt), now() + 600);

    for (const int card : {2, 9}) {  // a spacing that is no number, a card without a row
        data().SaveDBKey(keys::awardCard, card);
        EXPECT_THROW(user().SetAdCoolingTime(), engine::Error) << card;
        EXPECT_EQ(instant(keys::videoAvailableAt), now() + 600);
    }
}

}  // namespace
}  // namespace foundation
