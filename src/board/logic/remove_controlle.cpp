/*
 * Finds groups of equal pieces and removes them or turns one into a special piece. A pass runs in
 * fixed stages over the grid: mark, carry out the marks, call shouji on what remains, then close
 * the covers' pass. The stages talk to each other through the candy's own fields: State tells
 * Remove what to do, isCheck keeps a gathered piece from starting another group, and isProtect
 * shields the piece that becomes special. CheckRemove clears isCheck before the pass and isProtect
 * after it. A swap sets the board apart through isChange, which stops the ordinary pass at the
 * next piece.
 */
#include "board/logic/remove_controlle.h"

#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

#include <algorithm>

namespace board {
namespace {

constexpr int lineScore = 60;

bool busy(const CandyObj& piece) {
    const CandyState s = piece.candy.State;
    return s == CandyState::MOVE || s == CandyState::MOVING || s == CandyState::REMOVING || s == CandyState::WAIT ||
           s == CandyState::WAITREMOVE || piece.candyObjAnim->IsHighShaking || piece.candyObjAnim->IsFouronShaking;
}

bool hundred(const CandyObj& piece) {
    return piece.rowSays(CandyObj::RowAnswer::neverLines);
}

// An empty run gives true as well, which does no harm to callers that merely clear the run.
bool allHundred(const std::vector<CandyObj*>& run) {
    return std::all_of(run.begin(), run.end(), [](const CandyObj* p) { return hundred(*p); });
}

// Tells whether a run reaches the given cell, and so on which side of a piece the run lies.
bool holds(const std::vector<CandyObj*>& run, const CandySpawner& spawner, int row, int col) {
    const CandyObj* piece = spawner.at(row, col);
    return piece && RemoveControlle::FindObjByList(run, piece);
}

// The cascade step follows the removal sound: each wave that removed something raises it.
void playRemove(bool removed) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) {
        player->playRemove(removed);
    } else if (removed) {
        // Without a sound player the step is still raised here, because the combo is taken from
        // it. The cap comes before the increment, so the step settles at maxSoundLevel + 1.
        if (ui::SoundController::iSonudLv > ui::SoundController::maxSoundLevel)
            ui::SoundController::iSonudLv = ui::SoundController::maxSoundLevel;
        ++ui::SoundController::iSonudLv;
        ++ui::SoundController::iCombonTime;
    }
    if (removed) CalcScore::_iCombo = ui::SoundController::iSonudLv;
}

/// Calls `visit` with each neighbour of the candy's colour, below, above, left and right, as `GetCandyGround` lists
/// them; the match pass asks it of every piece on every tick, so it gathers nothing.
template <typename Visit>
void eachSameNeighbour(const RemoveControlle& match, const CandyObj& candy, Visit visit) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    const GribSpawner* board = GribSpawner::spawn.get();
    if (!spawner || !board) return;  // no neighbour passes the neighbour test then
    const int r = candy.row(), c = candy.col();
    const int cells[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& cell : cells) {
        // On the live grid the neighbour test asks only for a cell with a piece; a deal's trial grid asks more.
        const bool passes = spawner->b_CandyObjArray ? match.CheckCandyNull(cell[0], cell[1], false)
                                                     : board->cellAt(cell[0], cell[1]) != nullptr;
        if (!passes) continue;
        CandyObj* piece = spawner->at(cell[0], cell[1]);
        if (piece && piece->candy.CandyType == candy.candy.CandyType) visit(*piece);
    }
}

}  // namespace

void RemoveControlle::awake() {
    Controlle = engine::Ref<RemoveControlle>(*this);
}

void RemoveControlle::onDestroy() {
    if (Controlle.get() == this) Controlle = nullptr;
}

bool RemoveControlle::FindObjByList(const std::vector<CandyObj*>& list, const CandyObj* candy) {
    return std::find(list.begin(), list.end(), candy) != list.end();
}

