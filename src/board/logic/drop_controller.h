#pragma once
/// Gravity: on each board tick the pieces fall in their columns through cells that let them pass, new pieces enter
/// at the top of open columns, and cells that cannot be fed from above are filled by a diagonal slide. The same tick
/// feeds the tracks from their sources and, once a player's move has settled, runs the after-move phase: the
/// actions of the move, then one step of every belt.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <optional>
#include <utility>
#include <vector>

namespace board {

class DropController final : public engine::Component {
public:
    static inline engine::Ref<DropController> Controlle;

    bool isUserTransfer = false;   // the after-move phase is due; no input meanwhile
    bool nowUserTransfer = false;  // the after-move phase runs; no input meanwhile

    void awake() override;
    void onDestroy() override;

    void DropAndSpawn();
    void Drop(int type);
    void fallExistingByCol(int col, int type);
    void AddNewCandyByCol(int col, int type);
    void DropFunctionMerge2();
    void DropFunctionMerge(int row, int col);
    bool moveDownL(int row, int col);
    bool moveDownR(int row, int col);
    bool ismovel(int row, int col) const;
    bool ismover(int row, int col) const;
    bool isCanMove(int row, int col) const;
    bool isCanSupplement(int row, int col) const;
    bool isCanMove(bool isCheckMove) const;
    bool isNullGrid(int row, int col) const;
    /// Feeds an empty door exit at (row, col) with the first resting piece on an entrance of the same index.
    void Door(int row, int col);

    // Belts and tracks.
    /// Every belt, from its first cell, carries what lies on it one cell on.
    void useTransfer();
    /// The belt whose first cell is (row, col); nothing unless that cell holds a piece.
    void Transfer(int row, int col);
    /// Every track: an empty source gets a new piece, a resting one feeds its track.
    void checkHui();
    /// The track whose source is (row, col) moves one piece on to the farthest empty cell it can reach.
    void checkHui(int row, int col);

private:
    /// Waits until the board of a move rests, then asks for the after-move phase.
    engine::Routine IEcheckUserMove();
    /// The after-move phase: the move's actions once the board is idle, then the belts.
    engine::Routine UserMoveAction();
    /// Whether the board may start the after-move phase now.
    bool afterMoveReady() const;
    /// Every empty cell that a door exit above it can reach is fed through the door.
    void feedDoors();
    /// Cells below a cover that holds its piece are fed from the side.
    void mergeBelowHeldCovers();
    /// Both ways of a slide from (row + 1, from) into (row, col) cross a chained edge.
    bool slideChained(int row, int col, int from) const;
    bool slide(int row, int col, int dCol);
    bool laterFeed(int row, int col, int dCol) const;
    bool columnRemoving(int col) const;
    /// Whether a cell of the column has no piece.
    bool columnWaits(int col) const;

    /// The tracks' sources in board order, read from the level once: every tick visits them.
    const std::vector<std::pair<int, int>>& trackSources();
    std::optional<std::vector<std::pair<int, int>>> trackSources_;
};

}  // namespace board
