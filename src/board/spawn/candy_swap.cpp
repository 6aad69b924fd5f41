// The swap rules: which swap counts as a move, the pairs of specials that combine, and the check of the two moved
// pieces once the swap has played.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "engine/scene/node.h"
#include "engine/ui/collider.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

#include <algorithm>

namespace board {
namespace {

constexpr float praiseLater = 1.8f;

// Joins the two runs around the bonus piece: {p1, p2}, b and {p3} give {p2, p1, b, p3}. With a
// bonus the result has at least one entry, so a size above 1 means that a neighbour was found.
std::vector<CandyObj*> listPlus(std::vector<CandyObj*> first, CandyObj* bonus, const std::vector<CandyObj*>& second) {
    std::reverse(first.begin(), first.end());
    if (bonus) first.push_back(bonus);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool isLine(SkillType s) {
    return s == SkillType::H_SKILL || s == SkillType::V_SKILL;
}

void playNow(std::string_view key) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->playNow(key);
}

void playLater(const std::string& key) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->Delayed_Play(key, praiseLater);
}

bool hundred(const CandyObj& candy) {
    return candy.rowSays(CandyObj::RowAnswer::neverLines);
}

// A run lines up when it has two pieces or more and is not made only of pieces that never line up among themselves.
bool linesUp(const CandyObj& mover, const std::vector<CandyObj*>& run) {
    if (run.size() < 2) return false;
    if (!hundred(mover)) return true;
    return !std::all_of(run.begin(), run.end(), [](const CandyObj* p) { return hundred(*p); });
}

}  // namespace

engine::Node* CandySpawner::CandyTouchChecker(engine::Vec2 screenPixel) const {
    engine::World& world = engine::world();
    engine::Node* hit = engine::pointQuery(world.screenToWorld(world.pixelToScreen(screenPixel)));
    return hit && hit->get<CandyObj>() ? hit : nullptr;
}

bool CandySpawner::DistanceChecker(const CandyObj& a, const CandyObj& b) const {
    // Side neighbours are 1 apart; diagonal ones, about 1.41 apart, are refused.
    return glm::length(a.candy.Position - b.candy.Position) <= 1.0f;
}

bool CandySpawner::CheckSkillHV(const CandyObj& candy) {
    return isLine(candy.candy.skillType);
}

bool CandySpawner::CheckSkillType(const CandyObj& candy, SkillType skillType) {
    return candy.candy.skillType == skillType;
}

void CandySpawner::ClearisQingpingList() {
    for (CandyObj* piece : pieces())
        std::fill(std::begin(piece->isQingpingList), std::end(piece->isQingpingList), false);
}

void CandySpawner::SwapCandyPosition(CandyObj& a, CandyObj& b) {
    // Positions go first, because row() and col() are read afterwards as the new cells: a from (2,
    // 3) and b from (2, 4) end with a written to (2, 4) and b to (2, 3).
    std::swap(a.candy.Position, b.candy.Position);
    CandyObjArray.at(a.row(), a.col()) = &a;
    CandyObjArray.at(b.row(), b.col()) = &b;
}

void CandySpawner::exchange(CandyObj& c1, CandyObj& c2) {
    // Both targets are read before either MoveTo, so the second move does not depend on the first.
    // The grid takes the new order at once, without waiting for the movement.
    const engine::Vec2 at1 = c1.node().position(), at2 = c2.node().position();
    c1.MoveTo(at2);
    c2.MoveTo(at1);
    SwapCandyPosition(c1, c2);
}

// Asks whether `a` would line up in `b`'s cell. Column and row are judged apart: one match in each
// makes no line.
bool CandySpawner::CheckCanRemvoe(const CandyObj& a, const CandyObj& b) const {
    const auto col = a.GetCollumn(b.candy.Position, a.candy.CandyType, nullptr);
    const auto row = a.GetRow(b.candy.Position, a.candy.CandyType, nullptr);
    return linesUp(a, col) || linesUp(a, row);
}

bool CandySpawner::RuleChecker(CandyObj& c1, CandyObj& c2) {
    ClearisQingpingList();
    c1.candy.isSelect = true;
    c2.candy.isSelect = false;
    const int t1 = c1.candy.CandyType, t2 = c2.candy.CandyType;
    // Each run is looked up at the other piece's cell while both still stand in their own, because
    // exchange swaps the positions.
    auto list1 =
        listPlus(c1.GetCollumn(c2.candy.Position, t1, nullptr), &c1, c1.GetRow(c2.candy.Position, t1, nullptr));
    auto list2 =
        listPlus(c2.GetCollumn(c1.candy.Position, t2, nullptr), &c2, c2.GetRow(c1.candy.Position, t2, nullptr));
    // Cleared for every swap and set only by the line test, so a special combination returns true
    // and leaves it false.
    isSwitch = false;
    if (foundation::DataManager::isPlayDebug) {
        exchange(c1, c2);
        return false;
    }
    const bool ball1 = c1.candy.skillType == SkillType::C_SKILL, ball2 = c2.candy.skillType == SkillType::C_SKILL;
    // A ball refuses a partner of type 7 or above: with type 8 both bump back. Two balls pass
    // whatever their types. This must come before SkillSwitch, which would exchange them.
    if ((ball1 || ball2) && ((t1 >= 7 && !ball1) || (t2 >= 7 && !ball2))) {
        c1.SetBackAnimation(c2);
        c2.SetBackAnimation(c1);
        return false;
    }
    if (SkillSwitch(c1, c2)) return true;
    if (CheckCanRemvoe(c1, c2) || CheckCanRemvoe(c2, c1)) {
        RemoveControlle::Controlle->isChange = true;
        exchange(c1, c2);
        // The pieces go in as Refs because they may be destroyed during the wait. Of the lists
        // only the sizes are read afterwards, so their raw pointers are never followed.
        startRoutine(
            CandyProcess(std::move(list1), std::move(list2), engine::Ref<CandyObj>(c1), engine::Ref<CandyObj>(c2)));
        isSwitch = true;
        return true;
    }
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->play("switch_sound_2", 300);
    c1.SetBackAnimation(c2);
    c2.SetBackAnimation(c1);
    return false;
}