// True means that a piece is there, despite the name. With isCandy set, types 7 to 98 are turned
// away: type 13 passes only when isCandy is false, while 6 and 99 pass either way. During a deal
// the answer comes from the keys of the trial grid, otherwise from the live pieces.
bool RemoveControlle::CheckCandyNull(int row, int col, bool isCandy) const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    GribSpawner* cells = GribSpawner::spawn.get();
    if (!spawner || !cells || !cells->cellAt(row, col)) return false;
    if (spawner->b_CandyObjArray) {
        const std::string& key = spawner->_CandyObjArray.get(row, col);
        if (key.empty()) return false;
        const int type = foundation::DataManager::Instance().dDataGameObj.at(key).integer("type");
        return type < 7 || type > 98 || !isCandy;
    }
    const CandyObj* piece = spawner->at(row, col);
    if (!piece) return false;
    if (!isCandy) return true;
    return piece->candy.CandyType < 7 || piece->candy.CandyType >= 99;
}

// The per-tick pass.

void RemoveControlle::CheckRemove() {
    CandySpawner* spawner = CandySpawner::spawn.get();
    GameLogic* logic = GameLogic::action.get();
    if (!spawner || spawner->CandyObjArray.empty() || !logic) return;
    // isTouch is set to true again further down even when a piece is busy; idle keeps the finding,
    // so that no stalemate check starts while something moves.
    bool idle = true;
    spawner->forEachPiece([&](CandyObj& piece) {
        if (!busy(piece)) return;
        logic->isTouch = false;
        idle = false;
        piece.HideTips();
    });
    // A flea in the air holds the board still until it lands.
    if (covers::anyJumpingOrLanding()) {
        logic->isTouch = false;
        return;
    }
    // Marks from the last tick would keep these pieces from starting a group, so they are cleared
    // before the pass.
    spawner->forEachPiece([](CandyObj& piece) { piece.candy.isCheck = false; });
    logic->isTouch = true;
    if (!isChange) Check();
    // A three-line blast holds the board still while it gathers; no reshuffle may start under it.
    if (logic->isTouch && idle && !isChange && logic->mGameState == GameState::NONE) CheckStalemateGoIEnumerator(true);
    // Chains are looked at while isProtect still stands; the protection of this tick is lifted
    // only after them.
    checkChainLocks();
    if (CandySpawner* still = CandySpawner::spawn.get())
        still->forEachPiece([](CandyObj& piece) { piece.candy.isProtect = false; });
}

// Checks a single piece out of turn. State and isCheck are reset first, since the marking refuses
// a piece that is not at rest or has been gathered already. Removal then runs over the whole
// board, even while isChange is set.
void RemoveControlle::CheckObj(CandyObj& candy) {
    if (foundation::DataManager::isPlayDebug) return;
    candy.candy.State = CandyState::NONE;
    candy.candy.isCheck = false;
    CheckCreateSkillAndRemove(candy);
    removeAll(false);
    covers::endPass();
}

// Every loop reads the grid as it stands, so that a piece made or moved earlier in the pass is seen.
template <typename Visit>
static void eachCell(Visit visit) {
    for (int c = 0;; ++c) {
        CandySpawner* spawner = CandySpawner::spawn.get();
        if (!spawner || c >= spawner->CandyObjArray.width()) return;
        for (int r = 0; r < spawner->CandyObjArray.height(); ++r) {
            // Looked up again for each cell, because a visit can run code that takes the spawner
            // away; the walk then ends.
            CandySpawner* live = CandySpawner::spawn.get();
            if (!live) return;
            if (CandyObj* piece = live->at(r, c)) visit(*piece);
        }
    }
}

// The passes stop at a swap that starts under them; the swap's own check runs while the swap holds the board.
bool RemoveControlle::removeAll(bool heldBySwap) {
    // With heldBySwap true a swap that starts midway stops further removals; false is for the
    // swap's own check, which has to work while isChange is set.
    bool removed = false;
    eachCell([&](CandyObj& piece) {
        // Remove must stand on the left of the or: the other way round, the first removal would
        // short-circuit the rest and leave their marks undone.
        if (!heldBySwap || !isChange) removed = Remove(piece) || removed;
    });
    return removed;
}

