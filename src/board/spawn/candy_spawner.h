#pragma once
/// The pieces of the board: it deals the opening board (no ready-made line, at least one legal move), creates the
/// pieces that refill a column, and decides a player's swap: a special combination, a swap that lines up, or a bump
/// back. Publishes itself in `spawn`; the piece grid `CandyObjArray` lives here.
#include "board/grid.h"
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace board {

class CandyObj;

class CandySpawner final : public engine::Component {
public:
    static inline engine::Ref<CandySpawner> spawn;
    static inline bool isSwitch = false;  // the last swap was accepted by the line test

    Grid<CandyObj*> CandyObjArray;
    Grid<std::string> CandyDropObjArray;
    bool b_CandyObjArray = false;  // a deal is being tried: key lookups read the trial grid
    Grid<std::string> _CandyObjArray;
    Grid<CreateSkillType> _CandySkillObjArray;
    engine::Node* CandyParent = nullptr;
    engine::Vec2 CCpos{0, 0};

    static constexpr int dealAttempts = 1001;
    static constexpr int colourDraws = 1001;
    static constexpr int refillDraws = 10;

    void awake() override;
    void onDestroy() override;

    // Dealing.
    /// One deal attempt: true when it failed and must be tried again.
    bool CandyInit();
    std::string CandyInstantiate(int row, int col, const std::string& skey, int iCreateSkillType,
                                 const std::string& index);
    std::string RandomCandy(int row, int col, const std::string& mkey);
    std::string GetMapKey(int row, int col) const;
    bool isNullGrid(int row, int col) const;

    // Refill.
    void createAndDropObjByPoint(int index, int row, int col, int type);
    /// A new piece for (row, col) of a track, standing at the board-local position `pos`, without a fall: a colour
    /// drawn as for the refill, or the cell's fixed key.
    CandyObj& createAndDropObjByPoint(engine::Vec2 pos, int row, int col);
    std::string GetKeyFromData(int col);
    std::string GetDropTmpKey(int row, int col) const;
    void ClearCandyDropObjArray();
    std::string RandomCandy2(int row, int col, const std::string& mkey);
    CandyObj& createCandyByRowAndCol(int row, int col);
    CandyObj& createCandyByRowAndCol(int row, int col, const std::string& key);

    // Swaps.
    engine::Node* CandyTouchChecker(engine::Vec2 screenPixel) const;
    bool DistanceChecker(const CandyObj& a, const CandyObj& b) const;
    bool RuleChecker(CandyObj& c1, CandyObj& c2);
    bool SkillSwitch(CandyObj& c1, CandyObj& c2);
    bool CheckCanRemvoe(const CandyObj& a, const CandyObj& b) const;
    void SwapCandyPosition(CandyObj& a, CandyObj& b);
    static bool CheckSkillHV(const CandyObj& candy);
    static bool CheckSkillType(const CandyObj& candy, SkillType skillType);
    void ClearisQingpingList();

    // The tutorial.
    /// Draws the pieces of the cells that `marks` ([row][col]) marks above 0 over the tutorial's mask.
    void GuideEnhanceSprite(const std::vector<std::vector<std::string>>& marks);
    /// Every piece back under the mask.
    void GuideRestoreSprite();
    static constexpr int guideLiftOrder = 1001;

    /// The piece at (row, col), or null off the board or on an empty cell.
    CandyObj* at(int row, int col) const { return CandyObjArray.get(row, col, nullptr); }
    /// Every piece on the board in board order: columns left to right, rows bottom to top.
    std::vector<CandyObj*> pieces() const;
    /// Calls `visit` with every piece in board order, reading the grid as it goes and allocating nothing: for the
    /// checks that every step makes of the whole board and that change no cell.
    template <typename Visit>
    void forEachPiece(Visit visit) const {
        for (int c = 0; c < CandyObjArray.width(); ++c)
            for (int r = 0; r < CandyObjArray.height(); ++r)
                if (CandyObj* piece = CandyObjArray.at(r, c)) visit(*piece);
    }
    /// Whether some piece passes `test`, asked in board order until one does.
    template <typename Test>
    bool anyPiece(Test test) const {
        for (int c = 0; c < CandyObjArray.width(); ++c)
            for (int r = 0; r < CandyObjArray.height(); ++r)
                if (const CandyObj* piece = CandyObjArray.at(r, c); piece && test(*piece)) return true;
        return false;
    }
    /// The colour pool of new pieces: the level's, or all six after the win.
    static const std::vector<std::string>& poolKeys();

private:
    CandyObj& makePiece(int row, int col);
    std::string drawWithoutLine(int row, int col, const std::string& mkey, bool plainOnly);
    std::string drawRefillColour(int row, int col);
    engine::Routine CandyProcess(std::vector<CandyObj*> list1, std::vector<CandyObj*> list2, engine::Ref<CandyObj> c1,
                                 engine::Ref<CandyObj> c2);
    void exchange(CandyObj& c1, CandyObj& c2);
};

}  // namespace board
