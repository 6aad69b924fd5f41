/*
 * Loads the game's tables from folders laid one over another, first with the shipped data alone
 * and then with small faulty folders in front of it. The folder named first wins, so a fixture
 * replaces single files and gameData supplies the rest. A clash of object keys is only logged and
 * the load goes on, while a broken or missing file ends it with a DataError.
 */
#include "foundation/game_tables.h"

#include "engine/core/log.h"
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace foundation {
namespace {

using test::fixtures;
using test::gameData;
using test::resourcesOver;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class GameTablesTest : public ::testing::Test {
protected:
    GameTablesTest() {
        // Drops what earlier tests logged, since the checks below compare the whole list of
        // errors.
        engine::log::takeErrors();
        engine::log::setPrinted(false);
    }
    ~GameTablesTest() override { engine::log::setPrinted(true); }
};

TEST_F(GameTablesTest, TheShippedDataLoadsWhole) {
    GameTables tables;
    tables.load(*resourcesOver({gameData}));
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());

    const auto& names = GameTables::tableNames();
    // A set drops repeated names, so the sizes agree only if the names are all different and as
    // many as tableCount.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), GameTables::tableCount);
    for (const auto name : names) {
        const Table* table = tables.table(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_THAT(table->file(), EndsWith("Data/" + std::string(name) + ".txt"));
        EXPECT_FALSE(table->columns().empty()) << name;
        // A line feed after the last row would add a row with an empty key.
        EXPECT_FALSE(table->has("")) << name << " ends with a line feed";
    }
    EXPECT_THAT(tables.dDataLanguage.columns(),
                ElementsAre("key", "English", "Simplified_Chinese", "Traditional_Chinese", "Korean", "French",
                            "Japanese", "German", "Arabic"));
    for (const TableRow& row : tables.dDataLanguage) {
        // A row's size leaves out its key: nine columns make eight cells, and cell 0 is the
        // English text.
        EXPECT_EQ(row.size(), 8u) << "the text " << row.key() << " is not in all eight languages";
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_FALSE(row.cell(i).empty()) << row.key() << " has no " << row.columnName(i) << " text";
    }
    EXPECT_FLOAT_EQ(tables.MoveConfig.fdelay1, 0.1f);
    EXPECT_FLOAT_EQ(tables.MoveConfig.fspeed2, 0.3f);
}

TEST_F(GameTablesTest, AnObjectKeyBelongsToTheFirstTableThatHasIt) {
    GameTables tables;
    tables.load(*resourcesOver({fixtures / "shared_key", gameData}));
    EXPECT_EQ(tables.objectTableOf("A"), dDataType::dDataGameObj);
    EXPECT_EQ(tables.objectTableOf("B1"), dDataType::dDataGameBarrier);
    EXPECT_EQ(tables.objectTableOf("I1"), dDataType::dDataIce);
    EXPECT_EQ(tables.objectTableOf("T"), dDataType::dDataGameTop);
    EXPECT_EQ(tables.objectTableOf("nothing"), std::nullopt);
    // "A" stands in two tables; the earlier one keeps it and the later one is named in the log.
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre("ERROR   dDataGameTop key error for A"));
}

TEST_F(GameTablesTest, ABadOrMissingFileStopsTheLoadNamingFileAndLine) {
    const struct {
        const char* folder;
        const char* file;
        const char* message;
        bool alone = false;  // without the shipped data behind it
    } cases[] = {
        {"duplicate_key", "Data/Sign.txt:5:", "the row key \"1\" is already on line 3"},
        {"trailing_blank_lines", "Data/Audio.txt:5:", "the row key \"\" is already on line 4"},
        {"too_many_fields", "Data/Ice.txt:4:", "6 fields, more than the 5 of the column names"},
        {"no_header", "Data/BuyGold.txt:2:", "the line of column names is missing"},
        {"column_twice", "Data/Challenge.txt:2:", "the column \"title\" is named twice"},
        {"config_not_json", "Data/Config.txt:3:", "not JSON"},
        {"config_without_move", "Data/Config.txt:", "the object \"MoveToConfig\" is missing"},
        {"config_bad_number", "Data/Config.txt:", "\"MoveToConfig\".\"fspeed2\" is not a number: \"fast\""},
        {"missing_table", "Data/Level1.txt:", "the table is missing", true},
        {"nothing_here", "Data/Config.txt:", "the configuration is missing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        std::vector<test::fs::path> folders{fixtures / c.folder};
        // With gameData behind them, the two cases of missing files would find those files there
        // and load without an error.
        if (!c.alone) folders.push_back(gameData);
        GameTables tables;
        try {
            tables.load(*resourcesOver(folders));
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "the load went on";
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, HasSubstr(c.file));
            EXPECT_THAT(message, HasSubstr(c.message));
            if (!c.alone) {
                EXPECT_THAT(message, StartsWith((fixtures / c.folder).string()));
            }
        }
    }
}

TEST_F(GameTablesTest, TheConfigurationTakesNumbersOrTextsThatReadAsNumbers) {
    // A sign or surrounding spaces in a text are accepted, and members that the configuration does
    // not know, such as "other", are ignored.
    const auto config = Config::parse(
        R"({"MoveToConfig": {"fdelay1": "+2", "fdelay2": 0, "fspeed1": -1.5, "fspeed2": " 3 "}, "other": true})",
        "Config.txt");
    EXPECT_FLOAT_EQ(config.fdelay1, 2);
    EXPECT_FLOAT_EQ(config.fdelay2, 0);
    EXPECT_FLOAT_EQ(config.fspeed1, -1.5f);
    EXPECT_FLOAT_EQ(config.fspeed2, 3);
    EXPECT_THROW(Config::parse(R"({"MoveToConfig": {"fdelay1": true}})", "Config.txt"), engine::DataError);
    // Four numbers in an array are not matched to the four fields by position; MoveToConfig has to
    // be an object, and so does the whole document.
    EXPECT_THROW(Config::parse(R"({"MoveToConfig": [1, 2, 3, 4]})", "Config.txt"), engine::DataError);
    EXPECT_THROW(Config::parse("[]", "Config.txt"), engine::DataError);
}

}  // namespace
}  // namespace foundation
