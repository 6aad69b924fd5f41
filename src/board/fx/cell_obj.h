#pragma once
/// The view of one board cell: its tile in a checkerboard, and the short light when a piece on it is removed.
#include "board/level/records.h"
#include "engine/scene/component.h"

#include <string>

namespace board {

class CellObj final : public engine::Component {
public:
    Cell cell;
    engine::Node* render = nullptr;

    void InitCellObj(int row, int col, const std::string& key);
    void ShowRemove();
    void ShowTip() {}
    void HideTip() {}
    void CheckRemove() {}

    static constexpr float removeLightSeconds = 1.3f;
};

}  // namespace board
