// A removal reaches the covers of the cells round it.
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"

#include <vector>

namespace board {

bool RemoveControlle::CheckTopNull(int row, int col) const {
    const GribSpawner* cells = GribSpawner::spawn.get();
    const TopSpawner* covers = TopSpawner::spawn.get();
    return cells && covers && cells->cellAt(row, col) && covers->at(row, col);
}

void RemoveControlle::hitCoversAround(int row, int col, int pass) {
    const TopSpawner* spawner = TopSpawner::spawn.get();
    if (!spawner) return;
    const int cells[4][2] = {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
    // Gathered first: a hit may put a cover's next stage in its place, which this removal must not reach.
    std::vector<TopObj*> hit;
    for (const auto& cell : cells)
        if (CheckTopNull(cell[0], cell[1]) && spawner->at(cell[0], cell[1])->stagePass != pass)
            hit.push_back(spawner->at(cell[0], cell[1]));
    for (TopObj* cover : hit) cover->CheckByGroundRemove();
}

}  // namespace board
