// Room to move at the start: a board walled up by pieces that never move, or by covers that pin theirs, is refused
// before the game's dealer is asked for an opening board it cannot find.
#include "make_room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levels {
namespace {

/// A draft from rows of marks: '#' an open cell, 'C' a chocolate, 'X' a caged piece, '.' no cell.
LevelDraft drawn(const std::vector<std::string>& rows) {
    LevelDraft level;
    level.height = int(rows.size());
    level.width = int(rows.front().size());
    for (const std::string& row : rows) {
        auto& sub = level.sub.emplace_back();
        auto& obj = level.obj.emplace_back();
        auto& top = level.top.emplace_back();
        for (char mark : row) {
            sub.push_back(mark == '.' ? "S0#@#0#@#" : "S1#@#0#@#");
            obj.push_back(mark == 'C' ? "CHO#@#0#@#" : "@#@#0#@#");
            top.push_back(mark == 'X' ? "X2#0#0#" : "@#0#0#");
        }
    }
    return level;
}

TEST(OpeningRoom, CountsRunsOfThreeThatASwapCanFill) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int moves;
        bool room;
    };
    const std::vector<Case> cases = {
        {"an open 3 x 3 block: three rows and three columns", {"###", "###", "###"}, 6, true},
        {"a lone run of three with nothing beside it", {"###"}, 0, false},
        {"a run of four: each run of three has the fourth beside it", {"####"}, 2, true},
        {"chocolate cuts every run short", {"#C#C#", "C#C#C", "#C#C#"}, 0, false},
        {"cages pin the pieces of a full board", {"#X#X#", "X#X#X", "#X#X#", "X#X#X"}, 0, false},
        {"gaps are no cells and end a run", {"##.##", "##.##", "##.##"}, 4, true},
    };
    for (const Case& c : cases) {
        const LevelDraft level = drawn(c.rows);
        EXPECT_EQ(openingMoves(level), c.moves) << c.what;
        EXPECT_EQ(roomToPlay(level), c.room) << c.what;
    }
}

}  // namespace
}  // namespace levels
