/*
 * Proves that a freshly read level can be played before the board uses it, and throws at the first
 * fault. One table of rules drives a single pass over the six layers, testing field counts first
 * and keys after. The later passes for ice creams and chains index fields without testing again,
 * so they must stay behind that pass. The helpers for multi-cell objects, transfers, cakes and
 * bosses are called in between and at the end. Grids count rows from the bottom, while messages
 * give the row as the file lists it.
 */
#include "board/level/level_check.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/objects/ice_cream_obj.h"
#include "engine/core/error.h"
#include "foundation/data_manager.h"

namespace board {
namespace {

using foundation::DataManager;
using foundation::Table;

// Highest "type" in the object table that counts as a plain colour; the level manager keeps its
// own constant for the colour help, so change both together.
constexpr int plainColourTypes = 6;

// One row per layer, with pointers to members, so that a single loop can fetch both the level's
// grid and the matching table.
struct LayerRule {
    const char* name;
    const LayerGrid LevelManager::*grid;
    std::size_t fields;  // how many '#'-separated fields the board's code reads
    const char* none;    // the key that means "nothing here", or null when every cell names a key
    const Table DataManager::*table;
};

std::string unknownKey(const std::string& cell, const std::string& key) {
    return "holds \"" + cell + "\": no table has the key \"" + key + "\"";
}

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& problem) {
    throw engine::DataError(file + ": \"" + where + "\" " + problem);
}

bool known(const Table& table, const std::string& key) {
    return table.has(key);
}

}  // namespace

void checkLevel(const LevelManager& level, const std::string& file) {
    const DataManager& data = DataManager::Instance();
    static const LayerRule rules[] = {
        {"sub", &LevelManager::sub, 1, nullptr, &DataManager::dDataGameSub},
        {"obj", &LevelManager::obj, 4, "@", &DataManager::dDataGameObj},
        {"top", &LevelManager::top, 3, "@", &DataManager::dDataGameTop},
        {"ice", &LevelManager::ice, 3, "X", &DataManager::dDataIce},
        {"transfer", &LevelManager::transfer, 2, "N", &DataManager::dDataGameTransfer},
        {"barrier", &LevelManager::barrier, 2, "N", &DataManager::dDataGameBarrier},
    };
    // Rows turn back into file rows as height - 1 - r: with 9 rows, grid row 2 is reported as row
    // 6.
    const int height = level.GribVisibleSize.height;
    for (const LayerRule& rule : rules) {
        const LayerGrid& grid = level.*rule.grid;
        const Table& table = data.*rule.table;
        for (int r = 0; r < height; ++r)
            for (std::size_t c = 0; c < grid[std::size_t(r)].size(); ++c) {
                const std::string& cell = grid[std::size_t(r)][c];
                const std::string where = std::string("board.") + rule.name + "[" + std::to_string(height - 1 - r) +
                                          "][" + std::to_string(c) + "]";
                const auto fields = cellFields(cell);
                // Comes before any field is read; as the smallest count asked for is 1, even a
                // string without fields stops here and not at fields[0].
                if (fields.size() < rule.fields)
                    fail(file, where, "holds \"" + cell + "\": it needs " + std::to_string(rule.fields) + " fields");
                const std::string& key = fields[0];
                // With a null none key, as for sub, no key is excused and the table must know it.
                if ((!rule.none || key != rule.none) && !known(table, key)) fail(file, where, unknownKey(cell, key));
                // Only pieces carry a second key, in field 3; the count of 4 tested above
                // guarantees that it is there.
                if (rule.grid == &LevelManager::obj) {
                    const std::string& create = fields[3];
                    if (create != "@" && create != "G" && !known(table, create))
                        fail(file, where, unknownKey(cell, create));
                }
            }
    }
    // An ice cream's block runs down and to the right of its anchor, and must stay on the board.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string& cell = level.ice[std::size_t(r)][std::size_t(c)];
            const auto fields = cellFields(cell);
            // Only the anchor, marked "0", is measured; the cells it covers would give the same
            // block again from the wrong corner.
            if (fields[0] == "X" || fields[1] != "0") continue;
            const foundation::TableRow& row = data.dDataIce.at(fields[0]);
            const glm::ivec2 size = IceCreamObj::extent(row.integer("shape"), row.integer("direction"));
            // x counts rows and y columns. A size of 2 by 3 anchored at row 1, column 4 takes rows
            // 1 and 0 and columns 4 to 6, so it fits a board 7 wide but not one 6 wide.
            if (r - (size.x - 1) < 0 || c + size.y - 1 >= level.GribVisibleSize.width)
                fail(file, "board.ice[" + std::to_string(height - 1 - r) + "][" + std::to_string(c) + "]",
                     "holds \"" + cell + "\": the ice cream reaches off the board");
        }
    checkMultiCellObjects(level, file);
    // Chains name the edges they lie on with four flags, up, down, left and right.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string& cell = level.top[std::size_t(r)][std::size_t(c)];
            const auto fields = cellFields(cell);
            if (fields[0].find("SZ") != std::string::npos && fields[2].size() < 4)
                fail(file, "board.top[" + std::to_string(height - 1 - r) + "][" + std::to_string(c) + "]",
                     "holds \"" + cell + "\": chains need four edge flags");
        }
    checkTransfers(level, file);
    for (const LevelObject& goal : level.ObjTarget)
        if (!data.objectTableOf(goal.key)) fail(file, "Objective.target." + goal.key, "names a key that no table has");
    // The loop goes on after a plain colour is found, because the remaining keys still have to be
    // known. An empty list leaves this false and fails below.
    bool plain = false;
    for (const LevelObject& colour : level.gemSpawnChance) {
        const foundation::TableRow* row = data.dDataGameObj.find(colour.key);
        if (!row) fail(file, "gemSpawnChance." + colour.key, "names a key that no table has");
        plain = plain || row->integer("type") <= plainColourTypes;
    }
    if (!plain) fail(file, "gemSpawnChance", "holds no plain colour");
    checkCakesAndBosses(level, file);
}

}  // namespace board
