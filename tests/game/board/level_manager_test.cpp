// Reading a level file into the level model: which file, the goals and layers, what a bad file says, the stars.
#include "board/level/level_manager.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"

#include <gmock/gmock.h>

namespace board {
namespace {

using foundation::DataManager;
using testing::HasSubstr;

// Loads levels through the LevelManager and DataManager singletons, which outlive a test; the
// fixture lends them its own clock, preferences and resources and takes these back at the end.
class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        engine::log::setPrinted(false);
        clock.startAt(1'800'000'000);
        preferences.emplace(folder.path() / "preferences.db");
        DataManager::Instance().attach(*resources, *preferences, clock, platform::PlatformId::Android);
        DataManager::Instance().LocalStaticLoadData();
    }
    // The destructor body runs before the members are destroyed, so DataManager lets go of the
    // resources, preferences and clock while they still exist.
    ~LevelTest() override {
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
    }
    // The level number travels through the static iSelectNowLv, so it has to be set before
    // LoadLevelData. The reference returned is to the one shared manager: a later load changes
    // what it shows. A DataError passes through to the caller.
    LevelManager& load(int level) {
        DataManager::iSelectNowLv = level;
        LevelManager::Instance().LoadLevelData();
        return LevelManager::Instance();
    }

    // Declared first and so destroyed last, after the preferences whose database lies inside this
    // folder.
    foundation::test::TemporaryFolder folder;
    platform::WallClock clock;
    std::optional<platform::Preferences> preferences;
    std::shared_ptr<engine::Resources> resources = foundation::test::resourcesOver(
        {foundation::test::fixtures.parent_path() / "board", foundation::test::gameData});
};

// Level 100 still carries the suffix and level 101 has none. For levels 26 and 100 the second set
// leads to the "_1" file too.
TEST(LevelFile, TheVariantsByLevelAndSet) {
    EXPECT_EQ(LevelManager::levelFileName(25, 1), "lv25_1");
    EXPECT_EQ(LevelManager::levelFileName(26, 1), "lv26_1");
    EXPECT_EQ(LevelManager::levelFileName(26, 2), "lv26_1");
    EXPECT_EQ(LevelManager::levelFileName(100, 2), "lv100_1");
    EXPECT_EQ(LevelManager::levelFileName(101, 2), "lv101");
}

TEST_F(LevelTest, AFloorLevelReadsItsGoalsAnimalsFinaleAndLayersBottomRowFirst) {
    DataManager::Instance().SaveDBKey("DB_Level_Type", 1);
    const LevelManager& level = load(3);
    EXPECT_TRUE(LevelManager::isNetLoadOver);
    EXPECT_EQ(level.LevelName, "3");
    EXPECT_TRUE(level.isOpenGuide);
    EXPECT_EQ(level.levelTpye, LevelsType::COMMON);
    EXPECT_TRUE(level.bDIBAN);
    EXPECT_EQ(LevelManager::iNowMove, 20);
    ASSERT_EQ(level.ObjTarget.size(), 3u);
    EXPECT_EQ(level.ObjTarget[2].key, "CO1");
    // This counts goal entries, not pieces to collect: the CO1 entry alone asks for 3, and the
    // total is still 3 for three entries.
    EXPECT_EQ(level.iAllTarget, 3);
    EXPECT_FALSE(level.isSingleRoom);
    ASSERT_EQ(level.ObjTargetPeople.size(), 2u);
    EXPECT_EQ(level.ObjTargetPeople[0].value, SpritePeopleType::owl);
    EXPECT_EQ(level.ObjTargetPeople[1].value, SpritePeopleType::cow);  // an unknown animal is a cow
    ASSERT_EQ(level.RemainMoveChangeSkill.size(), 2u);
    EXPECT_EQ(level.RemainMoveChangeSkill[1].key, SkillType::C_5_SKILL);
    EXPECT_EQ(level.iPandaScore, 50000);
    EXPECT_EQ(level.GribVisibleSize.width, 4);
    // Rows are indexed from the bottom, so on this board of three rows index 2 is the top one.
    EXPECT_EQ(level.obj[2][0], "A#2#0#@#");  // the file's first row is the board's top row
    EXPECT_EQ(level.gemSpawnChanceAll.size(), 6u);
    // Loading the level also raises a counter in the preferences, kept under a key that ends in
    // the clock's day. The fixture's fixed start time and fresh preferences make the expected
    // value 1.
    EXPECT_EQ(DataManager::Instance().GetDBKey("FB_levelnum" + clock.day(), 0), 1);
}

TEST_F(LevelTest, AWolfLevelReadsItsBossAndNoGoals) {
    const LevelManager& level = load(5);
    EXPECT_EQ(level.levelTpye, LevelsType::WOLF);
    EXPECT_EQ(level.wolfHp, 30);
    // A wolf level keeps its targets in ObjWolfTarget, so the count of ordinary goals stays 0
    // although there is one wolf target.
    EXPECT_EQ(level.iAllTarget, 0);
    EXPECT_FALSE(level.isSingleRoom);
    ASSERT_EQ(level.ObjWolfTarget.size(), 1u);
}

TEST_F(LevelTest, ABadOrMissingFileNamesTheFileAndTheKey) {
    try {
        load(4);
        // Without this line a load that throws nothing would pass unnoticed, since the
        // expectations stand in the catch block.
        ADD_FAILURE() << "a layer of the wrong size was accepted";
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Data/level/lv4_1.txt"));
        EXPECT_THAT(error.what(), HasSubstr("\"board.top\" must hold 3 rows"));
    }
    // The flag goes up only for a completed load; after a refused file it must be down, or a
    // half-read level would count as loaded.
    EXPECT_FALSE(LevelManager::isNetLoadOver);
    EXPECT_THROW(load(801), engine::DataError);  // no level file beyond the campaign
    DataManager::iSelectNowLv = 8;
    // With text passed in, the level is read from that text. This one is valid JSON but has
    // nothing beyond a name, so the missing keys must raise the error.
    EXPECT_THROW(LevelManager::Instance().LoadLevelData(true, "{\"name\": 8}"), engine::DataError);
}

// A level that the board could not build is refused when it is read, naming the cell or key.
TEST_F(LevelTest, KeysThatNoTableHasMissingFieldsAndColourlessPoolsAreRefused) {
    struct Case {
        int level;
        std::string from, to, says;
    };
    // Each case changes one piece of a level that otherwise loads, so the message can only come
    // from that change. For example "@#@" splits into two fields where the object layer needs
    // four, and a spawn pool of G alone leaves no plain colour to deal.
    const Case cases[] = {
        {5, "\"A#2#0#@#\"", "\"Q#2#0#@#\"", "no table has the key \"Q\""},
        {5, "\"S1#@#0#@#\"", "\"S9#@#0#@#\"", "no table has the key \"S9\""},
        {5, "\"@#@#0#@#\"", "\"@#@\"", "it needs 4 fields"},
        {5, "{\"A\": 1, \"B\": 1, \"C\": 1}", "{\"G\": 1}", "\"gemSpawnChance\" holds no plain colour"},
        {3, "{\"CO1\": 3}", "{\"ZZ\": 3}", "\"Objective.target.ZZ\" names a key that no table has"},
        {5, "\"X#0#N#\"", "\"IC12V#0#N#\"", "the ice cream reaches off the board"},
    };
    for (const Case& c : cases) {
        std::string text = resources->readText("Data/level/lv" + std::to_string(c.level) + "_1.txt");
        // Only the first occurrence is replaced, and the assertion stops the test if a fixture no
        // longer holds the text; otherwise the unchanged level would be loaded.
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // The error names the file by the selected level even though the text is handed in
        // directly, so the selection has to match the case.
        DataManager::iSelectNowLv = c.level;
        try {
            LevelManager::Instance().LoadLevelData(true, text);
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Data/level/lv" + std::to_string(c.level) + "_1.txt")) << c.to;
            EXPECT_THAT(error.what(), HasSubstr(c.says)) << c.to;
        }
        EXPECT_FALSE(LevelManager::isNetLoadOver);
    }
}

TEST_F(LevelTest, ReplayHelpForLevel120ByLosses) {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey("FB_isreplay", 1);
    data.SaveDBKey("FB_LevelLose120", 2);
    LevelManager& level = LevelManager::Instance();
    // The help depends on the selected level number, 120, while the content comes from level 3's
    // text, which gives 20 moves.
    DataManager::iSelectNowLv = 120;
    const std::string text = resources->readText("Data/level/lv3_1.txt");
    level.LoadLevelData(true, text);
    // Two losses add 3 moves to the file's 20 and select the third play skill, of which one is put
    // in stock.
    EXPECT_EQ(LevelManager::iNowMove, 23);
    EXPECT_TRUE(data.bSelectPlaySkill3);
    EXPECT_EQ(data.GetDBKey("skill_play3", 0), 1);
    data.SaveDBKey("FB_LevelLose120", 3);
    level.LoadLevelData(true, text);
    // Three losses give 20 + 5 = 25 moves, counted from the file's number and not on top of the 23
    // of the load before.
    EXPECT_EQ(LevelManager::iNowMove, 25);
    EXPECT_TRUE(data.bRetrySkill2);
    EXPECT_TRUE(data.bRetryAdd2Skill);
}

TEST_F(LevelTest, AScoreOnAThresholdStaysBelowIt) {
    LevelManager& level = load(3);
    struct Case {
        int score, stars;
        float progress;
    };
    // A star needs a score above its threshold: 1000 fills the first bar and gives no star. The
    // bar then starts again for the next star, so 1500 is half of the way from 1000 to 2000. Past
    // the third star it still moves: 5500 shows 0.5.
    for (const Case c : {Case{500, 0, 0.5f}, Case{1000, 0, 1.0f}, Case{1500, 1, 0.5f}, Case{2000, 1, 1.0f},
                         Case{3000, 2, 1.0f}, Case{5500, 3, 0.5f}}) {
        // AddScore adds to a static total, so without this reset the second case would stand at
        // 1500 instead of 1000.
        LevelManager::LevelScore = 0;
        level.AddScore(c.score);
        EXPECT_EQ(level.iStarResult, c.stars) << c.score;
        EXPECT_FLOAT_EQ(level.starProgress, c.progress) << c.score;
    }
}

}  // namespace
}  // namespace board
