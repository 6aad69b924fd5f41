// The levels that ship with the game: each loads through the level model, fits the screen, has goals that its
// colours can meet, and can be dealt without a ready-made line.
#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace board {
namespace {

using foundation::DataManager;

constexpr int lastLevel = 800;
constexpr int largestSide = 9;
constexpr int plainColourTypes = 6;
constexpr int lineLength = 3;
constexpr int firstScriptedLevel = 1, lastScriptedLevel = 2;
const std::string dealt = "?";  // a cell whose colour the dealer draws

/// One cell as the dealer sees it: the key it will hold ("" for no piece, `dealt` for a drawn colour) and the key
/// that line tests read there before the cell is planned (field 0 of its piece string; "" when that is "@").
struct PlannedCell {
    std::string key;
    std::string early;
};
using Plan = std::vector<std::vector<PlannedCell>>;

/// The key that line tests compare: the colour-changing variants count as their colour, and a piece that never
/// lines up gets a text of its own so that it equals no other cell.
std::string lineKey(const std::string& key, int row, int col) {
    if (key.size() == 3 && key.ends_with("_B")) return key.substr(0, 1);
    const foundation::TableRow* object = DataManager::Instance().dDataGameObj.find(key);
    if (object && !object->flag("remove")) return "#" + std::to_string(row) + "," + std::to_string(col);
    return key;
}

Plan planOf(const LevelManager& level) {
    const DataManager& data = DataManager::Instance();
    const Size size = level.GribVisibleSize;
    Plan plan(std::size_t(size.height), std::vector<PlannedCell>(std::size_t(size.width)));
    for (int r = 0; r < size.height; ++r) {
        for (int c = 0; c < size.width; ++c) {
            const std::string& piece = level.obj[std::size_t(r)][std::size_t(c)];
            const std::string cell = GetSubKeyByID(level.sub[std::size_t(r)][std::size_t(c)]);
            if (data.dDataGameSub.at(cell).flag("isnull") || cell == undealtCell) continue;
            const std::string key = GetObjKeyByID(piece), create = GetObjCreateCandy(piece);
            PlannedCell& planned = plan[std::size_t(r)][std::size_t(c)];
            if (key != randomOrNone) planned.early = lineKey(key, r, c);
            if (create == noPiece) continue;
            if (key != randomOrNone)
                planned.key = planned.early;
            else
                planned.key = create == randomOrNone ? dealt : lineKey(create, r, c);
        }
    }
    return plan;
}

/// Whether (row, col) stands in a run of three equal fixed keys along its row or its column.
bool inLine(const Plan& plan, int row, int col) {
    const auto keyAt = [&](int r, int c) -> const std::string* {
        if (r < 0 || c < 0 || r >= int(plan.size()) || c >= int(plan[0].size())) return nullptr;
        const std::string& key = plan[std::size_t(r)][std::size_t(c)].key;
        return key.empty() || key == dealt ? nullptr : &key;
    };
    const std::string* own = keyAt(row, col);
    if (!own) return false;
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        int run = 1;
        for (const int sign : {1, -1})
            for (int step = 1; keyAt(row + sign * step * dr, col + sign * step * dc) &&
                               *keyAt(row + sign * step * dr, col + sign * step * dc) == *own;
                 ++step)
                ++run;
        if (run >= lineLength) return true;
    }
    return false;
}

bool hasLine(const Plan& plan) {
    for (int r = 0; r < int(plan.size()); ++r)
        for (int c = 0; c < int(plan[0].size()); ++c)
            if (inLine(plan, r, c)) return true;
    return false;
}

