#pragma once
/// The in-level boosters that the player aims at the board: the spoon takes one piece, the dropper every piece of
/// one colour, the brush a row and a column, the shuffle deals the board anew and the cream turns a piece into a
/// random special. A booster button of the level screen opens one (`CreateSkill_spoon` and the others); while it is
/// open the controller reads the pointer every step, marks what the booster would hit, and on release uses it on
/// the piece under the pointer, taking one from the inventory. Publishes itself in `action`.
///
///     if (SkillLevel* boosters = SkillLevel::action.get()) boosters->Createskill_dropper();
///
/// `bskill_spoon_Switch` holds the board's swaps off from opening to the end of the effect; `DataManager::bSkillIng`
/// is set from the use until the effect ends. Every booster clears both when it is done, whatever happens to its
/// target on the way, so that the board never stays locked.
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace board {
class CandyObj;
}

namespace session {

/// The booster kinds, shared with the inventory and the reward tables; the numbers are the inventory's.
enum class Put_SkillType {
    NONE = 0,
    skill_spoon = 1,
    skill_dropper = 2,
    skill_brush = 3,
    skill_xipai = 4,  // the shuffle
    skill_cream = 5,
    play1 = 6,  // the three boosters chosen before a level
    play2 = 7,
    play3 = 8,
};

class SkillLevel final : public engine::Component {
public:
    static inline engine::Ref<SkillLevel> action;

    Put_SkillType put_SkillType = Put_SkillType::NONE;
    bool bskill_spoon = false;                     // a booster is open, aiming
    bool bskill_spoon_Switch = false;              // a booster is open or acting: the board takes no swaps
    bool ClickMouse = false;                       // a valid target is armed
    engine::Ref<board::CandyObj> LastSelectCandy;  // the marked target
    engine::Ref<board::CandyObj> ClickGameObj;     // the armed target
    engine::Ref<engine::Node> Pointer;             // what was under the pointer at the release
    engine::Vec2 oldSkillClick{0, 0};              // where the last dropper was used, in board units
    engine::Ref<engine::Node> _skill_spoon;        // the booster's animation while it plays

    // Templates: the boosters' animations (each an `Animator` with a clip "use" that raises the event "use"), the
    // hit particle, the dropper's drop, the jam splash and the brush's trail.
    std::string skill_spoon = "Boosters/Spoon";
    std::string skill_dropper = "Boosters/Dropper";
    std::string skill_brush = "Boosters/Brush";
    std::string skill_cream = "Boosters/Cream";
    std::string par_skill_spoon = "Boosters/Hit";
    std::string par_skill_dropper = "Boosters/Drop";
    std::string par_jam = "Boosters/Jam";
    std::string Brush_Trailler = "Boosters/BrushTrail";

    static constexpr float spoonRaise = 1.0f;  // how far above its target a booster's animation stands
    static constexpr float toolRaise = 0.8f;
    static constexpr int animationOrder = 40;  // drawn above the pieces and their effects
    static constexpr float particleSeconds = 2.0f;
    static constexpr float brushOffset = 0.76f;  // a brush starts and ends one cell beyond its line
    static constexpr float brushTrailDelay = 0.5f;
    static constexpr float brushSweepDelay = 0.8f;
    static constexpr float brushRemoveStep = 2.5f;
    static constexpr float dropInterval = 0.03f;
    static constexpr float dropperTargetDelay = 0.5f;
    static constexpr float creamIdleDelay = 2.0f;
    /// Longest that any booster's animation may hold the board; past it the effect goes on without the animation.
    static constexpr float animationLimit = 6.0f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void onDestroy() override;
    void update() override;

    // Opening, from the level screen's booster buttons. Each opens its booster unless one is open or none is held;
    // true when it opened.
    bool CreateSkill_spoon();
    bool Createskill_dropper();
    bool Createskill_brush();
    bool Createskill_xipai();
    bool Createskill_cream();
    /// Opens booster `type` (1 to 5), as the buttons above do.
    bool open(Put_SkillType type);
    void OpenSkill();
    /// Closes the open booster without using it; also when the continue offer leaves and from the booster bar.
    void CloseSkill();

    /// Uses the open booster on `piece`; a refused piece keeps the booster open and the inventory whole.
    void KillCandy(board::CandyObj* piece);
    /// One booster of `type` fewer.
    void DelSkillConut(Put_SkillType type);
    /// The dropper's sweep from its target, once the target's pulse has ended.
    void DropperFlyCandy(board::CandyObj& candy);
    /// A jam splash of the piece's colour on it, gone after 2 s.
    void Createpar_jam(board::CandyObj& candy);

    /// Whether the open booster may be aimed at the piece: it moves, it is a colour or a board piece that boosters
    /// take, and no flea or cage holds its cell.
    bool isTarget(const board::CandyObj& piece) const;
    /// The pieces that the dropper takes from `target`: its colour and its colour-changing twin, in board order.
    static std::vector<board::CandyObj*> dropperVictims(const board::CandyObj& target);
    /// The special that the cream makes of a draw from 1 to 99.
    static board::SkillType creamSpecial(int draw);
    /// The word of a booster's button name ("poon" for the spoon), by which a tap on it closes the booster.
    static const char* buttonWord(Put_SkillType type);
    /// How many of booster `type` the player holds.
    static int held(Put_SkillType type);
    /// A piece's kind for the boosters: its table type, with the colours' board forms (47 to 52) as 1 to 6.
    static int kindOf(const board::CandyObj& piece);

private:
    void aim();
    void mark(board::CandyObj& target);
    void hideMarks();
    /// The booster has done: the board takes swaps again.
    void finished();
    engine::Node& makeAnimation(const std::string& templateName, const board::CandyObj& target, float raise);
    engine::Routine closeAfterPress();
    engine::Routine spoon(engine::Ref<board::CandyObj> target, engine::Ref<engine::Node> animation);
    engine::Routine dropper(engine::Ref<board::CandyObj> target, engine::Ref<engine::Node> animation);
    engine::Routine dropperSweep(engine::Ref<board::CandyObj> target);
    engine::Routine brush(engine::Ref<board::CandyObj> target);
    engine::Routine cream(engine::Ref<board::CandyObj> target, engine::Ref<engine::Node> animation);
    /// Sweeps one line of the brush, the column from the top or the row from the left; returns its score.
    int brushLine(int row, int col, bool column, bool laying);
    void shuffle();
    std::vector<engine::Ref<board::CandyObj>> marked_;
    bool closing_ = false;
    int pendingDrops_ = 0;
};

}  // namespace session
