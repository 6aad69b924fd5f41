/*
 * Lays an ice cream block over the board's cells and takes it away once it is uncovered. Setup
 * reads shape, direction and picture from the key's table row, then enters the same object in the
 * ice grid at each of its cells that lies on the board. The removal check works the cells out
 * again from the anchor, looks them up in the barrier grid, and hands the object to the game logic
 * only when none is covered.
 */
#include "board/objects/ice_cream_obj.h"

#include "board/logic/game_logic.h"
#include "board/objects/object_pictures.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

constexpr int soundGuard = 300;  // ice creams freed together are heard once

}  // namespace

// In the result x counts rows and y columns; shape 4 is square either way, and a shape not listed
// takes one cell.
glm::ivec2 IceCreamObj::extent(int shape, int direction) {
    const bool down = direction == 1;
    switch (shape) {
        case 2: return down ? glm::ivec2{2, 1} : glm::ivec2{1, 2};
        case 4: return {2, 2};
        case 6: return down ? glm::ivec2{3, 2} : glm::ivec2{2, 3};
        case 8: return down ? glm::ivec2{4, 2} : glm::ivec2{2, 4};
        case 12: return down ? glm::ivec2{4, 3} : glm::ivec2{3, 4};
        default: return {1, 1};
    }
}

std::vector<glm::ivec2> IceCreamObj::GetPosList(int row, int col, int shape, int direction) {
    const glm::ivec2 size = extent(shape, direction);
    std::vector<glm::ivec2> cells;
    // Row numbers fall towards the bottom of the board: shape 6 with direction 1 at (5, 2) covers
    // rows 5 to 3 in columns 2 and 3.
    for (int r = 0; r < size.x; ++r)
        for (int c = 0; c < size.y; ++c) cells.push_back({row - r, col + c});
    return cells;
}

void IceCreamObj::InitIceCream(int row, int col, const std::string& key) {
    const foundation::TableRow& table = foundation::DataManager::Instance().dDataIce.at(key);
    ice = IceCream{key, {row, col}, table.integer("shape"), table.integer("direction"), table.integer("resType")};
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    pos = GetPosList(row, col, ice.shape, ice.direction);
    if (GribSpawner* cells = GribSpawner::spawn.get())
        for (const glm::ivec2& cell : pos)
            if (cells->IceArray.inside(cell.x, cell.y)) cells->IceArray.at(cell.x, cell.y) = this;
    engine::Node& picture = node().child("render") ? *node().child("render") : node().addChild("render");
    auto* image = picture.get<engine::Image>();
    if (!image) image = &picture.add<engine::Image>();
    if (const std::string name = icePicture(ice.imgIndex); !name.empty()) {
        image->setPicture(name);
        if (auto natural = image->naturalSize()) picture.setSize(*natural);
    }
    // The picture stands over the middle of the block.
    const glm::ivec2 size = extent(ice.shape, ice.direction);
    const float cell = foundation::DataManager::CandySzie;
    // Two rows by three columns shift the picture one cell right and half a cell down from the
    // anchor.
    picture.setPosition({float(size.y - 1) * 0.5f * cell, -float(size.x - 1) * 0.5f * cell});
}

// Taken once no cell of the block is under a barrier any more.
void IceCreamObj::checkRemove() {
    GribSpawner* cells = GribSpawner::spawn.get();
    if (!cells) return;
    pos = GetPosList(int(ice.Position.x), int(ice.Position.y), ice.shape, ice.direction);
    // A cell off the grid reads as null and does not hold the block back.
    for (const glm::ivec2& cell : pos)
        if (cells->BarrierArray.get(cell.x, cell.y, nullptr)) return;
    // Entries that point to another object are left alone.
    for (const glm::ivec2& cell : pos)
        if (cells->IceArray.inside(cell.x, cell.y) && cells->IceArray.at(cell.x, cell.y) == this)
            cells->IceArray.at(cell.x, cell.y) = nullptr;
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->play("obstacle_icecream", soundGuard);
    if (GameLogic* logic = GameLogic::action.get()) logic->removeObj(*this);
}

}  // namespace board
