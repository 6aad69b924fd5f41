// The blasts and the covers they pass.
#include "board/objects/top_obj.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/top_spawner.h"
#include "foundation/table.h"

namespace board {
namespace {

TopObj* coverAt(int row, int col) {
    const TopSpawner* spawner = TopSpawner::spawn.get();
    return spawner ? spawner->at(row, col) : nullptr;
}

}  // namespace

void SkillController::passOver(int row, int col) {
    TopObj* cover = coverAt(row, col);
    // Only covers with one of these three keys react to a passing blast; other covers and bare
    // cells are left as they are.
    if (cover && (cover->key() == "bgdj1" || cover->key() == "bgdj2" || cover->key() == "bgdj3"))
        cover->RemoveTopBySuo();
}

bool SkillController::coverStopsConversion(int row, int col) const {
    const TopObj* cover = coverAt(row, col);
    // Without a cover the conversion goes ahead; otherwise the flag in the cover's table row
    // decides.
    return cover && cover->tableRow().flag("iseffect");
}

}  // namespace board
