// What a piece's removal does to the covers: the cover of its own cell takes the hit (and may keep the piece), and
// the chains facing it lose a stage.
#include "board/level/level_manager.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/top_spawner.h"
#include "engine/scene/node.h"

namespace board {

bool CandyObj::coverTakesHit() {
    TopSpawner* spawner = TopSpawner::spawn.get();
    TopObj* cover = spawner ? spawner->at(row(), col()) : nullptr;
    if (!cover) return false;
    if (cover->letsSupply()) {
        cover->CheckRemove();
        return false;
    }
    // A cover that holds its piece takes the hit for it: the piece stays, at rest.
    cover->CheckRemove();
    candy.State = CandyState::NONE;
    candyObjAnim->Reset();
    candyObjAnim->IsHighShaking = false;
    render->setScale(1);
    return true;
}

void CandyObj::CheckRemoveTop() {
    TopSpawner* spawner = TopSpawner::spawn.get();
    if (!spawner) return;
    const int r = row(), c = col();
    const Size size = LevelManager::Instance().GribVisibleSize;
    if (TopObj* own = spawner->at(r, c)) own->RemvoeSZ();
    // Each neighbour loses the chain on its side that faces this cell.
    if (r + 1 < size.height)
        if (TopObj* above = spawner->at(r + 1, c)) above->RemvoeSZ2(Side::Down);
    if (r - 1 >= 0)
        if (TopObj* below = spawner->at(r - 1, c)) below->RemvoeSZ2(Side::Up);
    if (TopObj* left = spawner->at(r, c - 1)) left->RemvoeSZ2(Side::Right);
    if (c + 1 < size.width)
        if (TopObj* right = spawner->at(r, c + 1)) right->RemvoeSZ2(Side::Left);
}

}  // namespace board
