// The piece's moves along belts and tracks.
#include "board/logic/transfer_cells.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/data_manager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace board {
namespace {

constexpr int beltKind = 6;              // the drop kind of a belt's step
constexpr float trackSpeedShare = 1.3f;  // a track runs this much faster than a swap

engine::Vec2 cellPlace(BoardPosition cell) {
    return foundation::DataManager::GetPositionByRowCol(int(cell.x), int(cell.y));
}

}  // namespace

void CandyObj::moveInGrid(int x, int y, bool clearOld) {
    if (CandySpawner* spawner = CandySpawner::spawn.get()) {
        Grid<CandyObj*>& grid = spawner->CandyObjArray;
        // The old cell is cleared only while it still holds this piece, since another may have
        // moved in already. Clearing comes before the write, so a move to the same cell keeps the
        // piece in the grid.
        if (clearOld && grid.inside(row(), col()) && grid.at(row(), col()) == this) grid.at(row(), col()) = nullptr;
        if (grid.inside(x, y)) grid.at(x, y) = this;
    }
    // Position changes even when x, y lie outside the grid or there is no spawner.
    candy.Position = {x, y};
}

void CandyObj::DropTo2(int x, int y) {
    candy.State = CandyState::MOVE;
    candy.PlayMoveEndAnim = false;
    // Must come before IEDrop, which takes its target from Position.
    moveInGrid(x, y, true);
    render->setActive(true);
    candyObjAnim->IEDrop(beltKind);
}

void CandyObj::DropTo3(int x, int y) {
    candy.State = CandyState::MOVE;
    candy.PlayMoveEndAnim = false;
    const TransferCell start = transferCell(x, y);
    // On a conveyor cell with an entry step the piece is first set back by that step and then
    // slides in: for cell (4, 0) and entry (0, -1) it starts at the place of (4, -1). Otherwise it
    // slides from where it stands.
    if (start.kind == TransferKind::conveyor && !start.ends())
        if (const auto entry = beltEntryStep(start.key))
            node().setPosition(foundation::DataManager::GetPositionByRowCol(x + entry->x, y + entry->y));
    moveInGrid(x, y, false);
    render->setActive(true);
    candyObjAnim->IEDrop(beltKind);
}

void CandyObj::DropTo5(BoardPosition moveto, const std::vector<BoardPosition>& pos, int iCount) {
    candy.PlayMoveEndAnim = false;
    std::vector<engine::Vec2> path;
    path.reserve(pos.size() + 1);
    for (const BoardPosition& turn : pos) path.push_back(cellPlace(turn));
    path.push_back(cellPlace(moveto));
    candy.State = CandyState::MOVE;
    // Read before moveInGrid replaces Position with the end cell.
    const engine::Vec2 from = cellPlace(candy.Position);
    moveInGrid(int(moveto.x), int(moveto.y), true);
    candyObjAnim->IEDrop2(from, path, iCount);
}

void CandyObjAnim::SetDirection(engine::Vec2 endPos, engine::Vec2 lastPos) {
    constexpr float same = 1e-4f;
    // Two equal points pass this first test and give UP; a slanting move leaves mMoveType as it
    // was.
    if (std::abs(endPos.x - lastPos.x) < same)
        mMoveType = endPos.y <= lastPos.y ? MoveType::UP : MoveType::DOWN;
    else if (std::abs(endPos.y - lastPos.y) < same)
        mMoveType = endPos.x <= lastPos.x ? MoveType::lEFT : MoveType::RIGHT;
    else
        engine::log::info("a track move runs neither along a row nor a column");
}

void CandyObjAnim::IEDrop2(engine::Vec2 OldPos, const std::vector<engine::Vec2>& vPos, int iCount) {
    if (vPos.empty()) return;
    const engine::Vec2 end = vPos.back();
    engine::Vec2 previous = OldPos;
    if (vPos.size() >= 2) {
        previous = vPos[vPos.size() - 2];
        // DropTo5 adds moveto even when the last turn is that same cell, and a last leg of no
        // length has no direction. For A, B, B this gives A; for B, B it gives OldPos.
        if (glm::length(previous - end) < 1e-4f) previous = vPos.size() >= 3 ? vPos[vPos.size() - 3] : OldPos;
    }
    SetDirection(end, previous);
    engine::Node& p = piece();
    engine::killTweens(p);
    // iCount alone sets the time, not the length of vPos: at speed 4 three cells take 3 *
    // CandySzie / 5.2 s.
    const float seconds = foundation::DataManager::CandySzie * float(iCount) / (speed * trackSpeedShare);
    // Lets the completion do nothing if this component has gone by then.
    engine::Ref<CandyObjAnim> self(*this);
    engine::tween(p).path(vPos, seconds, engine::Path::linear).ease(engine::Ease::inSine).onComplete([self] {
        if (!self) return;
        // The run ends in a landing of its own, without a drop's end: the piece's next fall lands with its bounce.
        self->candyObjScript->candy.PlayMoveEndAnim = true;
        self->landing(true);
    });
}

}  // namespace board
