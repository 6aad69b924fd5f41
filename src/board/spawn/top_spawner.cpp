/*
 * Creates one cover per covered cell and files it in a grid addressed row first, then column.
 * TopInit sizes that grid from the level and walks it cell by cell, so the cell views must be laid
 * before it runs: a position without one is skipped. Covers from the level's layer and covers
 * added in play both go through make, which creates the node, records the pointer and initialises
 * the cover.
 */
#include "board/spawn/top_spawner.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/objects/top_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

namespace board {

void TopSpawner::awake() {
    spawn = engine::Ref<TopSpawner>(*this);
    engine::Node* found = node().child("Tops");
    TopParent = found ? found : &node().addChild("Tops");
}

void TopSpawner::onDestroy() {
    // Clears the shared reference only while it still names this object, so an instance that took
    // over in the meantime stays published.
    if (spawn.get() == this) spawn = nullptr;
}

void TopSpawner::TopInit() {
    const Size size = LevelManager::Instance().GribVisibleSize;
    TopObjArray = Grid<TopObj*>(size.height, size.width, nullptr);
    const GribSpawner* cells = GribSpawner::spawn.get();
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c)
            if (cells && cells->cellAt(r, c)) TopInstantiate(r, c);
}

void TopSpawner::TopInstantiate(int row, int col) {
    const std::string& cell = LevelManager::Instance().top.at(std::size_t(row)).at(std::size_t(col));
    const std::string key = GetTopKeyByID(cell);
    // "@" stands for no cover, and the grid keeps the null it was filled with.
    if (key == "@") return;
    TopObj& cover = make(row, col, key);
    cover.index = GetTopIndexByID(cell);
    cover.initSZ();
}

TopObj& TopSpawner::make(int row, int col, const std::string& key) {
    engine::Node& made = TopParent->addChild("Cover");
    TopObj& cover = made.add<TopObj>();
    TopObjArray.at(row, col) = &cover;
    cover.InitTopObj(row, col, key);
    return cover;
}

TopObj* TopSpawner::NewTop(int row, int col, const std::string& key) {
    const CandySpawner* pieces = CandySpawner::spawn.get();
    if (!TopObjArray.inside(row, col) || !pieces || !pieces->at(row, col)) return nullptr;
    return &make(row, col, key);
}

bool TopSpawner::CheckLock(int row, int col) const {
    // Off the board counts as locked, while a bare cell on the board gives false.
    if (!TopObjArray.inside(row, col)) return true;
    const TopObj* cover = at(row, col);
    return cover && cover->tableRow().flag("shuffle");
}

std::string TopSpawner::keyAt(int row, int col) const {
    const TopObj* cover = at(row, col);
    return cover ? cover->key() : std::string();
}

}  // namespace board
