// A barrier carried along a belt.
#include "board/logic/transfer_cells.h"
#include "board/objects/barrier_obj.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/data_manager.h"

#include <glm/geometric.hpp>

namespace board {

// The grid entry moves at once and the picture follows, so the barrier is found in its new cell
// before the slide is over.
void BarrierObj::DropTo(int row, int col) {
    if (GribSpawner* cells = GribSpawner::spawn.get()) {
        Grid<BarrierObj*>& grid = cells->BarrierArray;
        // The old cell may already hold the barrier that the belt brought in behind this one.
        if (grid.inside(this->row(), this->col()) && grid.at(this->row(), this->col()) == this)
            grid.at(this->row(), this->col()) = nullptr;
        if (grid.inside(row, col)) grid.at(row, col) = this;
    }
    barrier.Position = {row, col};
    const engine::Vec2 target = foundation::DataManager::GetPositionByRowCol(row, col);
    engine::killTweens(node());
    // Measured from where the picture stands once the old tween is stopped, so an interrupted
    // slide keeps its pace: 3 units at speed 1.5 take 2 seconds.
    const float distance = glm::length(target - node().position());
    engine::tween(node()).move(target, distance / speed).ease(engine::Ease::linear);
}

void BarrierObj::DropTo2(int row, int col) {
    const TransferCell start = transferCell(row, col);
    // The picture is first set one entry step away from the target and slides in from there;
    // otherwise it would glide across from its old place.
    if (start.kind == TransferKind::conveyor && !start.ends())
        if (const auto entry = beltEntryStep(start.key))
            node().setPosition(foundation::DataManager::GetPositionByRowCol(row + entry->x, col + entry->y));
    DropTo(row, col);
}

}  // namespace board
