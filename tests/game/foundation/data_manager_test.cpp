/*
 * Checks the single DataManager against a scratch store, clock and resources lent by the fixture.
 * Values go in through its save methods and come back through GetDBKey, the fields that the load
 * methods fill, or the preferences themselves. The manager and its static members outlive each
 * test, so the tests that detach it or attach other resources lend it the usual ones again at
 * their end.
 */
#include "foundation/data_manager.h"

#include "foundation/saved_keys.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace foundation {
namespace {

using test::fixtures;
using test::resourcesOver;

class DataManagerTest : public test::LentServices {};

TEST_F(DataManagerTest, SavedKeysReadBackByKindAndOtherwiseAsTheDefault) {
    EXPECT_EQ(data().GetDBKey("db_gold", 0), 0);
    EXPECT_EQ(data().GetDBKey(keys::lastSessionDay, "20270102"), "20270102");

    data().SaveDBKey("db_gold", 120);
    data().SaveDBKey("db_MoneyLog", 4.99f);
    data().SaveDBKey("DB_FullLoveTime", std::int64_t{5'000'000'000});
    data().SaveDBKey(keys::language, "French");
    EXPECT_EQ(data().GetDBKey("db_gold", 0), 120);
    EXPECT_FLOAT_EQ(data().GetDBKey("db_MoneyLog", 0.0f), 4.99f);
    EXPECT_EQ(data().GetDBKey(keys::language, ""), "French");
    EXPECT_EQ(data().GetDBKey("DB_FullLoveTime", std::int64_t{0}), 5'000'000'000);

    // Another kind, or an integer too large for the form asked for, reads as the default.
    EXPECT_EQ(data().GetDBKey("db_gold", "none"), "none");
    EXPECT_FLOAT_EQ(data().GetDBKey("db_gold", -1.0f), -1.0f);
    EXPECT_EQ(data().GetDBKey(keys::language, 7), 7);
    // 5'000'000'000 is beyond the largest int, 2'147'483'647, so the read gives -1 and not a
    // cut-down number.
    EXPECT_EQ(data().GetDBKey("DB_FullLoveTime", -1), -1);

    // The writes are the store's own: what the app commits.
    EXPECT_EQ(preferences.getInt("db_gold"), 120);
    EXPECT_TRUE(preferences.dirty());
}

TEST_F(DataManagerTest, SoundSwitchesLoadOnceAndTheStoreAloneLeavesThemAlone) {
    // Music stored as off before the run's first load: only music starts off.
    data().SaveSoundSetting(false, true);
    // The store holds the switches inverted, 1 for off and 0 for on, so the arguments false and
    // true arrive as 1 and 0.
    EXPECT_EQ(data().GetDBKey(keys::musicSwitch, -1), 1);
    EXPECT_EQ(data().GetDBKey(keys::soundSwitch, -1), 0);
    EXPECT_TRUE(data().MusicSwitch);
    data().loadSoundSetting();
    EXPECT_FALSE(data().MusicSwitch);
    EXPECT_TRUE(data().SoundSwitch);

    // Later writes and loads change only the store.
    data().SaveSoundSetting(true, false);
    // The store now says music on and sound off, yet both fields keep what the first load gave
    // them.
    data().loadSoundSetting();
    EXPECT_FALSE(data().MusicSwitch);
    EXPECT_TRUE(data().SoundSwitch);
    EXPECT_EQ(data().GetDBKey(keys::soundSwitch, -1), 1);
}

TEST_F(DataManagerTest, ThePowerTimeIsWrittenAsZeroWhenAbsentAndChallengesReadTheirCounter) {
    data().LoadPowerTime();
    EXPECT_EQ(data().iPowerTime, 0);
    EXPECT_TRUE(preferences.has(keys::powerTime));
    data().SaveDBKey(keys::powerTime, 1800);
    data().LoadPowerTime();
    EXPECT_EQ(data().iPowerTime, 1800);

    data().SaveDBKey("7Challengekillhong", 12);
    // The key is built as number, "Challenge", name; for 8 no such key was saved, so the counter
    // reads 0.
    EXPECT_EQ(data().getChallenge("killhong", 7), 12);
    EXPECT_EQ(data().getChallenge("killhong", 8), 0);
}

TEST_F(DataManagerTest, TheTablesAreLoadedOnceAtStart) {
    data().LocalStaticLoadData();
    // The flag is false once the tables are in, so it must not be read as "loaded".
    EXPECT_FALSE(data().isLoad);
    EXPECT_EQ(DataManager::RunSystem, 1);
    EXPECT_FALSE(DataManager::isLocalPackage);
    EXPECT_EQ(data().dDataLanguage.columns().size(), 9u);

    // A second load does nothing, even over data that would fail.
    const std::size_t signRows = data().dDataSign.size();
    // The fixture folder comes first and its Sign table repeats a row key, so a load that really
    // read it would throw.
    auto bad = resourcesOver({fixtures / "duplicate_key", test::gameData});
    data().attach(*bad, preferences, clock, platform::PlatformId::Android);
    EXPECT_NO_THROW(data().LocalStaticLoadData());
    EXPECT_EQ(data().dDataSign.size(), signRows);

    // A downloaded table is read from its text.
    const Table buttons = data().LoadData("MapBtnConf", true, "#\nkey,x,y,\n1,360,1200,");
    EXPECT_EQ(buttons.at("1").integer("y"), 1200);
    EXPECT_THROW(data().LoadData("NoSuchTable"), TableError);
    // The manager is still attached to `bad`, which is destroyed when the test ends.
    lend(platform::PlatformId::Android);
}

TEST_F(DataManagerTest, NothingIsReadBeforeTheAppLendsItsServices) {
    data().detach();
    // Without services a read throws instead of returning the default, so a call made too early
    // cannot pass for an unset key.
    EXPECT_THROW(data().GetDBKey("db_gold", 0), engine::Error);
    EXPECT_THROW(data().clock(), engine::Error);
    EXPECT_THROW(data().resources(), engine::Error);
    lend(platform::PlatformId::Android);
}

TEST_F(DataManagerTest, BoardCellsAndTimesAreWorkedOutOnTheCalendar) {
    // Both results fit a spacing of 0.76: x is column 3 × 0.76, y is row 2 × 0.76.
    const engine::Vec2 cell = DataManager::GetPositionByRowCol(2, 3);
    EXPECT_FLOAT_EQ(cell.x, 2.28f);
    EXPECT_FLOAT_EQ(cell.y, 1.52f);

    test::ScopedTimeZone paris("Europe/Paris");
    const std::int64_t winter = *platform::WallClock::parseLocal("2027-01-31T23:59:00");
    const std::int64_t summer = *platform::WallClock::parseLocal("2027-07-01T12:00:00");
    // The stamp counts the local calendar fields as if they were UTC, so it runs ahead of the
    // instant by the Paris offset: 3600 seconds in January, 7200 in July.
    for (const std::int64_t moment : {winter, summer})
        EXPECT_EQ(DataManager::DateTimeToStamp(platform::WallClock::localParts(moment)),
                  moment + platform::WallClock::utcOffsetAt(moment));
    EXPECT_EQ(DataManager::DateTimeToStamp({.year = 1970, .month = 1, .day = 2, .hour = 0, .minute = 0, .second = 1}),
              86401);
    clock.startAt(double(winter));
    EXPECT_EQ(data().GetAudioNowTime(), winter);
}

TEST(Singleton, TheDataManagerIsOneAndASecondOneThrows) {
    // Also creates the instance when this test runs alone; the constructor below throws because
    // one exists.
    EXPECT_EQ(&DataManager::Instance(), &DataManager::Instance());
    try {
        DataManager second;
        FAIL() << "a second data manager was made";
    } catch (const SingletonException& error) {
        EXPECT_STREQ(error.what(), "This DataManager Singleton Instance is not null !!!");
    }
}

}  // namespace
}  // namespace foundation