// A ball combines with whatever RuleChecker lets through; otherwise both pieces must be specials,
// or the pair goes back untouched to the line test.
bool CandySpawner::SkillSwitch(CandyObj& c1, CandyObj& c2) {
    const SkillType s1 = c1.candy.skillType, s2 = c2.candy.skillType;
    const bool ball1 = s1 == SkillType::C_SKILL, ball2 = s2 == SkillType::C_SKILL;
    if (ball1 || ball2) {
        exchange(c1, c2);
        if (ball1 && ball2) {
            CCpos = (c1.node().position() + c2.node().position()) * 0.5f;
            // c2 gives up its own skill, and c1 alone carries the combined one into Destroy.
            c2.candy.skillType = SkillType::NONE;
            c2.candyObjAnim->ColorCCHittedColorCandy(foundation::DataManager::GetPositionByRowCol(c1.row(), c1.col()));
            c1.candy.skillType = SkillType::C_C_SKILL;
            c1.Destroy();
            playNow("skill_c_big");
            playLater("wonderful");
            return true;
        }
        CandyObj& ball = ball1 ? c1 : c2;
        CandyObj& other = ball1 ? c2 : c1;
        const SkillType o = other.candy.skillType;
        // An ordinary partner leaves the kind at C_SKILL. A row or column special of type 3, for
        // example, gives RANDOM_C_H_V_SKILL, and the ball takes over type 3 before its Destroy.
        SkillType kind = SkillType::C_SKILL;
        if (o == SkillType::T_SKILL) kind = SkillType::T_C_SKILL;
        if (o == SkillType::L_SKILL) kind = SkillType::L_C_SKILL;
        if (isLine(o)) kind = SkillType::RANDOM_C_H_V_SKILL;
        ball.candy.skillType = kind;
        ball.candy.CandyType = other.candy.CandyType;
        other.candy.State = CandyState::NONE;
        other.candy.isChangeC = true;
        if (kind != SkillType::C_SKILL) other.candy.isUseSkill = true;
        ball.Destroy();
        if (kind != SkillType::C_SKILL) playLater("colorbomb_idle");
        return true;
    }
    if (s1 == SkillType::NONE || s2 == SkillType::NONE) return false;
    exchange(c1, c2);
    c2.candy.isUseSkill = false;
    c2.Destroy();
    // s1 and s2 were copied at the top, so c2.Destroy cannot change the pair judged below. The
    // test accepts the pair in either order.
    const auto is = [&](auto test1, auto test2) { return (test1(s1) && test2(s2)) || (test1(s2) && test2(s1)); };
    const auto line = [](SkillType s) { return isLine(s); };
    const auto diagonal = [](SkillType s) { return s == SkillType::T_SKILL; };
    const auto area = [](SkillType s) { return s == SkillType::L_SKILL; };
    // Two diagonal or area specials, alike or mixed, make the wide cross. Any other two alike specials make nothing:
    // each pair below is of two different kinds.
    const auto wide = [&](SkillType s) { return diagonal(s) || area(s); };
    // The first matching case wins: H with V gives CROSS_SKILL, T with L gives CROSS_H3_SKILL, H
    // with T gives METER_SKILL, and V with L gives V3_SKILL because neither is H.
    SkillType combined = SkillType::NONE;
    if (line(s1) && line(s2))
        combined = SkillType::CROSS_SKILL;
    else if (wide(s1) && wide(s2))
        combined = SkillType::CROSS_H3_SKILL;
    else if (is(line, diagonal))
        combined = SkillType::METER_SKILL;
    else if (is(line, area))
        combined = s1 == SkillType::H_SKILL || s2 == SkillType::H_SKILL ? SkillType::H3_SKILL : SkillType::V3_SKILL;
    else
        return false;
    c1.candy.skillType = combined;
    c1.Destroy();
    return true;
}

// Once the swap has played, the two moved pieces are checked first, so that a special is made where the player
// moved. The match controller's hold is released whatever became of the pieces, or matching would stop for good.
engine::Routine CandySpawner::CandyProcess(std::vector<CandyObj*> list1, std::vector<CandyObj*> list2,
                                           engine::Ref<CandyObj> c1, engine::Ref<CandyObj> c2) {
    // Either surviving piece can give the time of the swap; 0.17 stands in when both are gone.
    const CandyObj* timer = c1 ? c1.get() : c2.get();
    co_await engine::seconds(timer ? timer->candyObjAnim->GetOneTime() : 0.17f);
    // The controller is looked up after the wait, since it may have gone meanwhile; then there is
    // no hold left to release.
    RemoveControlle* match = RemoveControlle::Controlle.get();
    if (!match) co_return;
    // Set before the checks, so that jelly that the move's own removals take stops the spread after it.
    match->isJelly = true;
    if (c1 && c2) {
        if (list1.size() > 1) match->CheckObj(*c1);
        // c2 is tested again because checking c1 may have removed it.
        if (list2.size() > 1 && c2) match->CheckObj(*c2);
    }
    match->isChange = false;
}

}  // namespace board
