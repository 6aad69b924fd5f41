/*
 * Turns a fired special into hits on the pieces around it. A typical blast settles its colour,
 * gathers its victims in a vector while setting their delay or floor mark, and only then calls
 * Destroy on them, so that one removal cannot alter which pieces the same pass selects. Straight
 * and diagonal blasts share collectArm and lineVictims; square and neighbour blasts share
 * areaVictims. CheckRemove is the common gate before a piece is taken. The three-line and colour
 * ball blasts run as routines that wait for their effects, and they hold objects through Ref
 * across those waits because the board goes on changing.
 */
#include "board/skill/skill_controller.h"

#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/objects/barrier_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

#include <algorithm>

namespace board {
namespace {

using foundation::DataManager;

constexpr float threeLineScale = 1.5f;
// The colour ball: its charge, then the flights of its sparks (longer for the outer rings), then the sweep.
constexpr float colourChargeSeconds = 1.6f;
constexpr float flightSeconds = 0.5f;
// A flight lasts 0.5 s plus 0.08 s for each ring, so a target three rings away is reached after
// 0.74 s.
constexpr float flightSecondsPerRing = 0.08f;
constexpr float sparkStartScale = 0.5f;
constexpr float sparkLingerSeconds = 1.0f;
constexpr float sweepWaitSeconds = 1.2f;
// Even from a corner cell, nine rings cover a board of ten rows by ten columns; on a larger board
// the far pieces would stay out of reach.
constexpr int colourReach = 9;  // rings 0 to 9 around the ball
// Two colour balls: the board goes ring by ring, each ring three delay units after the last.
constexpr int doubleRingDelayUnits = 3;
constexpr float doubleEffectDelay = 1.0f;
constexpr float doubleEndWait = 0.1f;
// A ball that took a line special turns its targets into column specials five times in nine.
constexpr int columnDrawBelow = 6;
constexpr int lineSoundGuardMs = 300;
constexpr int plainColourLimit = 7;  // colours are 1 to 6

int boardHeight() {
    return LevelManager::Instance().GribVisibleSize.height;
}
int boardWidth() {
    return LevelManager::Instance().GribVisibleSize.width;
}
// The visible size bounds the blasts: row counts against the height and col against the width,
// both from 0.
bool onBoard(int row, int col) {
    return row >= 0 && col >= 0 && row < boardHeight() && col < boardWidth();
}

// Gives null for a cell off the board as well as for an absent spawner, which lets the selecting
// loops run past the edges without bounds checks of their own.
CandyObj* pieceAt(int row, int col) {
    if (!onBoard(row, col)) return nullptr;
    CandySpawner* spawner = CandySpawner::spawn.get();
    return spawner ? spawner->at(row, col) : nullptr;
}

/// The colour letter that a line blast leaves on its victims (read by the candy machine).
std::string colourLetter(int colour) {
    // Colours 2 to 6 give B to F; 1 and whatever lies outside the range, such as an unresolved -1,
    // fall back to A, so the index never leaves the array.
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F"};
    return colour >= 2 && colour <= 6 ? letters[colour - 1] : "A";
}

/// A piece that ends the arm of a blast after it is hit.
bool blocksBlast(const CandyObj& candy) {
    // A piece whose table row lacks the column does not block, hence the null test before the
    // comparison.
    const std::string* kind = candy.objRow().find("specialtype");
    return kind && *kind == "400";
}

void playGuarded(std::string_view key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->play(key, lineSoundGuardMs);
}

void impulse(int row, int col, const std::string& name) {
    if (EffectSpawner* effects = EffectSpawner::spawn.get()) effects->playImpulse(row, col, name);
}

void scoreBubble(int row, int col, int total, int colour) {
    if (EffectSpawner* effects = EffectSpawner::spawn.get()) effects->CreateScoreBubble(row, col, total, colour);
}

/// A colour ball taken by a blast fires later in the blast's colour.
void takeColour(CandyObj& candy, int colour) {
    // The range test keeps an unresolved -1, or a colour of 7 and above, from being written into
    // the ball; it then keeps the colour it had.
    if (candy.candy.skillType == SkillType::C_SKILL && colour >= 1 && colour < plainColourLimit)
        candy.candy.CandyType = colour;
}

void setGameState(GameState state) {
    if (GameLogic* logic = GameLogic::action.get()) logic->mGameState = state;
}

engine::Animator* animatorBelow(engine::Node& node, std::string_view child) {
    engine::Node* holder = node.child(child);
    return holder ? holder->get<engine::Animator>() : nullptr;
}

void destroyLater(engine::Node& node, float seconds) {
    // The callback holds a Ref and not the reference it was given, since the node may be destroyed
    // by something else during the wait.
    engine::tween(node).wait(seconds).onComplete([node = engine::Ref<engine::Node>(node)] {
        if (engine::Node* alive = node.get()) alive->destroy();
    });
}

}  // namespace

void SkillController::awake() {
    Controlle = this;
}

void SkillController::onDestroy() {
    // Only the published controller withdraws itself. If another one has already taken over in
    // awake, it stays reachable.
    if (Controlle.get() == this) Controlle.reset();
}

// Selection.

bool SkillController::CheckRemove(int x, int y) const {
    // A true result also proves that the cell is on the board and holds a piece. Callers rely on
    // this and dereference pieceAt(x, y) right after the check without testing it again.
    const CandyObj* candy = pieceAt(x, y);
    if (!candy || candy->candy.isProtect) return false;
    // These states refuse a piece that is already changing, waiting or on its way out, so
    // overlapping blasts do not take it twice. A state not listed here passes, which is why some
    // callers test for NONE as well.
    switch (candy->candy.State) {
        case CandyState::CHANGE:
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::REMOVEEND:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE: return false;
        default: break;
    }
    // The last word belongs to the piece's table row: a kind without this flag is passed by
    // blasts.
    return candy->objRow().flag("removebyskill");
}

bool SkillController::isCanLaying(int x, int y) const {
    const CandyObj* candy = pieceAt(x, y);
    // Floor can start or spread only from a piece of a plain colour, below 7, on a cell whose
    // covers let supply through.
    return candy && candy->candy.CandyType < plainColourLimit && covers::letsSupply(x, y);
}

bool SkillController::isCanLaying1(int x, int y) const {
    const CandyObj* candy = pieceAt(x, y);
    const GribSpawner* cells = GribSpawner::spawn.get();
    // The piece condition is the same as in isCanLaying, but here the cell must already hold a
    // floor object with the key PDB; a cell without one gives false.
    const BarrierObj* floor = cells ? cells->BarrierArray.get(x, y, nullptr) : nullptr;
    return candy && candy->candy.CandyType < plainColourLimit && floor && floor->barrier.Key == "PDB";
}

int SkillController::resolveColour(int row, int col, int colour) const {
    // Here -1 means "use the colour of the piece in the centre". If that cell is empty the result
    // stays -1, which takeColour ignores and colourLetter turns into A.
    if (colour != -1) return colour;
    const CandyObj* centre = pieceAt(row, col);
    return centre ? centre->candy.CandyType : colour;
}

engine::Node& SkillController::effectParent() {
    if (CandyParent) return *CandyParent;
    if (CandySpawner* spawner = CandySpawner::spawn.get(); spawner && spawner->CandyParent)
        return *spawner->CandyParent;
    return node();
}

// The returned reference is good only until the next wait. A routine that needs the effect
// afterwards must keep a Ref to it, as growStriped and doubleEffect do.
engine::Node& SkillController::placeEffect(const char* templateName, int row, int col) {
    engine::Node& effect = engine::world().instantiate(templateName, &effectParent());
    effect.setPosition(DataManager::GetPositionByRowCol(row, col));
    return effect;
}

// Line blasts.

// An arm of a laying blast carries the floor mark from victim to victim while each victim's cell can take floor.
void SkillController::collectArm(std::vector<CandyObj*>& victims, int row, int col, int dRow, int dCol, bool diagonal,
                                 bool laying) {
    int counter = 0;
    // There is no upper bound on the step: the arm ends at the edge of the board or at a blocking
    // piece. A refused cell does not stop it.
    for (int step = 1;; ++step) {
        const int r = row + dRow * step, c = col + dCol * step;
        if (!onBoard(r, c)) return;
        if (!CheckRemove(r, c)) {
            passOver(r, c);
            continue;
        }
        CandyObj& candy = *pieceAt(r, c);
        // A diagonal arm leaves out pieces in a state other than NONE, and here even passOver is
        // not called for them.
        if (diagonal && candy.candy.State != CandyState::NONE) continue;
        // A straight arm numbers the pieces it takes, a diagonal one uses the distance. If the
        // first cell is passed and the second is taken, the second gets 1 on a straight arm but 2
        // on a diagonal.
        candy.candy.RemoveIndex = float(diagonal ? step : ++counter);
        if (laying) {
            candy.candy.islaying = true;
            // The test comes after the mark, so the first victim is marked in any case and its own
            // cell decides about the next. Once a cell cannot take floor, the rest of this arm is
            // hit without the mark; the other arms have their own copy of the flag.
            laying = isCanLaying(r, c);
        }
        victims.push_back(&candy);
        // The blocking piece is already in the list at this point: it takes the hit itself and
        // shields what lies behind it.
        if (blocksBlast(candy)) return;
    }
}

void SkillController::lineVictims(std::vector<CandyObj*>& victims, int row, int col, int colour, bool showscore,
                                  bool diagonal) {
    const std::string letter = colourLetter(colour);
    int total = 0;
    for (CandyObj* candy : victims) {
        // Tested again at the moment of the hit, because the Destroy calls for earlier victims run
        // between the selection and this point. A skipped piece gets its delay back to 0 and adds
        // no score.
        if (candy->candy.isProtect || (diagonal && candy->candy.State != CandyState::NONE)) {
            candy->candy.RemoveIndex = 0;
            continue;
        }
        // Straight blasts accept pieces in other states that CheckRemove let through and reset
        // them before the hit; diagonal ones have just skipped such pieces.
        if (!diagonal) candy->candy.State = CandyState::NONE;
        takeColour(*candy, colour);
        candy->candy.isSkillRemove = true;
        // The letter has to be set before Destroy, so that it is in place when the removal begins.
        candy->removeBySkillKey = letter;
        candy->Destroy();
        total += CalcScore::Instance().iSkillKillCandy;
    }
    if (showscore) scoreBubble(row, col, total, colour);
}

void SkillController::line(int row, int col, int colour, bool horizontal, bool isPlayEffect, bool showscore,
                           bool laying) {
    // Three-line blasts centred on an edge ask for a line outside the board. It ends here, before
    // a sound or an effect is started.
    if (!onBoard(row, col)) return;
    playGuarded("line_blast");
    if (isPlayEffect) impulse(row, col, horizontal ? "h" : "v");
    // The colour is read before the centre piece is destroyed below; afterwards the cell might no
    // longer give it.
    colour = resolveColour(row, col, colour);
    if (CandyObj* centre = pieceAt(row, col); centre && laying) centre->candy.islaying = true;
    // The three-line blasts start lines on cells that may hold plain pieces; a special here is already going.
    if (CandyObj* centre = pieceAt(row, col); centre && centre->candy.skillType == SkillType::NONE) centre->Destroy();
    // Both arms are collected before anything in them is hit, and each starts its delays at 1, so
    // the blast runs outwards evenly on both sides.
    std::vector<CandyObj*> victims;
    if (horizontal) {
        collectArm(victims, row, col, 0, -1, false, laying);
        collectArm(victims, row, col, 0, 1, false, laying);
    } else {
        collectArm(victims, row, col, -1, 0, false, laying);
        collectArm(victims, row, col, 1, 0, false, laying);
    }
    lineVictims(victims, row, col, colour, showscore, false);
}

void SkillController::PDestroyRow(int x, int _y, int _candyType, bool isPlayEffect, bool islaying, bool showscore) {
    line(x, _y, _candyType, true, isPlayEffect, showscore, islaying);
}

void SkillController::PDestroyCollumn(int _x, int y, int _candyType, bool isPlayEffect, bool islaying, bool showscore) {
    line(_x, y, _candyType, false, isPlayEffect, showscore, islaying);
}

void SkillController::PDestroyT(int m_row, int m_col, int _candyType, bool islaying, bool showscore) {
    // Unlike a straight line, the diagonal blast leaves its centre piece alone and touches only
    // the four arms.
    impulse(m_row, m_col, "x");
    const int colour = resolveColour(m_row, m_col, _candyType);
    std::vector<CandyObj*> victims;
    collectArm(victims, m_row, m_col, -1, -1, true, islaying);
    collectArm(victims, m_row, m_col, -1, 1, true, islaying);
    collectArm(victims, m_row, m_col, 1, -1, true, islaying);
    collectArm(victims, m_row, m_col, 1, 1, true, islaying);
    lineVictims(victims, m_row, m_col, colour, showscore, true);
}

// Area blasts.

void SkillController::areaVictims(std::vector<CandyObj*>& victims, int row, int col, int colour, bool showBubble) {
    int total = 0;
    for (CandyObj* candy : victims) {
        // The colour is handed over before the state test, so a colour ball that is skipped below
        // still takes the colour of the blast.
        takeColour(*candy, colour);
        if (candy->candy.isProtect || candy->candy.State != CandyState::NONE) {
            candy->candy.RemoveIndex = 0;
            continue;
        }
        candy->candy.isSkillRemove = true;
        candy->Destroy();
        total += CalcScore::Instance().iSkillKillCandy;
    }
    if (showBubble) scoreBubble(row, col, total, colour);
}

// The order is part of the contract: PDestroyL depends on getting the pieces of one row next to
// each other. With a reach of 0 the result is empty, since the centre is left out.
std::vector<CandyObj*> SkillController::square(int row, int col, int reach) const {
    std::vector<CandyObj*> found;
    for (int r = row - reach; r <= row + reach; ++r)
        for (int c = col - reach; c <= col + reach; ++c)
            if ((r != row || c != col) && CheckRemove(r, c)) found.push_back(pieceAt(r, c));
    return found;
}

void SkillController::PDestroyL(int m_row, int m_col, int _candyType, bool islaying) {
    impulse(m_row, m_col, "aoe");
    const int colour = resolveColour(m_row, m_col, _candyType);
    for (int r = m_row - 1; r <= m_row + 1; ++r)
        for (int c = m_col - 1; c <= m_col + 1; ++c)
            if ((r != m_row || c != m_col) && !CheckRemove(r, c)) passOver(r, c);
    std::vector<CandyObj*> inner = square(m_row, m_col, 1);
    // Each row of the square carries the floor mark along, as an arm does.
    if (islaying) {
        // No row on the board is -1, so the first piece always opens a new row and sets the mark.
        // In a row of three, if the first cell cannot take floor, the second and third go
        // unmarked, and the next row starts afresh.
        int markedRow = -1;
        bool mark = false;
        for (CandyObj* candy : inner) {
            if (candy->row() != markedRow) markedRow = candy->row(), mark = true;
            if (!mark) continue;
            candy->candy.islaying = true;
            mark = isCanLaying(candy->row(), candy->col());
        }
    }
    // Pieces in the outer band of the 5 by 5 square, 16 at most, only go to the bomb animation.
    // The blast itself hits the inner eight.
    std::vector<CandyObj*> ring;
    for (CandyObj* candy : square(m_row, m_col, 2))
        if (std::find(inner.begin(), inner.end(), candy) == inner.end()) ring.push_back(candy);
    if (CandyObj* centre = pieceAt(m_row, m_col); centre && centre->candyObjAnim)
        centre->candyObjAnim->PlayBomb1(DataManager::GetPositionByRowCol(m_row, m_col), ring);
    areaVictims(inner, m_row, m_col, colour, true);
}

std::vector<CandyObj*> SkillController::neighbours(int row, int col, bool diagonal) {
    // From the row below upwards, left to right.
    static constexpr int diagonalSteps[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    static constexpr int straightSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    const auto& steps = diagonal ? diagonalSteps : straightSteps;
    std::vector<CandyObj*> found;
    for (const auto& step : steps) {
        const int r = row + step[0], c = col + step[1];
        if (!CheckRemove(r, c)) continue;
        CandyObj& candy = *pieceAt(r, c);
        // Only the straight variant filters by state here; for the diagonal one areaVictims does
        // it later, and the piece has used up a number by then.
        if (!diagonal && candy.candy.State != CandyState::NONE) continue;
        // Numbers run over the pieces found and not over the steps, so the delays are 1, 2, 3 and
        // 4 without gaps where a neighbour is refused.
        candy.candy.RemoveIndex = float(found.size() + 1);
        found.push_back(&candy);
    }
    return found;
}

// Each victim is judged by its own cell, without the carrying from piece to piece that an arm
// does.
void SkillController::markLaying(const std::vector<CandyObj*>& victims, bool laying) const {
    if (!laying) return;
    for (CandyObj* candy : victims)
        if (isCanLaying(candy->row(), candy->col())) candy->candy.islaying = true;
}

void SkillController::PDestroySmallX(int m_row, int m_col, int _candyType, bool islaying) {
    const int colour = resolveColour(m_row, m_col, _candyType);
    std::vector<CandyObj*> victims = neighbours(m_row, m_col, true);
    markLaying(victims, islaying);
    areaVictims(victims, m_row, m_col, colour, true);
}

void SkillController::PDestroyCL(int _x, int _y, int _candyType, bool islaying) {
    const int colour = resolveColour(_x, _y, _candyType);
    std::vector<CandyObj*> victims = neighbours(_x, _y, false);
    markLaying(victims, islaying);
    areaVictims(victims, _x, _y, colour, false);
}

// Three lines.

void SkillController::PDestroy3H(int m_row, int m_col, int _candyType, bool mislaying) {
    // The colour is settled before the routine starts, because the centre piece may be gone once
    // the growing effect has ended.
    startRoutine(threeLines(m_row, m_col, resolveColour(m_row, m_col, _candyType), mislaying, true, false));
}

void SkillController::PDestroy3V(int m_row, int m_col, int _candyType, bool mislaying) {
    startRoutine(threeLines(m_row, m_col, resolveColour(m_row, m_col, _candyType), mislaying, false, true));
}

void SkillController::PDestroy3HV(int m_row, int m_col, int _candyType, bool islaying) {
    startRoutine(threeLines(m_row, m_col, resolveColour(m_row, m_col, _candyType), islaying, true, true));
}

engine::Routine SkillController::growStriped(int row, int col, int colour, bool horizontal) {
    engine::Node& effect = placeEffect(Candy2xTemplate, row, col);
    if (auto* image = effect.get<engine::Image>())
        image->setPicture(
            CandyObj::pictureOf(horizontal ? SkillType::H_SKILL : SkillType::V_SKILL, colour, colourLetter(colour)));
    effect.setScale(0);
    engine::tween(effect).scale(threeLineScale, threeLineGrowSeconds).ease(engine::Ease::outSine);
    // The effect may be destroyed while it grows, so the reference is not used after the wait. The
    // wait equals the length of the tween, so the picture goes as soon as it reaches full size.
    engine::Ref<engine::Node> grown(effect);
    co_await engine::seconds(threeLineGrowSeconds);
    if (engine::Node* alive = grown.get()) alive->destroy();
}

engine::Routine SkillController::threeLines(int row, int col, int colour, bool laying, bool rows, bool columns) {
    // The game state holds at WAITREMOVE until the last growing effect has ended. With both
    // directions the rows go after 0.6 s and the columns after 1.2 s, and only the second part
    // releases the state.
    setGameState(GameState::WAITREMOVE);
    if (rows) {
        co_await growStriped(row, col, colour, true);
        impulse(row, col, "b_h");
        if (!columns) setGameState(GameState::NONE);
        // The single lines play no effect of their own, as the impulse above stands for all three.
        for (int r = row - 1; r <= row + 1; ++r) PDestroyRow(r, col, colour, false, laying, r == row - 1);
    }
    if (columns) {
        co_await growStriped(row, col, colour, false);
        impulse(row, col, "b_v");
        setGameState(GameState::NONE);
        for (int c = col - 1; c <= col + 1; ++c) PDestroyCollumn(row, c, colour, false, laying, c == col - 1);
    }
}

// The colour ball.

void SkillController::PDestroyC(int row, int col, int type, SkillType skillType, bool islaying) {
    foundation::DataManager::Instance().SetChallenge(foundation::challenge::colourBallFired, 1);
    startRoutine(colourBall(row, col, type, skillType, islaying));
}

engine::Routine SkillController::colourBall(int row, int col, int type, SkillType skillType, bool laying) {
    // Held through a Ref since nearly three seconds pass before it is used again: 1.6 s of charge
    // and 1.2 s until the sweep.
    engine::Ref<CandyObj> ball(pieceAt(row, col));
    engine::Node& charge = placeEffect(Candy2cTemplate, row, col);
    if (ball && ball->candyObjAnim) ball->candyObjAnim->Color(charge);
    if (engine::Animator* animator = animatorBelow(charge, "Candy2C")) animator->trigger("Play");
    co_await engine::seconds(colourChargeSeconds);

    for (int ring = 0; ring <= colourReach; ++ring) sendSparks(row, col, ring, type, skillType);
    co_await engine::seconds(sweepWaitSeconds);

    const int total = sweepColour(row, col, type, skillType, laying);
    scoreBubble(row, col, total, type);

    // The ball goes last, and only if it is still the piece in its cell; one that moved or was
    // replaced meanwhile is left alone. Its special is cleared before Destroy so that it does not
    // fire a second time.
    if (CandyObj* self = ball.get(); self && pieceAt(row, col) == self) {
        self->candy.skillType = SkillType::NONE;
        self->candy.isSkillRemove = true;
        self->candy.State = CandyState::NONE;
        self->Destroy();
    }
}

void SkillController::sendSparks(int row, int col, int ring, int type, SkillType kind) {
    const float seconds = flightSeconds + flightSecondsPerRing * float(ring);
    // This walks the full square and not just its rim. Ring 0 is the ball's own cell and sends
    // nothing.
    for (int r = row - ring; r <= row + ring; ++r)
        for (int c = col - ring; c <= col + ring; ++c) {
            if ((r == row && c == col) || !CheckRemove(r, c)) continue;
            CandyObj& target = *pieceAt(r, c);
            if (target.candy.CandyType != type || target.candy.isSelectC) continue;
            // Marked at launch, because the larger rings cover the same cells again. Without the
            // mark a piece beside the ball would get another spark from each later ring.
            target.candy.isSelectC = true;
            engine::Node& spark = placeEffect(caiqiu_flyball, row, col);
            if (auto* animator = spark.getInChildren<engine::Animator>()) animator->trigger("fly");
            spark.setScale(sparkStartScale);
            engine::tween(spark)
                .scale(1, seconds)
                .ease(engine::Ease::inSine)
                .move(DataManager::GetPositionByRowCol(r, c), seconds)
                .ease(engine::Ease::inSine)
                .onComplete([self = engine::Ref<SkillController>(this), spark = engine::Ref<engine::Node>(spark), r, c,
                             type, kind] {
                    if (self && spark) self->sparkArrived(*spark, r, c, type, kind);
                });
        }
}

void SkillController::sparkArrived(engine::Node& spark, int row, int col, int type, SkillType kind) {
    if (auto* animator = spark.getInChildren<engine::Animator>()) animator->trigger("remove");
    // Scheduled before the target is checked, so a spark whose target has gone is cleaned up too.
    destroyLater(spark, sparkLingerSeconds);

    // A piece that left, changed colour or was taken by another blast meanwhile is not touched.
    CandyObj* target = pieceAt(row, col);
    if (!target || target->candy.CandyType != type || !CheckRemove(row, col)) return;
    // A piece under a cover that a removal beside it would hit stays as it is.
    if (target->candy.skillType == SkillType::NONE && !coverStopsConversion(row, col)) {
        switch (kind) {
            case SkillType::RANDOM_C_H_V_SKILL: {
                // The draw gives 1 to 9: 1 to 5 make a column special, 6 to 9 a row special.
                const bool column = engine::random().range(1, 10) < columnDrawBelow;
                target->ChangeToSkill(column ? SkillType::V_SKILL : SkillType::H_SKILL, false, false, true);
                break;
            }
            case SkillType::T_C_SKILL: target->ChangeToSkill(SkillType::T_SKILL, false, false, true); break;
            case SkillType::L_C_SKILL: target->ChangeToSkill(SkillType::L_SKILL, false, false, true); break;
            default: break;
        }
    }
    // Set for every piece the spark reaches, converted or not. The sweep reads it to let the piece
    // go as itself and not as a plain skill removal.
    target->candy.isChangToSkillByC = true;
    target->candy.isSelectC = true;
    target->candy.RemoveIndex = 1;
    if (target->candyObjAnim && target->candyObjAnim->isUse) target->candyObjAnim->RemoveByC();
}

int SkillController::sweepColour(int row, int col, int type, SkillType kind, bool laying) {
    // From the top row down and from the right, as the sweep is seen to travel.
    std::vector<CandyObj*> taken;
    // Higher rows lie further up, so counting down starts at the top. The order also fixes the
    // index each piece has in the list, and with it the delay of the specials.
    for (int r = row + colourReach; r >= row - colourReach; --r)
        for (int c = col + colourReach; c >= col - colourReach; --c) {
            CandyObj* candy = pieceAt(r, c);
            if (!candy || (r == row && c == col)) continue;
            if (candy->candy.CandyType == type && CheckRemove(r, c)) {
                candy->candy.RemoveIndex = 1;
                taken.push_back(candy);
            } else {
                // Pieces that are not taken lose their selection, so one that changed colour in
                // the meantime can be chosen by a later ball.
                candy->candy.isSelectC = false;
            }
        }
    engine::log::info("colour ball at ({}, {}) takes {} pieces of colour {}", row, col, taken.size(), type);
    markLaying(taken, laying);

    int total = 0;
    // With a ball that took another special, the delays become 0, 2, 4 and so on in list order.
    // For a plain C_SKILL ball they stay at the 1 set during the selection.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        Candy& candy = taken[i]->candy;
        if (candy.isProtect) continue;
        candy.isSelectC = false;
        if (candy.isChangToSkillByC) {
            // Hit by a spark: it goes as itself, firing the special it has or was given.
            candy.isChangToSkillByC = false;
        } else {
            candy.isSkillRemove = true;
            // The extra flag is for plain pieces alone: no special, and a colour from the normal
            // range.
            if (candy.skillType == SkillType::NONE && candy.CandyType < plainColourLimit) candy.isSkillRemoveC = true;
        }
        // The specials the ball made go off one after another.
        if (kind != SkillType::C_SKILL) candy.RemoveIndex = float(2 * i);
        taken[i]->Destroy();
        total += CalcScore::Instance().iSkillKillCandy;
    }
    return total;
}

// Two colour balls.

void SkillController::PDestroyCC(int row, int col, bool islaying) {
    // Two balls at once count as two.
    foundation::DataManager::Instance().SetChallenge(foundation::challenge::colourBallFired, 2);
    startRoutine(doubleColourBall(row, col, islaying));
}

engine::Routine SkillController::doubleColourBall(int row, int col, bool laying) {
    int total = 0;
    for (int ring = 0; ring <= colourReach; ++ring)
        for (CandyObj* candy : square(row, col, ring)) {
            // Ring 0 finds nothing, ring 1 waits 3 units, ring 2 waits 6 and ring 9 waits 27.
            candy->candy.RemoveIndex = float(doubleRingDelayUnits * ring);
            if (laying && isCanLaying(candy->row(), candy->col())) candy->candy.islaying = true;
            // Nothing that this clears goes off on its own.
            candy->candy.skillType = SkillType::NONE;
            // This test comes after the special was cleared, so a piece that is protected or busy
            // survives the blast but loses its special.
            if (candy->candy.isProtect || candy->candy.State != CandyState::NONE) continue;
            candy->candy.isSkillRemove = true;
            candy->Destroy();
            total += CalcScore::Instance().iCandyBase;
        }
    const CandyObj* centre = pieceAt(row, col);
    scoreBubble(row, col, total, centre ? centre->candy.CandyType : -1);
    co_await engine::seconds(doubleEndWait);
}

void SkillController::CCEffect(int row, int col) {
    startRoutine(doubleEffect(row, col));
}

engine::Routine SkillController::doubleEffect(int row, int col) {
    engine::Ref<CandyObj> ball(pieceAt(row, col));
    engine::Node& charge = placeEffect(Candy2cTemplate, row, col);
    // At scale 0 the charge stays unseen during the delay, until ColorDouble receives it.
    charge.setScale(0);
    engine::Ref<engine::Node> chargeRef(charge);
    co_await engine::seconds(doubleEffectDelay);
    // Both the charge and the ball can disappear within that second. Without the charge there is
    // nothing to play; without the ball its animator is still triggered.
    engine::Node* alive = chargeRef.get();
    if (!alive) co_return;
    if (CandyObj* piece = ball.get(); piece && piece->candyObjAnim) piece->candyObjAnim->ColorDouble(*alive);
    if (engine::Animator* animator = animatorBelow(*alive, "Candy2C")) animator->trigger("Play_Long");
}

}  // namespace board
