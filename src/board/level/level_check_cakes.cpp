// The checks of a level's cakes and bosses, for the level check.
#include "board/level/cell_strings.h"
#include "board/level/level_check.h"
#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "foundation/data_manager.h"

#include <algorithm>

namespace board {
namespace {

constexpr const char* cakeKey = "DG";
constexpr const char* exitKey = "S";

bool hasExit(const LevelManager& level) {
    return std::any_of(level.top.begin(), level.top.end(), [](const std::vector<std::string>& row) {
        return std::any_of(row.begin(), row.end(), [](const std::string& cell) {
            const auto fields = cellFields(cell);
            return !fields.empty() && fields.front() == exitKey;
        });
    });
}

}  // namespace

void checkCakesAndBosses(const LevelManager& level, const std::string& file) {
    // A cake can only leave the board through an exit: without one its goal could never be met.
    for (const LevelObject& goal : level.ObjTarget)
        if (goal.key == cakeKey && !hasExit(level))
            throw engine::DataError(file + ": \"Objective.target." + goal.key +
                                    "\" asks for cakes, but no cell of board.top is an exit \"" + exitKey + "\"");
    const foundation::DataManager& data = foundation::DataManager::Instance();
    for (const LevelObject& goal : level.ObjWolfTarget)
        if (!data.objectTableOf(goal.key))
            throw engine::DataError(file + ": \"Objective.wolftarget." + goal.key + "\" names a key that no table has");
}

}  // namespace board