void RemoveControlle::Check() {
    if (isChange) return;
    removalPass();
}

void RemoveControlle::landingCheck() {
    if (isChange) return;
    removalPass();
}

void RemoveControlle::removalPass() {
    // Marking is finished for the whole board before anything goes; a piece removed in between
    // would be missing from the lines of later seeds.
    eachCell([this](CandyObj& piece) {
        if (!isChange) CheckCreateSkillAndRemove(piece);
    });
    const bool removed = removeAll(true);
    eachCell([this](CandyObj& piece) {
        if (!isChange) piece.shouji();
    });
    playRemove(removed);
    covers::endPass();
}

// Groups.

std::vector<CandyObj*> RemoveControlle::GetCandyGround(const CandyObj& candy) const {
    std::vector<CandyObj*> found;
    eachSameNeighbour(*this, candy, [&found](CandyObj& piece) { found.push_back(&piece); });
    return found;
}

// True for a piece with its own colour on both sides along the axis. In a line over rows 2, 3 and
// 4 only row 3 passes, so a line of three yields its score once.
bool RemoveControlle::CheckScoreCandyGround(const CandyObj& candy, bool vertical) const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    const int r = candy.row(), c = candy.col();
    const int dr = vertical ? 1 : 0, dc = vertical ? 0 : 1;
    const auto same = [&](int row, int col) {
        if (!CheckCandyNull(row, col, false)) return false;
        const CandyObj* piece = spawner->at(row, col);
        return piece && piece->candy.CandyType == candy.candy.CandyType;
    };
    return same(r - dr, c - dc) && same(r + dr, c + dc);
}

// Rates the special piece that this candy would become. One piece in its runs that is not at rest,
// is changing colour or never forms lines is enough for NONE.
SkillType RemoveControlle::checkSearchSkill(const CandyObj& candy) const {
    const auto row = candy.GetRow(candy.candy.Position, candy.candy.CandyType, nullptr);
    const auto col = candy.GetCollumn(candy.candy.Position, candy.candy.CandyType, nullptr);
    const auto unsettled = [](const std::vector<CandyObj*>& run) {
        return std::any_of(run.begin(), run.end(),
                           [](const CandyObj* p) { return p->candy.State != CandyState::NONE || p->candy.isChangeC; });
    };
    if (unsettled(row) || unsettled(col)) return SkillType::NONE;
    const auto anyHundred = [](const std::vector<CandyObj*>& run) {
        return std::any_of(run.begin(), run.end(), [](const CandyObj* p) { return hundred(*p); });
    };
    if (hundred(candy) || anyHundred(row) || anyHundred(col)) return SkillType::NONE;
    CandySpawner& spawner = *CandySpawner::spawn;
    const int r = candy.row(), c = candy.col();
    // The runs leave out the candy itself, hence the + 1. Five in a row give a row of 4 and so
    // C_SKILL; a corner with two pieces on each arm gives 2 + 2 + 1 = 5 and goes on to the shape
    // test.
    if (row.size() + col.size() + 1 >= 5) {
        if (row.size() > 3 || col.size() > 3) return SkillType::C_SKILL;
        if (row.size() >= 2 && col.size() >= 2) {
            const bool above = holds(col, spawner, r + 1, c), below = holds(col, spawner, r - 1, c);
            const bool left = holds(row, spawner, r, c - 1), right = holds(row, spawner, r, c + 1);
            // A run that passes through the candy makes a T. If both runs merely start here, for
            // example one going up and one to the right, above and below differ and the shape is
            // an L.
            if (above && below) return SkillType::T_SKILL;
            if (left && right) return SkillType::T_SKILL;
            if (above != below) return SkillType::L_SKILL;
        }
    }
    // Reached by lines of four, where the run holds the three others: a row gives V_SKILL and a
    // column H_SKILL. Larger shapes have to be tested first, as their runs can pass this test too.
    if (row.size() > 2) return SkillType::V_SKILL;
    if (col.size() > 2) return SkillType::H_SKILL;
    return SkillType::NONE;
}