/// Whether some swap of two neighbours lines up three: a board laid whole must offer one, or the dealer never
/// accepts it.
bool hasLiningSwap(Plan plan) {
    for (int r = 0; r < int(plan.size()); ++r) {
        for (int c = 0; c < int(plan[0].size()); ++c) {
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const int r2 = r + dr, c2 = c + dc;
                if (r2 >= int(plan.size()) || c2 >= int(plan[0].size())) continue;
                std::string& a = plan[std::size_t(r)][std::size_t(c)].key;
                std::string& b = plan[std::size_t(r2)][std::size_t(c2)].key;
                if (a.empty() || b.empty()) continue;
                std::swap(a, b);
                const bool lines = inLine(plan, r, c) || inLine(plan, r2, c2);
                std::swap(a, b);
                if (lines) return true;
            }
        }
    }
    return false;
}

/// The most colours of `pool` that the dealer's draw for (row, col) can be refused, given what is planned before it
/// (rows from the bottom, each from the left) and the fixed keys after it: a pair of neighbours refuses the colour
/// they share.
int refusedColours(const Plan& plan, int row, int col, const std::set<std::string>& pool) {
    const auto keyAt = [&](int r, int c) -> std::string {
        if (r < 0 || c < 0 || r >= int(plan.size()) || c >= int(plan[0].size())) return "";
        const PlannedCell& cell = plan[std::size_t(r)][std::size_t(c)];
        return r < row || (r == row && c < col) ? cell.key : cell.early;
    };
    static constexpr std::array<std::array<std::pair<int, int>, 2>, 6> pairs = {{
        {{{1, 0}, {2, 0}}},
        {{{-1, 0}, {-2, 0}}},
        {{{0, 1}, {0, 2}}},
        {{{0, -1}, {0, -2}}},
        {{{-1, 0}, {1, 0}}},
        {{{0, -1}, {0, 1}}},
    }};
    std::set<std::string> fixedColours;
    int drawnPairs = 0;
    for (const auto& pair : pairs) {
        const std::string a = keyAt(row + pair[0].first, col + pair[0].second);
        const std::string b = keyAt(row + pair[1].first, col + pair[1].second);
        if (a.empty() || b.empty()) continue;
        if (a == dealt && b == dealt)
            ++drawnPairs;
        else if (const std::string& fixed = a == dealt ? b : a;
                 (a == dealt || b == dealt || a == b) && pool.contains(fixed))
            fixedColours.insert(fixed);
    }
    return int(fixedColours.size()) + drawnPairs;
}

class ShippedLevels : public foundation::test::LentServices {
protected:
    ShippedLevels() { data().LocalStaticLoadData(); }

    /// The numbers of the levels that ship: every level of the campaign whose file is there.
    static std::vector<int> shipped() {
        std::vector<int> levels;
        for (int n = 1; n <= lastLevel; ++n)
            if (std::filesystem::exists(std::string(GAME_DATA_DIR) + "/Data/level/" +
                                        LevelManager::levelFileName(n, 0) + ".txt"))
                levels.push_back(n);
        return levels;
    }
    const LevelManager& load(int level) {
        DataManager::iSelectNowLv = level;
        LevelManager::Instance().LoadLevelData();
        return LevelManager::Instance();
    }
    bool plainColour(const std::string& key) {
        const foundation::TableRow* row = data().dDataGameObj.find(key);
        return row && row->integer("type") >= 1 && row->integer("type") <= plainColourTypes;
    }
};

