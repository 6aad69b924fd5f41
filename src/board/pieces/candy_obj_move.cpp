// The piece's moves: the swap, the two bumps back, the drops with their landings, and the line scans.
#include "board/pieces/candy_obj.h"

#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

#include <algorithm>

namespace board {
namespace {

constexpr int maxDropCount = 3;
constexpr int fallSoundGuard = 500;

// The landings and SwithOutEnd test this before writing NONE, so that a piece already on its way
// out is not put back to rest.
bool removingState(CandyState state) {
    return state == CandyState::REMOVING || state == CandyState::REMOVEEND;
}

}  // namespace

void CandyObj::MoveTo(engine::Vec2 NewPos) {
    candyObjAnim->MoveTo(NewPos);
}

void CandyObj::MoveEnd() {
    setColliderOn(true);
    if (candy.State != CandyState::REMOVING) candy.State = CandyState::NONE;
}

void CandyObj::SetBackAnimation(CandyObj& other) {
    // A piece already in MOVE ignores the request, so a second bump cannot start over a running
    // move.
    if (candy.State == CandyState::MOVE) return;
    candy.State = CandyState::MOVE;
    candyObjAnim->Exchange(other.node().worldPosition());
}

void CandyObj::SetBackAnimation2(int type) {
    if (candy.State == CandyState::MOVE) return;
    candy.State = CandyState::MOVE;
    candyObjAnim->Exchange2(type, true);
}

void CandyObj::SwithOutEnd() {
    if (!removingState(candy.State)) candy.State = CandyState::NONE;
}

void CandyObj::DropTo(int x, int y, int type, int /*type2*/) {
    // Successive drops count 1, 2, 3 and then 1 again, since a fourth makes 4 and exceeds
    // maxDropCount. With binclinedDrop set, the short circuit skips the increment and the count
    // stays as it was.
    if (!candy.binclinedDrop && ++candy.iDropCount > maxDropCount) candy.iDropCount = 1;
    candy.State = CandyState::MOVE;
    if (CandySpawner* spawner = CandySpawner::spawn.get()) {
        Grid<CandyObj*>& grid = spawner->CandyObjArray;
        // The old cell is cleared only while it still holds this piece; if another piece has
        // already been written there, clearing it would lose that piece from the grid. This comes
        // before the new position is stored. Here x is the row and y the column.
        if (grid.inside(row(), col()) && grid.at(row(), col()) == this) grid.at(row(), col()) = nullptr;
        candy.Position = {x, y};
        if (grid.inside(x, y)) grid.at(x, y) = this;
    } else {
        candy.Position = {x, y};
    }
    // A piece that drops onto a door's exit comes out of the door, from the cell above it.
    if (covers::is(x, y, "O")) node().setPosition(foundation::DataManager::GetPositionByRowCol(x + 1, y));
    render->setActive(true);
    candyObjAnim->IEDrop(type);
}

void CandyObj::DropEnd() {
    candy.iDropCount = std::min(candy.iDropCount, maxDropCount);
    candy.binclinedDrop = false;
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->play("candy_fall4", fallSoundGuard);
    setColliderOn(true);
    candy.isShake = false;
    // Landing on an "I" or "O" cell skips the landing animation. The flag is set back to true at
    // the end, so this holds for one landing only.
    if (covers::is(row(), col(), "I") || covers::is(row(), col(), "O")) candy.PlayMoveEndAnim = false;
    // With the animation the piece keeps its state and isShake, which DropEndAnimChangeState
    // clears; without it the piece rests at once. A piece being removed gets neither.
    if (candy.PlayMoveEndAnim && !removingState(candy.State)) {
        candy.isShake = true;
        candyObjAnim->PlayMoveEnd();
    } else if (!removingState(candy.State)) {
        candy.State = CandyState::NONE;
    }
    candy.PlayMoveEndAnim = true;
}

// Every landing leaves the piece at rest, unless a blast took it while it fell: then it goes on leaving.
void CandyObj::DropEndAnimChangeState(bool /*ismovestate*/) {
    if (!removingState(candy.State)) candy.State = CandyState::NONE;
    candy.isShake = false;
    candyObjAnim->IsHighShaking = false;
    if (candyObjAnim->IsFouronShaking) candyObjAnim->FourShake();
}

// Line scans.

bool CandyObj::stopsScan(int r, int c, int type) const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    GribSpawner* cells = GribSpawner::spawn.get();
    if (!spawner || !cells) return true;
    const CandyObj* piece = spawner->at(r, c);
    if (!piece || piece->candy.CandyType != type) return true;
    if (!cells->cellAt(r, c)) return true;
    return !piece->rowSays(CandyObj::RowAnswer::remove) || covers::freezes(r, c);
}

