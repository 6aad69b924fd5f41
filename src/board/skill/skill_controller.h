#pragma once
/// The blasts of the special candies: each takes the special's cell, selects the pieces it hits, hands each to the
/// piece's removal with a delay that makes the blast travel outwards, and shows one score bubble for its total.
/// Publishes itself in `Controlle`.
#include "board/level/board_types.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace board {

class CandyObj;

class SkillController final : public engine::Component {
public:
    static inline engine::Ref<SkillController> Controlle;

    engine::Node* CandyParent = nullptr;  // parent of the blast effects
    static constexpr const char* Candy2xTemplate = "Effects/Candy2x";
    static constexpr const char* Candy2cTemplate = "Effects/Candy2c";
    static constexpr const char* caiqiu_flyball = "Effects/ColorFlyBall";
    static constexpr float threeLineGrowSeconds = 0.6f;

    void awake() override;
    void onDestroy() override;

    void PDestroyRow(int x, int _y, int _candyType, bool isPlayEffect, bool islaying, bool showscore);
    void PDestroyCollumn(int _x, int y, int _candyType, bool isPlayEffect, bool islaying, bool showscore);
    void PDestroyT(int m_row, int m_col, int _candyType, bool islaying, bool showscore);
    void PDestroyL(int m_row, int m_col, int _candyType, bool islaying);
    void PDestroySmallX(int m_row, int m_col, int _candyType, bool islaying);
    void PDestroyCL(int _x, int _y, int _candyType, bool islaying);
    void PDestroy3H(int m_row, int m_col, int _candyType, bool mislaying);
    void PDestroy3V(int m_row, int m_col, int _candyType, bool mislaying);
    void PDestroy3HV(int m_row, int m_col, int _candyType, bool islaying);
    void PDestroyC(int row, int col, int type, SkillType skillType, bool islaying);
    void PDestroyCC(int row, int col, bool islaying);
    void CCEffect(int row, int col);

    /// Whether a blast may take the piece at (x, y).
    bool CheckRemove(int x, int y) const;
    bool isCanLaying(int x, int y) const;
    bool isCanLaying1(int x, int y) const;

private:
    /// A blast passes a cell whose piece it does not take: a biscuit there still loses a stage.
    void passOver(int row, int col);
    /// A cover that a removal beside it would hit keeps its piece from a colour ball's conversion.
    bool coverStopsConversion(int row, int col) const;
    int resolveColour(int row, int col, int colour) const;
    /// Where the blast effects go: `CandyParent`, else the piece layer, else this node.
    engine::Node& effectParent();
    engine::Node& placeEffect(const char* templateName, int row, int col);
    /// Appends the selectable pieces from (row, col) outwards in one direction, numbering their delays.
    void collectArm(std::vector<CandyObj*>& victims, int row, int col, int dRow, int dCol, bool diagonal, bool laying);
    void markLaying(const std::vector<CandyObj*>& victims, bool laying) const;
    void line(int row, int col, int colour, bool horizontal, bool isPlayEffect, bool showscore, bool laying);
    void lineVictims(std::vector<CandyObj*>& victims, int row, int col, int colour, bool showscore, bool diagonal);
    /// The selectable pieces within `reach` rows and columns, without the centre, row by row from the bottom.
    std::vector<CandyObj*> square(int row, int col, int reach) const;
    std::vector<CandyObj*> neighbours(int row, int col, bool diagonal);
    void areaVictims(std::vector<CandyObj*>& victims, int row, int col, int colour, bool showBubble);
    engine::Routine growStriped(int row, int col, int colour, bool horizontal);
    engine::Routine threeLines(int row, int col, int colour, bool laying, bool rows, bool columns);
    engine::Routine colourBall(int row, int col, int type, SkillType skillType, bool laying);
    void sendSparks(int row, int col, int ring, int type, SkillType kind);
    void sparkArrived(engine::Node& spark, int row, int col, int type, SkillType kind);
    /// Removes the pieces of the ball's colour after the sparks; gives the score of the sweep.
    int sweepColour(int row, int col, int type, SkillType kind, bool laying);
    engine::Routine doubleColourBall(int row, int col, bool laying);
    engine::Routine doubleEffect(int row, int col);
};

}  // namespace board