void RemoveControlle::CheckCreateSkillAndRemove(CandyObj& seed) {
    // These tests limit who may start a group. A protected or already gathered piece can still be
    // drawn into the group of another seed.
    if (!seed.rowSays(CandyObj::RowAnswer::remove) || seed.candy.State != CandyState::NONE || seed.candy.isCheck ||
        seed.candy.isProtect || covers::freezes(seed.row(), seed.col()))
        return;
    // Most pieces have no resting neighbour of their colour: their group is themselves alone.
    bool alone = true;
    eachSameNeighbour(*this, seed, [&](const CandyObj& next) {
        alone = alone && (&next == &seed || next.candy.State != CandyState::NONE);
    });
    if (alone) return;
    // The group's store is kept between seeds; a pass started inside this one finds it taken and makes its own.
    std::vector<CandyObj*> group = std::move(groupStore_);
    // The assignment drops whatever the last seed left in the store but keeps its memory.
    group.assign(1, &seed);
    // The group grows while it is walked, so it goes by index; each piece found is asked for its
    // own neighbours until no new one turns up.
    for (std::size_t i = 0; i < group.size(); ++i)
        eachSameNeighbour(*this, *group[i], [&group](CandyObj& next) {
            if (!FindObjByList(group, &next) && next.candy.State == CandyState::NONE &&
                !covers::freezes(next.row(), next.col())) {
                group.push_back(&next);
                // Members need not start a group of their own later in this pass, as they would
                // gather the same pieces again.
                next.candy.isCheck = true;
            }
        });
    if (group.size() >= 3) markGroup(group);
    groupStore_ = std::move(group);
}

// Decides the fate of a gathered group: at most one member becomes a special piece, those on a
// line are marked for removal, and the others stay. Nothing is touched unless all members are at
// rest.
void RemoveControlle::markGroup(std::vector<CandyObj*>& group) {
    for (const CandyObj* member : group)
        if (member->candy.State != CandyState::NONE) return;
    // Every rating and every mark below needs a member with two of its colour along its row or column; a group
    // that bends without a line (an L of three) is asked again on every pass and leaves everything as it was.
    if (std::none_of(group.begin(), group.end(), [](const CandyObj* m) { return m->continuesInLine(); })) return;
    CandyObj* best = nullptr;
    SkillType bestRating = SkillType::NONE;
    for (CandyObj* member : group) {
        const SkillType rating = checkSearchSkill(*member);
        // The numeric order of SkillType ranks the shapes. The comparison is strict, so on a tie
        // the member gathered first, nearest the seed, is kept.
        if (int(rating) > int(bestRating)) {
            best = member;
            bestRating = rating;
        }
    }
    if (best) best->candy.isProtect = true;
    // Only moving and colour-changing pieces count here, unlike in checkSearchSkill. Members that
    // the loop below has already set to REMOVE must go on supporting the lines of the members
    // after them.
    const auto unsettled = [](const std::vector<CandyObj*>& run) {
        return std::any_of(run.begin(), run.end(), [](const CandyObj* p) {
            return p->candy.State == CandyState::MOVE || p->candy.State == CandyState::MOVING || p->candy.isChangeC;
        });
    };
    for (CandyObj* m : group) {
        auto col = m->GetCollumn(m->candy.Position, m->candy.CandyType, nullptr);
        auto row = m->GetRow(m->candy.Position, m->candy.CandyType, nullptr);
        if (m != best) {
            if (unsettled(col)) col.clear();
            if (unsettled(row)) row.clear();
        }
        if (m->candy.isChangeC) col.clear(), row.clear();
        // A piece that never forms lines goes only with a run that has at least one ordinary piece
        // in it.
        if (hundred(*m)) {
            if (allHundred(col)) col.clear();
            if (allHundred(row)) row.clear();
        }
        // Belonging to the group is not enough. With a line at (2, 1), (2, 2), (2, 3) and a fourth
        // piece at (3, 1), that piece has one other in its column and none in its row, so it
        // stays.
        if (col.size() < 2 && row.size() < 2) continue;
        m->candy.islaying = laysFloor(*group.front(), col, row);
        m->candy.RemoveIndex = 0;
        if (m == best || m->candy.State == CandyState::REMOVING) continue;
        m->candy.State = CandyState::REMOVE;
        if (m->candy.skillType != SkillType::NONE) continue;
        // A size of exactly 2 means a line of three, and the column is preferred when both fit.
        // Longer lines get no line score here.
        const bool vertical = col.size() == 2, horizontal = !vertical && row.size() == 2;
        if ((vertical || horizontal) && CheckScoreCandyGround(*m, vertical)) {
            m->candy.isPostMergeCandy = true;
            m->candy.imergeScore = lineScore;
        }
    }
    if (!best) return;
    // The old skill is taken off while skillType still names it; only then is the new one written.
    // Remove finds the CHANGE state later and makes the special piece.
    if (best->candy.skillType != SkillType::NONE) best->RemoveSkill();
    best->candy.isProtect = true;
    best->candy.skillType = bestRating;
    best->candy.State = CandyState::CHANGE;
}

