#include "board/objects/belt_obj.h"

#include "board/level/cell_strings.h"
#include "board/logic/transfer_cells.h"
#include "board/spawn/grib_spawner.h"
#include "engine/clip/animator.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <string_view>

namespace board {
namespace {

struct BeltLook {
    std::string_view key;
    const char* trigger;
    float rotation;  // anticlockwise, degrees
};

// The template draws a straight band running down its cell and a corner round its bottom-left corner, in at the
// left edge ("static_corner") or at the bottom ("static_corner2"); each key turns one to where its belt leads.
constexpr BeltLook looks[] = {
    {"CUR", "static_corner", 0},     {"CUL", "static_corner", 90},    {"CDL", "static_corner", 180},
    {"CDR", "static_corner", 270},   {"CUR2", "static_corner2", 0},   {"CUL2", "static_corner2", 90},
    {"CDL2", "static_corner2", 180}, {"CDR2", "static_corner2", 270}, {"LVUD", "right", 0},
    {"LHLR", "right", 90},           {"LVDU", "right", 180},          {"LHRL", "right", 270},
};

constexpr const char* hiddenPicture = "0";

}  // namespace

void BeltObj::InitBelt(int row, int col, const std::string& key) {
    belt = Belt{key, {row, col}};
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    const foundation::TableRow* tableRow = foundation::DataManager::Instance().dDataGameTransfer.find(key);
    if (!tableRow || tableRow->text("resType") == hiddenPicture) {
        node().setActive(false);
        return;
    }
    animator = node().get<engine::Animator>();
    if (!animator) return;
    for (const BeltLook& look : looks)
        if (look.key == key) {
            animator->trigger(look.trigger);
            node().setRotation(look.rotation);
        }
    // A track cell is drawn pointing at its next cell by a clip of its own key.
    if (transferKind(key) == TransferKind::track && animator->hasClip(key)) animator->trigger(key);
    const TransferCell cell = transferCell(row, col);
    if (engine::Node* start = node().child("Start")) start->setActive(cell.starts());
    if (engine::Node* end = node().child("End")) end->setActive(cell.ends() && cell.kind == TransferKind::conveyor);
}

void GribSpawner::NewBelt(int row, int col) {
    const TransferCell cell = transferCell(row, col);
    if (cell.key == none) return;
    engine::Node& made = engine::world().instantiate("Machines/Belt", BeltParent);
    BeltObj& built = made.add<BeltObj>();
    BeltArray.at(row, col) = &built;
    built.InitBelt(row, col, cell.key);
}

void BeltObj::PlayMove() {
    if (animator && node().activeSelf()) animator->trigger("move");
}

}  // namespace board
