#pragma once
/// A cover over a cell's piece: a lock, a box, a biscuit, a flea, a door, a cake exit, the ends of a locked chain of
/// pieces, or chains on the cell's edges. It reacts to removals beside it, under it or along a blast's line, loses
/// its stages, and rides along belts. The grid of covers is `TopSpawner::TopObjArray`.
#include "board/level/records.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Node;
}
namespace foundation {
class TableRow;
}

namespace board {

/// The edges of a cell, numbered as the chains and their effects are.
enum class Side { Up = 1, Down = 2, Left = 3, Right = 4 };

class TopObj final : public engine::Component {
public:
    Top top;
    engine::Node* render = nullptr;   // the picture (a chain's top edge)
    engine::Node* render2 = nullptr;  // a chain's bottom, left and right edges
    engine::Node* render3 = nullptr;
    engine::Node* render4 = nullptr;
    engine::Node* tiaosao = nullptr;       // a flea's animation
    engine::Node* jumpobj = nullptr;       // the flea in flight
    bool LockTop = false;                  // a flea is landing here: no hit, and the board is not idle
    bool jumplock = false;                 // a double flea is splitting
    float speed = 1.9f;                    // along a belt, world units a second
    bool isRemove = false;                 // its last hit is taken and it is going
    bool isJump = false;                   // a flea is jumping from here
    bool noJump = false;                   // skip the next jump once (a flea born of a split)
    bool isDrop = false;                   // a belt is carrying it
    std::array<bool, 4> chained{};         // a chain on the up, down, left, right edge (top1 .. top4)
    std::array<std::string, 4> chainKeys;  // each side's chain stage (topKey1 .. topKey4)
    bool xzlock = false;      // made in this removal pass as a box's or biscuit's next stage: no further hit in it
    bool isRemoveSZ = false;  // every chain of the cell has lost a stage in this pass
    std::array<bool, 4> sideStepped{};  // that side's chain has lost a stage in this pass (isRemoveSZ2 .. 5)

    void InitTopObj(int row, int col, const std::string& key);
    /// The chains that the level puts on this cell's edges; for covers laid by the level, not made in play.
    void initSZ();

    /// A removal beside it; true when it reacted.
    bool CheckRemove();
    /// The removal pass reaches it from a neighbouring cell; true when it reacted.
    bool CheckByGroundRemove();
    /// A line blast or a booster passes over a biscuit; false when it is already going.
    bool RemoveTopBySuo();
    /// Every chain of the cell loses a stage, once a pass.
    void RemvoeSZ();
    /// The chain on one side loses a stage, once a pass.
    void RemvoeSZ2(Side side);
    void PlayRemoveSZPar(Side side);
    /// A flea's jump after a move.
    void jump();
    /// Carried one cell along a belt; `DropTo2` is the wrap from a belt's last cell to its first.
    void DropTo(int row, int col);
    void DropTo2(int row, int col);

    int row() const { return int(top.Position.x); }
    int col() const { return int(top.Position.y); }
    const std::string& key() const { return top.Key; }
    bool isChain() const { return top.Key.find("SZ") != std::string::npos; }
    bool hasChain(Side side) const { return chained[std::size_t(side) - 1]; }
    /// The cover table's row for its key.
    const foundation::TableRow& tableRow() const;

    /// Covers drawn over pieces, and the doors' and exits' pictures over those.
    static constexpr int coverOrder = 4;
    static constexpr int markedOrder = 5;

private:
    engine::Node& picture(const char* name);
    void showChain(Side side);
};

}  // namespace board