// A line lays floor when the seed, or a piece of one of its runs, is a plain piece on laid floor.
bool RemoveControlle::laysFloor(const CandyObj& seed, const std::vector<CandyObj*>& col,
                                const std::vector<CandyObj*>& row) const {
    const SkillController* skills = SkillController::Controlle.get();
    if (!skills) return false;
    const auto on = [skills](const CandyObj* p) { return skills->isCanLaying1(p->row(), p->col()); };
    // The seed counts for every line of its group, even one it does not lie on, whereas the runs
    // count only with two or more pieces.
    if (on(&seed)) return true;
    if (col.size() > 1 && std::any_of(col.begin(), col.end(), on)) return true;
    return row.size() > 1 && std::any_of(row.begin(), row.end(), on);
}

// Removal.

bool RemoveControlle::Remove(CandyObj& candy) {
    if (candy.candy.State == CandyState::CHANGE) {
        // The piece lives on as a special one, and GameLogic::removeObj ignores pieces with isFly
        // set; without this reset its later removal could go uncounted.
        candy.isFly = false;
        if (candy.candy.skillType == SkillType::C_SKILL)
            foundation::DataManager::Instance().SetChallenge(foundation::challenge::colourBallMade, 1);
        candy.ChangeToSkill(candy.candy.skillType, true, false, true);
        return true;
    }
    if (candy.candy.State == CandyState::REMOVE) {
        candy.Destroy();
        return true;
    }
    return false;
}

// A removal next to an object that reacts to it: colour-keyed objects go only for their own colour.
void RemoveControlle::CheckCandyGroundRemove(CandyObj& candy) {
    if (!candy.objRow().flag("effectround")) return;
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return;
    const int r = candy.row(), c = candy.col();
    const int cells[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    // The neighbours are collected before any is struck, so that a reaction of one cannot change
    // which others are found.
    std::vector<CandyObj*> neighbours;
    for (const auto& cell : cells)
        if (CheckCandyNull(cell[0], cell[1], false))
            if (CandyObj* piece = spawner->at(cell[0], cell[1])) neighbours.push_back(piece);
    const int removedType = candy.objRow().integer("type");
    for (CandyObj* n : neighbours) {
        if (!n->objRow().flag("removebyeffect") || n->candy.isProtect || n->candy.State != CandyState::NONE) continue;
        // A neighbour that machineReaction has dealt with is finished and must not be destroyed as
        // well.
        if (machineReaction(*n, candy)) continue;
        const int type = n->objRow().integer("type");
        if (type >= 13 && type <= 18) {
            // Types 13 to 18 stand for colours 1 to 6, and each answers to two removed types: 13
            // goes when a 1 or a 47 is removed beside it, 18 for a 6 or a 52.
            const int colour = type - 12;
            if (removedType == colour || removedType == colour + 46) n->Destroy();
            continue;
        }
        n->Destroy();
    }
    // The covers around are struck even when no neighbouring piece reacted.
    hitCoversAround(r, c, candy.removalPass);
}

}  // namespace board
