// Cakes brought down to an exit: while a cake goal is open the board keeps one coming, and the refill serves the
// request.
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "session/bubble.h"
#include "session/pass_level.h"

namespace board {
namespace {

constexpr float requestDelay = 0.1f;
constexpr const char* cakeKey = "DG";
/// The key that the level editor gives every cell it lays: a cake may enter at the highest such cell of a column.
constexpr const char* editorCellKey = "X";

}  // namespace

engine::Routine RemoveControlle::checkAddDangao() {
    co_await engine::seconds(requestDelay);
    int resting = 0;
    if (const CandySpawner* spawner = CandySpawner::spawn.get())
        spawner->forEachPiece([&resting](const CandyObj& piece) {
            resting += piece.candy.State == CandyState::NONE && piece.candy.Key == cakeKey;
        });
    int wanted = 0;
    if (const session::PassLevel* level = session::PassLevel::action.get())
        for (const session::Bubble* counter : level->AllTargetBubbles)
            if (counter->key == cakeKey) wanted += counter->value;
    // With one cake on its way down the request stands as it is.
    if (resting >= 2)
        addDangao = 0;
    else if (resting == 0 && wanted > 0)
        addDangao = 1;
}

bool RemoveControlle::takeDangao(int row, int col) {
    if (addDangao < 1) return false;
    const int height = LevelManager::Instance().GribVisibleSize.height;
    bool entry = row == height - 1;
    if (!entry && GribSpawner::cellKey(row, col) == editorCellKey) {
        const DropController* gravity = DropController::Controlle.get();
        entry = true;
        for (int above = row + 1; above < height - 1 && entry; ++above) {
            if (gravity && gravity->isNullGrid(above, col)) continue;
            entry = GribSpawner::cellKey(above, col) != editorCellKey;
        }
    }
    if (!entry) return false;
    --addDangao;
    return true;
}

}  // namespace board
