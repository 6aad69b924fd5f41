// Gravity and the covers: doors that pass pieces from an entrance to an exit, covers that hold their pieces, and
// chains that no slide may cross.
#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

constexpr int doorDrop = 5;
constexpr int plainDrop = 1;
constexpr int doorExitEffect = 2;
constexpr int doorEntranceEffect = 1;
constexpr int doorSoundGuard = 300;

Size boardSize() {
    return LevelManager::Instance().GribVisibleSize;
}

// True only for a cell that exists and has no piece; a gap in the board or a missing spawner gives
// false.
bool emptyCell(int row, int col) {
    const GribSpawner* cells = GribSpawner::spawn.get();
    const CandySpawner* pieces = CandySpawner::spawn.get();
    return cells && pieces && cells->cellAt(row, col) && !pieces->at(row, col);
}

}  // namespace

// From each empty cell the search climbs its column while isCanMove allows it, up to the first
// exit. With a gap at row 2 and an exit at row 4 it calls Door for row 4, unless row 2, 3 or 4
// refuses.
void DropController::feedDoors() {
    const Size size = boardSize();
    for (int c = 0; c < size.width; ++c)
        for (int r = 0; r < size.height; ++r) {
            if (!emptyCell(r, c)) continue;
            for (int k = r; k < size.height && isCanMove(k, c); ++k)
                if (covers::is(k, c, "O")) {
                    Door(k, c);
                    break;
                }
        }
}

// Entrance and exit are paired by door index, and the first entrance in board order whose piece
// rests and can move down supplies the exit. An occupied exit or a shaking piece leaves everything
// as it was.
void DropController::Door(int row, int col) {
    CandySpawner* pieces = CandySpawner::spawn.get();
    if (!pieces || pieces->at(row, col)) return;
    const std::string_view index = covers::doorIndex(row, col);
    const Size size = boardSize();
    CandyObj* found = nullptr;
    for (int c = 0; c < size.width && !found; ++c)
        for (int r = 0; r < size.height && !found; ++r) {
            CandyObj* piece = pieces->at(r, c);
            if (piece && piece->candy.State == CandyState::NONE && piece->rowSays(CandyObj::RowAnswer::canMoveDown) &&
                covers::is(r, c, "I") && covers::doorIndex(r, c) == index)
                found = piece;
        }
    if (!found || found->candyObjAnim->IsHighShaking) return;
    // Read before DropTo, as the refill below belongs to the column the piece leaves, not the one
    // it arrives in.
    const int entranceCol = found->col();
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) {
        fx->PlayDoorEffect(row, col, doorExitEffect);
        fx->PlayDoorEffect(found->row(), entranceCol, doorEntranceEffect);
    }
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->play("obstacle_door", doorSoundGuard);
    found->DropTo(row, col, doorDrop, plainDrop);
    fallExistingByCol(entranceCol, plainDrop);
}

// Only the lowest held cell of a column is handed on; the break skips those above it.
void DropController::mergeBelowHeldCovers() {
    const Size size = boardSize();
    for (int c = 0; c < size.width; ++c)
        for (int r = 0; r < size.height; ++r)
            if (!covers::letsMove(r, c)) {
                DropFunctionMerge(r, c);
                break;
            }
}

// The slide from (row + 1, from) to (row, col) has two ways round the corner and is blocked only
// when both meet a chain. From (4, 2) to (3, 3), a chain between (4, 2) and (3, 2) still leaves
// the way through (4, 3).
bool DropController::slideChained(int row, int col, int from) const {
    const bool downThenAcross =
        covers::chainedBetween(row + 1, from, row, from) || covers::chainedBetween(row, from, row, col);
    const bool acrossThenDown =
        covers::chainedBetween(row + 1, from, row + 1, col) || covers::chainedBetween(row + 1, col, row, col);
    return downThenAcross && acrossThenDown;
}

}  // namespace board
