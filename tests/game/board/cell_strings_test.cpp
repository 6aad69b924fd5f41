// The cell strings of a level file, as every board reader splits them.
#include "board/level/cell_strings.h"
#include "engine/core/error.h"

#include <gmock/gmock.h>

namespace {

using namespace board;

// A trailing hash closes the last field and opens no new one, so "X#@#0#@#" and "X#@#0#@" give the
// same four fields. An empty field between two hashes is kept ("A##2#" gives "A", "" and "2"),
// while an empty cell gives no fields, not one empty field.
TEST(CellStrings, FieldsWithAndWithoutTheTrailingHash) {
    struct Case {
        const char* cell;
        std::vector<std::string> fields;
    };
    for (const Case& c :
         {Case{"X#@#0#@#", {"X", "@", "0", "@"}}, Case{"X#@#0#@", {"X", "@", "0", "@"}},
          Case{"@#0#0#", {"@", "0", "0"}}, Case{"N#0#", {"N", "0"}}, Case{"A##2#", {"A", "", "2"}}, Case{"", {}}})
        EXPECT_EQ(cellFields(c.cell), c.fields) << c.cell;
}

TEST(CellStrings, ReadersTakeTheirFieldAndAMissingOneIsAnError) {
    EXPECT_EQ(GetObjKeyByID("A#2#0#@#"), "A");
    EXPECT_EQ(GetObjCreateSkillByID("A#2#0#@#"), "2");
    EXPECT_EQ(GetObjPicByID("A#2#1#@#"), "1");
    EXPECT_EQ(GetObjCreateCandy("@#@#0#G#"), "G");
    EXPECT_EQ(GetTopTransferByID("@#0#0#"), "0");
    // Three different fields show that the third one is read; in "@#0#0#" the second and third
    // look the same.
    EXPECT_EQ(GetTopTransferByID("T1#3#1010#"), "1010");
    EXPECT_EQ(GetIceTpyeByID("X#0#N#"), "0");
    EXPECT_THROW(GetObjCreateCandy("A#2#"), engine::DataError);
    try {
        // Fields are counted from zero: "@" holds only field 0, so asking for field 1 fails, and
        // the message quotes the cell.
        GetTopIndexByID("@");
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the cell \"@\" has no field 1"));
    }
}

TEST(CellStrings, PlacedSpecialIds) {
    EXPECT_EQ(GetCreateSkillTypeForID(1), CreateSkillType::H_SKILL);
    EXPECT_EQ(GetCreateSkillTypeForID(2), CreateSkillType::V_SKILL);
    EXPECT_EQ(GetCreateSkillTypeForID(3), CreateSkillType::L_SKILL);
    EXPECT_EQ(GetCreateSkillTypeForID(4), CreateSkillType::T_SKILL);
    EXPECT_EQ(GetCreateSkillTypeForID(7), CreateSkillType::C_SKILL);
    // The gap at 5 and 6 gives NONE as well, so a range check from 1 to 7 would not do.
    for (int id : {0, 5, 6, 8, -1}) EXPECT_EQ(GetCreateSkillTypeForID(id), CreateSkillType::NONE) << id;
}

}  // namespace
