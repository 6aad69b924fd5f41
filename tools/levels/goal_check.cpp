/*
 * Judges each goal by a chain of tests on its key, where the first that matches decides what the
 * goal needs. Goals with a source that keeps giving, such as dropped colours, only need that
 * source; the rest must be met from the board, so the count asked for is held against a count of
 * cells. All that counting goes through countCells, which passes over gaps. An empty problem text
 * means that the goal can stand.
 */
#include "goal_check.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

namespace levels {
namespace {

using board::LevelManager;
using foundation::DataManager;
using foundation::TableRow;

// These are ranges of the object table's "type", with both ends included.
constexpr int firstColourType = 1, lastColourType = 6;
constexpr int firstChocolateType = 12, lastChocolateType = 18;
constexpr int firstMachineGoalType = 35, lastMachineGoalType = 40;
constexpr const char* chocolateGoal = "CHO";
constexpr const char* jellyGoal = "GD";
constexpr const char* grownJelly = "GD2";
constexpr const char* jellyMachine = "GDFSQ";
constexpr const char* candyMachine = "FM";
constexpr const char* floorKey = "PDB";
constexpr const char* cakeKey = "DG";  // brought in by the board whenever a cake goal is open
constexpr const char* anchorPart = "0";
constexpr int stageLimit = 16;  // no family of stages is longer; stops a table that names itself as its next stage

const TableRow* objectRow(const std::string& key) {
    return DataManager::Instance().dDataGameObj.find(key);
}

int objectType(const std::string& key) {
    const TableRow* row = objectRow(key);
    // The 0 for a key without a row lies outside every range above, so such a key is never taken
    // for a colour, a chocolate or a machine goal.
    return row ? row->integer("type") : 0;
}

bool between(int value, int low, int high) {
    return value >= low && value <= high;
}

/// Whether hitting `key` again and again reports `goal` on the way: `key` itself, then its next stages.
bool passesThrough(const foundation::Table& table, std::string key, const std::string& goal) {
    // The walk goes one way: if X leads to Y and Y to nothing, X passes through both, but Y does
    // not pass through X. An empty next stage ends it.
    for (int stage = 0; stage < stageLimit && !key.empty(); ++stage) {
        if (key == goal) return true;
        const TableRow* row = table.find(key);
        if (!row) return false;
        key = row->text("nextlevel");
    }
    return false;
}

/// Every cell of the board that the cell table lays, row 0 at the bottom.
void forEachCell(const LevelManager& level, const std::function<void(int, int)>& visit) {
    const DataManager& data = DataManager::Instance();
    for (int r = 0; r < level.GribVisibleSize.height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c)
            if (!data.dDataGameSub.at(board::GetSubKeyByID(level.sub[std::size_t(r)][std::size_t(c)])).flag("isnull"))
                visit(r, c);
}

// Asks once a cell, so a cell adds at most 1, however many stages its obstacle has.
int countCells(const LevelManager& level, const std::function<bool(int, int)>& counts) {
    int found = 0;
    forEachCell(level, [&](int r, int c) { found += counts(r, c) ? 1 : 0; });
    return found;
}

const std::string& at(const board::LayerGrid& layer, int r, int c) {
    return layer[std::size_t(r)][std::size_t(c)];
}

bool pieceOnBoard(const LevelManager& level, const std::string& key) {
    return countCells(level, [&](int r, int c) { return board::GetObjKeyByID(at(level.obj, r, c)) == key; }) > 0;
}

bool dropped(const LevelManager& level, const std::string& key) {
    return std::any_of(level.gemSpawnChance.begin(), level.gemSpawnChance.end(),
                       [&](const board::LevelObject& chance) { return chance.key == key; });
}

/// Whether the refill ever brings `key`: it is dropped, or a cell's fixed refill key names it.
bool made(const LevelManager& level, const std::string& key) {
    if (dropped(level, key)) return true;
    return countCells(level, [&](int r, int c) {
               const std::string& piece = at(level.obj, r, c);
               // The fixed refill key is looked at only where the cell names no piece of its own.
               return board::GetObjKeyByID(piece) == board::randomOrNone && board::GetObjCreateCandy(piece) == key;
           }) > 0;
}

/// How many times the pieces on the board can count for `goal`: each block once, at its first part.
int piecesCounting(const LevelManager& level, const std::string& goal) {
    const bool chocolate = goal == chocolateGoal;
    const foundation::Table& objects = DataManager::Instance().dDataGameObj;
    return countCells(level, [&](int r, int c) {
        const std::string& piece = at(level.obj, r, c);
        const std::string key = board::GetObjKeyByID(piece);
        // A block over several cells has a part number in each, and only part "0" counts: a block
        // of four cells adds 1, not 4. Cells left to chance promise no particular piece and are
        // left out.
        if (key == board::randomOrNone || board::GetObjPicByID(piece) != anchorPart) return false;
        // Chocolate is a range of types rather than one key, so no stages are followed for it.
        if (chocolate) return between(objectType(key), firstChocolateType, lastChocolateType);
        return passesThrough(objects, key, goal);
    });
}

/// How many times the barriers on the board can count for `goal`: a family of gathered stages counts each cell
/// once for any goal of the family, the others count each stage that the goal names.
int barriersCounting(const LevelManager& level, const std::string& goal) {
    const foundation::Table& barriers = DataManager::Instance().dDataGameBarrier;
    // The goal must have a row in the barrier table; goalProblem makes sure of that before it
    // calls.
    const bool gathered = barriers.at(goal).flag("gather");
    return countCells(level, [&](int r, int c) {
        const std::string key = board::cellField(at(level.barrier, r, c), 0);
        const TableRow* row = barriers.find(key);
        if (!row) return false;
        // In a gathered family the cell's own key need not lead to the goal's key: being gathered
        // is enough.
        return gathered ? row->flag("gather") : passesThrough(barriers, key, goal);
    });
}

int iceCreams(const LevelManager& level) {
    return countCells(level, [&](int r, int c) {
        const std::string& ice = at(level.ice, r, c);
        // Counts ice of whatever key, not just the one the goal names, and a larger one only at
        // its first part.
        return board::GetIceKeyByID(ice) != board::noIce && board::GetIceTpyeByID(ice) == anchorPart;
    });
}

int floorStillToLay(const LevelManager& level) {
    // Here the cells without the key count, since they are the ones that can still gain it: 70
    // cells with 10 laid leave room for a goal of 60.
    return countCells(level, [&](int r, int c) { return board::cellField(at(level.barrier, r, c), 0) != floorKey; });
}

std::string tooFew(int asked, int held, const std::string& what) {
    return fmt::format("asks for {} but the board has only {} to count ({}), and nothing makes more", asked, held,
                       what);
}

/// What is wrong with one goal, or nothing.
std::string goalProblem(const LevelManager& level, const board::LevelObject& goal) {
    const DataManager& data = DataManager::Instance();
    const std::string& key = goal.key;
    // Tested first, so every later comparison has at least 1 asked for, and a board that holds
    // none fails it.
    if (goal.value <= 0) return fmt::format("asks for {}: a goal needs a count above 0", goal.value);
    if (data.dDataGameTop.has(key)) return "is a cover: covers are cleared on the way, never a goal";
    const int type = objectType(key);
    // A dropped colour keeps coming, so the number asked for is not compared with anything.
    if (between(type, firstColourType, lastColourType))
        return dropped(level, key) ? "" : "is a colour that \"gemSpawnChance\" never drops";
    if (between(type, firstMachineGoalType, lastMachineGoalType)) {
        // The first letter of a machine goal's key is the colour that has to drop, beside the
        // machine itself.
        const std::string colour = key.substr(0, 1);
        if (!pieceOnBoard(level, candyMachine)) return "needs a candy machine \"FM\" on the board";
        return dropped(level, colour) ? "" : "needs its colour \"" + colour + "\" in \"gemSpawnChance\"";
    }
    // Any one of the three is enough, whatever the count, as jelly is not held to what lies on the
    // board at the start.
    if (key == jellyGoal)
        return pieceOnBoard(level, jellyGoal) || pieceOnBoard(level, grownJelly) || pieceOnBoard(level, jellyMachine)
                   ? ""
                   : "needs jelly or a jelly machine on the board";
    if (data.dDataIce.has(key)) {
        const int held = iceCreams(level);
        return goal.value <= held ? "" : tooFew(goal.value, held, "ice creams");
    }
    // Must come before the barrier test: that one counts cells that hold the key, this one cells
    // that lack it.
    if (key == floorKey) {
        const int held = floorStillToLay(level);
        return goal.value <= held ? "" : tooFew(goal.value, held, "cells still to lay");
    }
    if (data.dDataGameBarrier.has(key)) {
        const int held = barriersCounting(level, key);
        return goal.value <= held ? "" : tooFew(goal.value, held, "cells");
    }
    // The board's count is a limit only for pieces that the refill does not bring. With 12 held, a
    // goal of 12 passes and one of 13 is a fault.
    if (objectRow(key) && !made(level, key) && key != cakeKey) {
        const int held = piecesCounting(level, key);
        return goal.value <= held ? "" : tooFew(goal.value, held, "pieces");
    }
    return "";
}

}  // namespace

Faults goalFaults(const LevelManager& level) {
    Faults faults;
    // Reported beside the goals' own faults, not instead of them: the loop below still runs for a
    // boss level.
    if (level.levelTpye == board::LevelsType::TIGER || level.levelTpye == board::LevelsType::WOLF)
        faults.push_back({"\"Objective.levelTpye\"", "is a boss level (2 or 3), whose goals are never counted"});
    for (const board::LevelObject& goal : level.ObjTarget)
        if (std::string problem = goalProblem(level, goal); !problem.empty())
            faults.push_back({"\"Objective.target." + goal.key + "\"", std::move(problem)});
    return faults;
}

}  // namespace levels
