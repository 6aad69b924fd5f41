#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "entries.h"
#include "foundation/data_manager.h"
#include "services.h"

#include <string>

namespace fuzz {

namespace {

constexpr int playedLevel = 30;  // past the scripted first levels, before the replay help's last band

/// Every layer holds the board's rows and columns, so that the board may index them.
void checkShape(const board::LevelManager& level) {
    const board::Size size = level.GribVisibleSize;
    for (const board::LayerGrid* grid :
         {&level.sub, &level.top, &level.obj, &level.ice, &level.transfer, &level.barrier}) {
        if (int(grid->size()) != size.height) throw EntryFault("a layer of a taken level lacks rows");
        for (const auto& row : *grid)
            if (int(row.size()) != size.width) throw EntryFault("a layer of a taken level lacks cells");
    }
}

}  // namespace

Outcome feedLevel(std::string_view bytes) {
    Services::get();
    foundation::DataManager::iSelectNowLv = playedLevel;
    board::LevelManager& level = board::LevelManager::Instance();
    try {
        // The path of a downloaded level: the same reading and checks as a packed one.
        level.LoadLevelData(true, bytes);
    } catch (const engine::DataError&) {
        if (board::LevelManager::isNetLoadOver) throw EntryFault("a refused level is marked as loaded");
        return Outcome::refused;
    }
    if (!board::LevelManager::isNetLoadOver) throw EntryFault("a taken level is not marked as loaded");
    checkShape(level);
    return Outcome::taken;
}

}  // namespace fuzz
