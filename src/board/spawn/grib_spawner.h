#pragma once
/// Lays out the board's cells from the level's floor layer: one cell view per cell that exists, none where the cell
/// table says "isnull". Publishes itself in `spawn`; the other builders and the passes reach the cell grid here.
#include "board/grid.h"
#include "board/level/level_manager.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace board {

class CellObj;
class BarrierObj;
class IceCreamObj;
class BeltObj;

class GribSpawner final : public engine::Component {
public:
    static inline engine::Ref<GribSpawner> spawn;

    Grid<CellObj*> CellObjArray;
    Grid<BarrierObj*> BarrierArray;
    Grid<IceCreamObj*> IceArray;  // an ice cream at every cell it covers
    Grid<BeltObj*> BeltArray;     // belt and track cells
    engine::Node* CellParent = nullptr;
    engine::Node* BarrierParent = nullptr;
    engine::Node* IceParent = nullptr;
    engine::Node* BeltParent = nullptr;

    void awake() override;
    void onDestroy() override;

    void GribInit();
    void CellInstantiate(int row, int col, const std::string& key);
    /// A barrier made during play (a laid floor).
    BarrierObj& NewBarrier(int row, int col, const std::string& barrierkey);
    /// True when (b, a) is off the board or has no cell view: the first argument is the column, the second the row.
    bool CheckSubNull(int a, int b) const;
    /// The cell view at (row, col), or null off the board or in a gap.
    CellObj* cellAt(int row, int col) const { return CellObjArray.get(row, col, nullptr); }
    /// The cell key of the level's floor layer at (row, col).
    static std::string cellKey(int row, int col);

private:
    /// The belt or track cell that the level's transfer layer names at (row, col), if any.
    void NewBelt(int row, int col);
    void layFrame();
    void clipToBoard(Size size);
};

}  // namespace board