// Walks from the cell next to Pos and returns the matches nearest first. The cell at Pos is
// neither included nor compared with the type, so it may hold another colour.
std::vector<CandyObj*> CandyObj::halfScan(BoardPosition Pos, int type, int dRow, int dCol) const {
    std::vector<CandyObj*> found;
    CandySpawner* spawner = CandySpawner::spawn.get();
    // No line runs from a flea's or a cage's cell.
    if (!spawner || covers::freezes(int(Pos.x), int(Pos.y))) return found;
    const int height = spawner->CandyObjArray.height(), width = spawner->CandyObjArray.width();
    int r = int(Pos.x) + dRow, c = int(Pos.y) + dCol;
    while (r >= 0 && c >= 0 && r < height && c < width) {
        // Keeps this piece from being counted at the cell it would leave. With the piece at (2, 3)
        // and Pos (2, 2), the scan to the right meets column 3 at once and returns nothing.
        if (dCol != 0 && c == col()) break;
        if (dRow != 0 && r == row()) break;
        if (stopsScan(r, c, type)) break;
        found.push_back(spawner->at(r, c));
        r += dRow;
        c += dCol;
    }
    return found;
}

// The same walk as halfScan, but from the piece's own cell and with its own type; it builds no
// list and stops once it has counted `most`.
int CandyObj::halfScanCount(int dRow, int dCol, int most) const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner || covers::freezes(row(), col())) return 0;
    const int height = spawner->CandyObjArray.height(), width = spawner->CandyObjArray.width();
    const int type = candy.CandyType;
    int found = 0;
    int r = int(candy.Position.x) + dRow, c = int(candy.Position.y) + dCol;
    while (found < most && r >= 0 && c >= 0 && r < height && c < width) {
        if (dCol != 0 && c == col()) break;
        if (dRow != 0 && r == row()) break;
        if (stopsScan(r, c, type)) break;
        ++found;
        r += dRow;
        c += dCol;
    }
    return found;
}

bool CandyObj::continuesInLine() const {
    // Two matching neighbours and the piece itself make three. One on the left and one on the
    // right give 1 + 1 = 2, which is enough.
    constexpr int line = 2;
    return halfScanCount(0, -1, line) + halfScanCount(0, 1, line) >= line ||
           halfScanCount(1, 0, line) + halfScanCount(-1, 0, line) >= line;
}

std::vector<CandyObj*> CandyObj::GetLeft(BoardPosition Pos, int type) const {
    return halfScan(Pos, type, 0, -1);
}
std::vector<CandyObj*> CandyObj::GetRight(BoardPosition Pos, int type) const {
    return halfScan(Pos, type, 0, 1);
}
// Row numbers grow upwards, so the top is the +1 direction.
std::vector<CandyObj*> CandyObj::GetTop(BoardPosition Pos, int type) const {
    return halfScan(Pos, type, 1, 0);
}
std::vector<CandyObj*> CandyObj::GetBot(BoardPosition Pos, int type) const {
    return halfScan(Pos, type, -1, 0);
}

namespace {

// Reversing the first half puts the line in order from end to end: columns 2, 1 and 4, 5 around a
// bonus at 3 become 1, 2, 3, 4, 5. Without neighbours the result is empty even with a bonus, but
// one neighbour is enough for a result, so length is not judged here.
std::vector<CandyObj*> joined(std::vector<CandyObj*> first, CandyObj* bonus, const std::vector<CandyObj*>& second) {
    if (first.empty() && second.empty()) return {};
    std::reverse(first.begin(), first.end());
    if (bonus) first.push_back(bonus);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

std::vector<CandyObj*> CandyObj::GetRow(BoardPosition Pos, int type, CandyObj* bonus) const {
    return joined(GetLeft(Pos, type), bonus, GetRight(Pos, type));
}

std::vector<CandyObj*> CandyObj::GetCollumn(BoardPosition Pos, int type, CandyObj* bonus) const {
    return joined(GetTop(Pos, type), bonus, GetBot(Pos, type));
}

}  // namespace board
