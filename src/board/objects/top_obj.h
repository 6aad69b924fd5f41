#pragma once
/// A cover over a cell's piece: a lock, a box, a biscuit, a flea, a door, a cake exit, the ends of a locked chain of
/// pieces, or chains on the cell's edges. It reacts to removals beside it, under it or along a blast's line, loses
/// its stages, and rides along belts. The grid of covers is `TopSpawner::TopObjArray`.
#include "board/level/records.h"
#include "engine/core/ref.h"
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
    std::string index;                // the level's cover index: a door's entrance and exit share one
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
    int stagePass = -1;       // the removal pass that made this stage, for the hits its removals send round
    bool isRemoveSZ = false;  // every chain of the cell has lost a stage in this pass
    std::array<bool, 4> sideStepped{};  // that side's chain has lost a stage in this pass (isRemoveSZ2 .. 5)

    // Effects of its hits (templates).
    static constexpr const char* tiaosaoObj = "Obstacles/Flea";
    static constexpr const char* jumpObj = "Obstacles/FleaJump";
    static constexpr const char* parSuo = "Obstacles/BoxSplinters";
    static constexpr const char* parXZ1 = "Obstacles/LockBreak";
    static constexpr std::array<const char*, 3> parhuasuo{"Obstacles/BiscuitCrumbs1", "Obstacles/BiscuitCrumbs2",
                                                          "Obstacles/BiscuitCrumbs3"};
    static constexpr std::array<const char*, 4> parSZ{"Obstacles/ChainSnap", "Obstacles/ChainSnapDown",
                                                      "Obstacles/ChainSnapLeft", "Obstacles/ChainSnapRight"};

    /// A cover that goes by any way leaves no trace of itself in the grid.
    void onDestroy() override;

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
    /// A flea's jump after a move onto a plain neighbour without a cover; nothing for a flea still landing.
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

    // What the board's passes ask of it, read from its row when it is made.
    /// A flea or a cage: its piece takes part in no match, and no line runs through it.
    bool freezes() const { return freezes_; }
    /// Its piece may be picked, swapped and may fall, and its cell fed ("downmove").
    bool letsMove() const { return letsMove_; }
    /// It does not stop the supply from above; a removal of its piece goes on past it ("downremove").
    bool letsSupply() const { return letsSupply_; }
    /// Its piece stays where it is in a reshuffle and is not counted on by the move search ("shuffle").
    bool pins() const { return pins_; }
    bool isFlea() const { return top.Key == "T" || top.Key == "T2"; }
    /// Clears the flags that last one removal pass.
    void endPass();

    /// Covers drawn over pieces, and the doors' and exits' pictures over those.
    static constexpr int coverOrder = 4;
    static constexpr int markedOrder = 5;

private:
    engine::Node& picture(const char* name);
    void showChain(Side side);
    void readRow();
    void playHitSound() const;
    /// The flea's leap off its piece; the cover goes once the leap is under way.
    void removeFlea();
    /// A box or biscuit loses a stage: it goes at once and the next stage, if any, takes its place.
    void Break(float biscuitEffectSeconds);
    void stepChain(Side side);
    /// Whether the grid still holds this cover at its cell.
    bool inGrid() const;
    void leaveGrid();
    void jumpEnd(const engine::Ref<TopObj>& landed);

    bool freezes_ = false;
    bool letsMove_ = false;
    bool letsSupply_ = false;
    bool pins_ = false;
    bool hitBeside_ = false;  // "iseffect"
    bool hitAround_ = false;  // "isground"
};

}  // namespace board
