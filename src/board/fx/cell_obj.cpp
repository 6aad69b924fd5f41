/*
 * Dresses the node of a cell: InitCellObj records the cell, places the node and builds its tile
 * child once, and ShowRemove hangs a passing light under that tile, so it does nothing before
 * InitCellObj has run.
 */
#include "board/fx/cell_obj.h"

#include "board/fx/effect_spawner.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

namespace board {

void CellObj::InitCellObj(int row, int col, const std::string& key) {
    cell = Cell{key, {row, col}, {}};
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    if (!render) {
        render = &node().addChild("render");
        render->setOrder(-10);
        render->add<engine::Image>();
    }
    auto& image = render->require<engine::Image>();
    image.setPicture((row + col) % 2 == 1 ? "board/candies/cellAlt" : "board/candies/cell");
    if (auto natural = image.naturalSize()) render->setSize(*natural);
}

void CellObj::ShowRemove() {
    if (!render) return;
    // The light is made only when a spawner exists to time its removal; without one, nothing here
    // would take it away.
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) {
        engine::Node& light = engine::world().instantiate("Effects/UnderframeLight", render);
        fx->destroyAfter(light, removeLightSeconds);
    }
}

}  // namespace board
