/*
 * Settles the board on a tick: pieces fall straight down first, new ones enter columns that are
 * open to the top, doors feed their exits, and diagonal slides then serve the cells still empty
 * below a blocker. The path tests are shared by these steps, and a successful slide runs the fall
 * and refill of its source column again. The tick also feeds the tracks and starts the two
 * routines of a player's move, which pass control back through isUserMove, isUserTransfer and
 * nowUserTransfer.
 */
#include "board/logic/drop_controller.h"

#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "session/pass_level.h"

namespace board {
namespace {

// The draw is compared with half of this: below 500 the left slide is tried first, otherwise the
// right one.
constexpr int slideCoin = 1000;

// Dereferences the spawner without testing it, so a caller must know that one exists.
CandySpawner& pieces() {
    return *CandySpawner::spawn;
}

int height() {
    return LevelManager::Instance().GribVisibleSize.height;
}

int width() {
    return LevelManager::Instance().GribVisibleSize.width;
}

bool onBoard(int row, int col) {
    return row >= 0 && col >= 0 && row < height() && col < width();
}

bool cellLetsPass(int row, int col) {
    return foundation::DataManager::Instance().dDataGameSub.at(GribSpawner::cellKey(row, col)).flag("ismovedown");
}

bool removing(CandyState s) {
    return s == CandyState::REMOVE || s == CandyState::REMOVING || s == CandyState::REMOVEEND;
}

// Without a grib spawner no position has a cell, so nothing falls into, enters or slides to it.
bool hasCell(int row, int col) {
    GribSpawner* cells = GribSpawner::spawn.get();
    return cells && cells->cellAt(row, col);
}

}  // namespace

void DropController::awake() {
    Controlle = engine::Ref<DropController>(*this);
}

void DropController::onDestroy() {
    // The reference is cleared only while it still names this object, so a controller that has
    // since registered itself stays reachable.
    if (Controlle.get() == this) Controlle = nullptr;
}

bool DropController::isNullGrid(int row, int col) const {
    return !hasCell(row, col);
}

// Ignores the piece's state: a piece still falling here counts as passable, which laterFeed relies
// on. The board test comes first because the lookups after it need a valid position.
bool DropController::isCanSupplement(int row, int col) const {
    if (!onBoard(row, col) || !cellLetsPass(row, col)) return false;
    if (const CandyObj* piece = pieces().at(row, col); piece && !piece->rowSays(CandyObj::RowAnswer::canMoveDown))
        return false;
    return covers::letsMove(row, col);
}

// Stricter than isCanSupplement: a piece here must also be at rest and not shaking high. An empty
// cell passes if its cell row and cover allow it.
bool DropController::isCanMove(int row, int col) const {
    if (!onBoard(row, col)) return false;
    if (const CandyObj* piece = pieces().at(row, col))
        if (piece->candy.State != CandyState::NONE || piece->candyObjAnim->IsHighShaking) return false;
    return isCanSupplement(row, col);
}

// With isCheckMove false, a piece in state MOVE or one that merely shakes does not count as busy;
// with true, all pieces must be in state NONE and unshaken.
bool DropController::isCanMove(bool isCheckMove) const {
    return !pieces().anyPiece([isCheckMove](const CandyObj& piece) {
        const CandyState s = piece.candy.State;
        return s == CandyState::MOVING || removing(s) || s == CandyState::WAIT ||
               (isCheckMove && (s != CandyState::NONE || piece.candy.isShake));
    });
}

bool DropController::columnWaits(int col) const {
    const CandySpawner& spawner = pieces();
    const GribSpawner* cells = GribSpawner::spawn.get();
    if (!cells) return false;
    for (int r = 0, rows = height(); r < rows; ++r)
        if (cells->cellAt(r, col) && !spawner.at(r, col)) return true;
    return false;
}

// One piece being removed holds the whole column, whatever its row: both falling and refilling
// stop until it is gone.
bool DropController::columnRemoving(int col) const {
    for (int r = 0; r < height(); ++r)
        if (const CandyObj* piece = pieces().at(r, col); piece && removing(piece->candy.State)) return true;
    return false;
}

// The tick.

void DropController::DropAndSpawn() {
    GameLogic* logic = GameLogic::action.get();
    if (!logic || logic->mGameState != GameState::NONE) return;
    if (session::PassLevel* level = session::PassLevel::action.get(); level && level->isRestChange) return;
    pieces().ClearCandyDropObjArray();
    Drop(1);
    checkHui();
    // The flag is lowered here so that one move starts one waiting routine; that routine later
    // raises isUserTransfer.
    if (logic->isUserMove) {
        startRoutine(IEcheckUserMove());
        logic->isUserMove = false;
    }
    // This may repeat for several ticks until the board rests. nowUserTransfer goes up first and
    // stays up until UserMoveAction ends, so input remains blocked after isUserTransfer drops.
    if (isUserTransfer) {
        nowUserTransfer = true;
        if (isCanMove(true)) {
            isUserTransfer = false;
            startRoutine(UserMoveAction());
        }
    }
}

void DropController::Drop(int type) {
    for (int c = 0; c < width(); ++c) fallExistingByCol(c, type);
    for (int c = 0; c < width(); ++c) AddNewCandyByCol(c, type);
    feedDoors();
    DropFunctionMerge2();
}

// Each empty cell, from the bottom, takes the nearest piece above it that can reach it.
void DropController::fallExistingByCol(int col, int type) {
    // Asked of every column for every column on each tick: a full column has nothing to fall, so the removal
    // test that would also stop it is skipped.
    if (!CandySpawner::spawn || !columnWaits(col) || columnRemoving(col)) return;
    for (int r = 0; r < height(); ++r) {
        if (!hasCell(r, col) || pieces().at(r, col)) continue;
        // With rows 1 and 2 empty and a resting piece in row 3, r = 1 walks k over 1 and 2 and
        // drops the piece from row 3 into row 1. An impassable cell or a moving piece ends the
        // walk, so nothing is taken from beyond it.
        for (int k = r; k < height() && isCanMove(k, col); ++k) {
            CandyObj* piece = pieces().at(k, col);
            // Nothing falls across a chained edge.
            if (!piece) {
                if (covers::chainedBetween(k, col, k + 1, col)) break;
                continue;
            }
            if (covers::chainedBetween(k, col, k - 1, col)) break;
            if (piece->candy.State == CandyState::NONE) piece->DropTo(r, col, type, 1);
            break;
        }
    }
}

void DropController::AddNewCandyByCol(int col, int type) {
    if (!CandySpawner::spawn || columnRemoving(col)) return;
    // Pieces already on the board settle first, so the scan below counts the gaps that are really
    // left for new ones.
    for (int c = 0; c < width(); ++c) fallExistingByCol(c, type);
    int count = 0;
    for (int r = 0; r < height(); ++r) {
        if (!hasCell(r, col) || pieces().at(r, col)) continue;
        bool due = false;
        for (int k = r;; ++k) {
            if (k >= height()) {
                due = true;
                break;
            }
            // A door's exit is fed by its entrance; no new piece comes down across a chain.
            if (!isCanMove(k, col) || pieces().at(k, col) || covers::is(k, col, "O") ||
                covers::chainedBetween(k, col, k + 1, col))
                break;
        }
        // The count numbers the new pieces from the bottom up: on a board 9 high with rows 7 and 8
        // open and empty, row 7 gets 1 and row 8 gets 2.
        if (due) pieces().createAndDropObjByPoint(++count, r, col, type);
    }
}

// Cells that cannot be fed from above are fed diagonally, below the first thing that blocks their column.
void DropController::DropFunctionMerge2() {
    if (!CandySpawner::spawn) return;
    for (int c = 0; c < width(); ++c)
        for (int e = 0; e < height(); ++e) {
            if (!hasCell(e, c) || pieces().at(e, c)) continue;
            const bool ownPasses = cellLetsPass(e, c);
            // An empty cell in row 2 under a blocker in row 5 leads to DropFunctionMerge(5, c),
            // which starts at row 4. If the walk passes the top row unblocked, no slide is tried,
            // since the column can be fed from above.
            for (int r = e;; ++r) {
                if (r >= height()) break;
                const CandyObj* piece = pieces().at(r, c);
                const bool blocked = !hasCell(r, c) || (piece && !piece->rowSays(CandyObj::RowAnswer::canMoveDown)) ||
                                     !covers::letsSupply(r, c) || !ownPasses ||
                                     covers::chainedBetween(r, c, r - 1, c) ||
                                     (r > e && !cellLetsPass(r, c));  // a cell that holds its piece still, as a track's
                if (blocked) {
                    DropFunctionMerge(r, c);
                    break;
                }
            }
        }
    mergeBelowHeldCovers();
}

void DropController::DropFunctionMerge(int row, int col) {
    for (int j = row - 1; j >= 0 && j < height() - 1 && isCanMove(j, col); --j) {
        const bool leftFirst = engine::random().range(0, slideCoin) < slideCoin / 2;
        const bool first = leftFirst ? moveDownL(j, col) : moveDownR(j, col);
        // The second side is tried even after the first succeeded; slide itself refuses a cell
        // that already holds a piece.
        const bool second = leftFirst ? moveDownR(j, col) : moveDownL(j, col);
        if (first || second) return;
        if (pieces().at(j, col) || !hasCell(j, col)) return;
        // If a side may still deliver a piece, the walk waits for it. Only when neither can does
        // it go on to the row below.
        if (ismovel(j, col) || ismover(j, col)) return;
    }
}

bool DropController::moveDownL(int row, int col) {
    return slide(row, col, -1);
}

bool DropController::moveDownR(int row, int col) {
    return slide(row, col, 1);
}

bool DropController::slide(int row, int col, int dCol) {
    const int from = col + dCol;
    if (!hasCell(row, col) || pieces().at(row, col) || from < 0 || from >= width()) return false;
    if (!isCanMove(row + 1, from) || slideChained(row, col, from)) return false;
    CandyObj* piece = pieces().at(row + 1, from);
    if (!piece) return false;
    piece->candy.binclinedDrop = true;
    piece->DropTo(row, col, 2, 2);
    // The slide has vacated a cell in the source column, so that column falls and refills at once,
    // before other cells are examined.
    fallExistingByCol(from, 4);
    AddNewCandyByCol(from, 4);
    return true;
}

bool DropController::ismovel(int row, int col) const {
    return laterFeed(row, col, -1);
}

bool DropController::ismover(int row, int col) const {
    return laterFeed(row, col, 1);
}

// Whether the upper neighbour on that side can still receive or hold a piece that may slide in later.
bool DropController::laterFeed(int row, int col, int dCol) const {
    const int from = col + dCol;
    if (!hasCell(row, col) || from < 0 || from >= width() || row + 1 >= height()) return false;
    if (slideChained(row, col, from) || !isCanSupplement(row + 1, from)) return false;
    if (pieces().at(row + 1, from)) return true;
    for (int k = row + 2;; ++k) {
        // Reaching the top means that a new piece can enter. On a board 9 high, a target in row 7
        // has its upper neighbour in row 8, so k starts at 9 and the answer is true at once.
        if (k >= height()) return true;
        if (!isCanSupplement(k, from) || covers::is(k, from, "O") || covers::chainedBetween(k, from, k - 1, from))
            return false;
        if (pieces().at(k, from)) return true;
    }
}

}  // namespace board
