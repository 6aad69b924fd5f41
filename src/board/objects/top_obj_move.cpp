// A cover carried along a belt.
#include "board/level/level_manager.h"
#include "board/objects/top_obj.h"
#include "board/spawn/top_spawner.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/data_manager.h"

#include <glm/geometric.hpp>

namespace board {
namespace {

// Whether a move runs from one edge of the board straight across to the opposite edge.
bool acrossTheBoard(int fromRow, int fromCol, int toRow, int toCol) {
    const Size size = LevelManager::Instance().GribVisibleSize;
    const int top = size.height - 1, right = size.width - 1;
    const bool vertical = fromCol == toCol && ((fromRow == 0 && toRow == top) || (fromRow == top && toRow == 0));
    const bool horizontal = fromRow == toRow && ((fromCol == 0 && toCol == right) || (fromCol == right && toCol == 0));
    return (vertical || horizontal) && (fromRow != toRow || fromCol != toCol);
}

}  // namespace

// The grid follows at once; the picture slides after it. The old cell is cleared only while it still holds this
// cover: on the wrap it already holds the cover that the belt brought in behind.
void TopObj::DropTo(int row, int col) {
    isDrop = true;
    if (TopSpawner* covers = TopSpawner::spawn.get()) {
        Grid<TopObj*>& grid = covers->TopObjArray;
        if (grid.inside(this->row(), this->col()) && grid.at(this->row(), this->col()) == this)
            grid.at(this->row(), this->col()) = nullptr;
        if (grid.inside(row, col)) grid.at(row, col) = this;
    }
    top.Position = {row, col};
    const engine::Vec2 target = foundation::DataManager::GetPositionByRowCol(row, col);
    engine::killTweens(node());
    const float distance = glm::length(target - node().position());
    engine::Ref<TopObj> self(*this);
    engine::tween(node()).move(target, distance / speed).ease(engine::Ease::linear).onComplete([self] {
        if (self) {
            self->node().setActive(true);
            self->isDrop = false;
        }
    });
}

// A wrap from one edge of the board to the opposite one would sweep the cover across the board: it is hidden and
// shown again at the first cell instead.
void TopObj::DropTo2(int row, int col) {
    if (!acrossTheBoard(this->row(), this->col(), row, col)) {
        DropTo(row, col);
        return;
    }
    node().setActive(false);
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    DropTo(row, col);
}

}  // namespace board