TEST_F(ShippedLevels, EveryLevelLoadsFitsAndCanBeWon) {
    for (const int n : shipped()) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelManager& level = load(n);
        ASSERT_TRUE(LevelManager::isNetLoadOver);
        const Size size = level.GribVisibleSize;
        EXPECT_LE(size.width, largestSide);
        EXPECT_LE(size.height, largestSide);
        EXPECT_GT(LevelManager::iNowMove, 0);
        EXPECT_LT(0, level.levelMasteryScore1);
        EXPECT_LT(level.levelMasteryScore1, level.levelMasteryScore2);
        EXPECT_LT(level.levelMasteryScore2, level.levelMasteryScore3);

        std::set<std::string> colours;
        for (const LevelObject& chance : level.gemSpawnChance) {
            EXPECT_TRUE(plainColour(chance.key)) << chance.key;
            colours.insert(chance.key);
        }
        EXPECT_GE(colours.size(), 4u);
        EXPECT_LE(colours.size(), 6u);
        ASSERT_GE(level.iAllTarget, 1);
        for (const LevelObject& goal : level.ObjTarget) {
            if (plainColour(goal.key)) {
                EXPECT_TRUE(colours.contains(goal.key)) << "the goal " << goal.key << " is never dealt";
            }
            EXPECT_GT(goal.value, 0) << goal.key;
        }

        // The loader checks every key against its table; what it cannot know is whether a piece is fixed on a
        // gap, where nothing would ever hold it.
        int cells = 0;
        for (int r = 0; r < size.height; ++r) {
            for (int c = 0; c < size.width; ++c) {
                const std::size_t row = std::size_t(r), col = std::size_t(c);
                const bool exists = !data().dDataGameSub.at(GetSubKeyByID(level.sub[row][col])).flag("isnull");
                cells += exists;
                if (!exists) {
                    EXPECT_EQ(GetObjKeyByID(level.obj[row][col]), randomOrNone)
                        << "a piece fixed on the gap at row " << r << ", column " << c;
                }
            }
        }
        EXPECT_GT(cells, 0);
    }
}

TEST_F(ShippedLevels, EveryLevelCanBeDealtWithoutAReadyMadeLine) {
    for (const int n : shipped()) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelManager& level = load(n);
        const Plan plan = planOf(level);
        std::set<std::string> pool;
        for (const LevelObject& chance : level.gemSpawnChance) pool.insert(chance.key);
        EXPECT_FALSE(hasLine(plan)) << "the fixed pieces line up";
        bool laidWhole = true;
        for (int r = 0; r < int(plan.size()); ++r) {
            for (int c = 0; c < int(plan[0].size()); ++c) {
                if (plan[std::size_t(r)][std::size_t(c)].key != dealt) continue;
                laidWhole = false;
                EXPECT_LT(refusedColours(plan, r, c, pool), int(pool.size()))
                    << "no colour may fit row " << r << ", column " << c;
            }
        }
        if (laidWhole) {
            EXPECT_TRUE(hasLiningSwap(plan)) << "a board laid whole offers no move";
        }
    }
}

TEST_F(ShippedLevels, TheFirstTwoLevelsDropTheirScriptedPiecesIntoTheirOwnColumns) {
    for (int n = firstScriptedLevel; n <= lastScriptedLevel; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelManager& level = load(n);
        std::size_t scripted = 0;
        for (std::size_t column = 0; column < data().level.size(); ++column) {
            const std::vector<std::string>& keys = data().level[column];
            if (int(column) >= level.GribVisibleSize.width) {
                EXPECT_TRUE(keys.empty()) << "column " << column;
            }
            for (const std::string& key : keys) EXPECT_TRUE(plainColour(key)) << key;
            scripted += keys.size();
        }
        EXPECT_GT(scripted, 0u);
    }
    load(lastScriptedLevel + 1);
    for (const auto& keys : data().level) EXPECT_TRUE(keys.empty());
}

TEST_F(ShippedLevels, TheBoardTablesHoldEveryColumnTheBoardReads) {
    for (const foundation::TableRow& row : data().dDataGameObj)
        for (const char* column : {"type", "shape", "specialtype", "special", "remove", "move", "iscanmovedown",
                                   "effectround", "removebyeffect", "removebyskill", "sound", "nextlevel", "effectsub",
                                   "bshadow", "shuffle", "hintRemove", "gather"})
            EXPECT_TRUE(row.has(column)) << row.key() << " has no " << column;
    for (const foundation::TableRow& row : data().dDataGameSub)
        for (const char* column : {"isnull", "ismovedown"})
            EXPECT_TRUE(row.has(column)) << row.key() << " has no " << column;
}

}  // namespace
}  // namespace board
