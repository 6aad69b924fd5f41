#pragma once
/// The board's match-and-removal controller: the match pass that finds groups of three or more and chooses the
/// special a shape makes, the removal step that consumes its marks, the neighbour reactions of a removal, and the
/// two searches over a resting board: is any move left, and which move should the hint show.
#include "board/level/board_types.h"
#include "board/level/records.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <optional>
#include <utility>
#include <vector>

namespace board {

class CandyObj;

/// The cells of a move and the direction of the one piece that moves, in the order the search found them.
using MoveMap = std::vector<std::pair<BoardPosition, OrientationType>>;

class RemoveControlle final : public engine::Component {
public:
    static inline engine::Ref<RemoveControlle> Controlle;
    /// Hands out numbers for cells that cannot take part in a move, so that two such cells never compare equal.
    static inline int CandyCoungIndex = 100;

    bool isChange = false;
    bool isJelly = false;
    int addDangao = 0;

    void awake() override;
    void onDestroy() override;

    // Matching.
    void CheckRemove();
    void CheckObj(CandyObj& candy);
    void Check();
    void CheckCreateSkillAndRemove(CandyObj& candy);
    std::vector<CandyObj*> GetCandyGround(const CandyObj& candy) const;
    SkillType checkSearchSkill(const CandyObj& candy) const;
    bool CheckScoreCandyGround(const CandyObj& candy, bool vertical) const;
    bool CheckCandyNull(int row, int col, bool isCandy) const;
    static bool FindObjByList(const std::vector<CandyObj*>& list, const CandyObj* candy);
    bool Remove(CandyObj& candy);
    /// The landing match check: groups, removals, collection and the removal sound over the whole board.
    void landingCheck();

    // Reactions.
    void CheckCandyGroundRemove(CandyObj& candy);
    /// Whether jelly may take the cell: a piece without a special and without a cover stands there.
    bool CheckCanJelly(int row, int col) const;
    /// The jelly steps of the after-move actions: a grown jelly grows, one jelly spreads, and the jelly machines
    /// make jelly when none is left free; nothing of it after a move that broke jelly.
    void jellyActions();
    /// The cell is on the board, has a cell and has a cover.
    bool CheckTopNull(int row, int col) const;

    // Cakes brought to an exit.
    /// Keeps one cake coming while a cake goal is open: 0.1 s after a credited removal, asks for a cake when none
    /// rests on the board, and withdraws the request when two or more do.
    engine::Routine checkAddDangao();
    /// Whether the new piece for (row, col) is to be the requested cake: it enters at the top row or at the highest
    /// editor cell of its column; taking it lowers the request.
    bool takeDangao(int row, int col);

    // After a move, and the chains of beads.
    /// The actions of a move once its board has come to rest: the praise word of its cascade, then the fleas' jumps.
    void _checkAction();
    /// The chain of beads locked at (row, col): once no biscuit is left on any of its cells, every bead goes and the
    /// lock and the chain's end with them.
    void CheckHuaSuo(int row, int col);

    // Searches over a resting board.
    void CheckStalemateGoIEnumerator(bool bshuffle);
    std::optional<MoveMap> CheckStalemate(bool isLock, bool isTask, bool bBarrier);
    bool CheckThreeRemove();
    bool isLockMove(int x, int y) const;
    bool CheckOrientationMove(int x, int y, OrientationType dir) const;
    static BoardPosition GetOrientationTypePos(int x, int y, OrientationType dir);
    int GetCandyType(int x, int y);
    bool CheckRoundisBarrier(BoardPosition pos) const;
    bool isTargetCandy(BoardPosition pos) const;
    int CheckSkill(BoardPosition pos) const;
    std::optional<MoveMap> CheckStalemateTipSkillToSkill_Precedence();
    std::optional<MoveMap> CheckSkillForCai();
    std::optional<MoveMap> CheckStalemateTipReleaseSkill_Precedence();
    std::optional<MoveMap> CheckStalemateTipCreateSkill_Precedence();

private:
    /// The machines, launchers and the wheel beside a removal take it as a hit; true when that was all of the
    /// neighbour's reaction.
    static bool machineReaction(CandyObj& neighbour, const CandyObj& removed);
    /// Every chain lock of the board, once a tick.
    void checkChainLocks();
    /// The covers of the four cells round (row, col), below, above, left and right, take the hit of a removal
    /// asked in pass `pass`; a stage that pass made takes none.
    void hitCoversAround(int row, int col, int pass);
    void removalPass();
    bool removeAll(bool heldBySwap);
    void markGroup(std::vector<CandyObj*>& group);
    bool laysFloor(const CandyObj& seed, const std::vector<CandyObj*>& col, const std::vector<CandyObj*>& row) const;
    std::optional<MoveMap> CheckRoundSkill(int x, int y);
    int getWeightForData(const MoveMap& map) const;
    std::optional<MoveMap> createSearch(int shape);

    std::vector<CandyObj*> groupStore_;  // the match pass's group, kept so that each seed need not allocate
};

}  // namespace board
