/*
 * Takes a piece from its table row through conversion into a special to its removal from the
 * board. InitCandyObj() rebuilds the record from a key, and after that `candy.State` decides which
 * requests are accepted. Destroy() scores the piece and hits the layers of its cell at once, then
 * either swaps in a successor or leaves the rest to the removal() coroutine. RemoveAnimEnd()
 * starts the last stage, which empties the grid slot and destroys the node. Spawners and
 * controllers are looked up at the point of use, and their step is skipped when they are null.
 */
#include "board/pieces/candy_obj.h"

#include "board/fx/cell_obj.h"
#include "board/fx/effect_spawner.h"
#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/objects/barrier_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <iterator>

namespace board {
namespace {

using foundation::DataManager;

constexpr int conversionScore = 500;
constexpr int finaleConversionScore = 3000;
constexpr int comboBonus = 60;  // added to a matched piece's score for each cascade wave after the first
constexpr int soundGuard = 300;
constexpr float bombStartDelay = 1.0f;
constexpr float bombPoll = 0.2f;
constexpr float doubleBallWait = 3.4f;
constexpr float cellPixels = 76;
constexpr int restOrder = 2;
constexpr int blastStopperType = 54;

// The `now` path passes no soundGuard. With no sound controller the call does nothing.
void sound(std::string_view key, bool now = false) {
    ui::SoundController* player = ui::SoundController::Sound.get();
    if (!player) return;
    if (now)
        player->playNow(key);
    else
        player->play(key, soundGuard);
}

// Type 3 gives 'A' + 2, which is "C". Types outside 1 to 6, such as the colour ball's 100, fall
// back to "A" so that no stray character ends up in a picture name.
std::string letterOf(int candyType) {
    if (candyType < 1 || candyType > 6) return "A";
    return std::string(1, char('A' + candyType - 1));
}

}  // namespace

// Must run before InitCandyObj(), which uses `render` and `candyObjAnim` unchecked. The picture
// sits on a child node, so it can be shifted, scaled and reordered while the piece's own node
// stays on its cell.
void CandyObj::awake() {
    node().setSize({cellPixels, cellPixels});
    engine::Node& sprite = node().addChild("render");
    sprite.setSize({80, 80});
    sprite.setOrder(restOrder);
    sprite.add<engine::Image>();
    render = &sprite;
    candyObjAnim = &sprite.add<CandyObjAnim>();
    candyObjAnim->candyObjScript = this;
    node().add<engine::Collider>();
}

// The slot is cleared only while it still holds this piece, because another one, such as the
// successor made in Destroy(), may already stand there.
void CandyObj::onDestroy() {
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return;
    if (spawner->CandyObjArray.inside(row(), col()) && spawner->CandyObjArray.at(row(), col()) == this)
        spawner->CandyObjArray.at(row(), col()) = nullptr;
}

// The row is looked up again only when the key has changed (a colour ball, a report under another key).
const foundation::TableRow& CandyObj::objRow() const {
    if (!row_ || rowKey_ != candy.Key) {
        row_ = &DataManager::Instance().dDataGameObj.at(candy.Key);
        rowKey_ = candy.Key;
        // These answers were read from the previous key's row. Without the reset, a piece that has
        // become "G" would go on answering with its old flags.
        std::fill(std::begin(answers_), std::end(answers_), 0);
    }
    return *row_;
}

bool CandyObj::rowSays(RowAnswer answer) const {
    // Fetch the row before looking at `answers_`, since objRow() is what wipes answers belonging
    // to an older key.
    const foundation::TableRow& row = objRow();
    signed char& known = answers_[int(answer)];
    if (known == 0) {
        bool yes = false;
        switch (answer) {
            case RowAnswer::remove: yes = row.flag("remove"); break;
            case RowAnswer::canMoveDown: yes = row.flag("iscanmovedown"); break;
            case RowAnswer::neverLines: yes = row.text("specialtype") == "100"; break;
        }
        // Stored only after a successful read: if the row throws, the entry stays 0 and the next
        // call reads again.
        known = yes ? 1 : -1;
    }
    return known > 0;
}

// The flag is kept next to the component so that colliderOn() needs no lookup; it changes even
// when the node has no collider.
void CandyObj::setColliderOn(bool on) {
    collider_ = on;
    if (auto* collider = node().get<engine::Collider>()) collider->setEnabled(on);
}

void CandyObj::setPicture(const std::string& picture) {
    auto& image = render->require<engine::Image>();
    image.setEnabled(!picture.empty());
    if (!picture.empty()) image.setPicture(picture);
}

// The special decides first, then the colour, then the key. With colour 2, H_SKILL gives
// "board/candies/B_h" and no special gives "board/candies/B". The small cross, the small plus and
// the ball ignore the colour.
std::string CandyObj::pictureOf(SkillType skill, int candyType, const std::string& key) {
    const std::string base = "board/candies/";
    switch (skill) {
        case SkillType::H_SKILL: return base + letterOf(candyType) + "_h";
        case SkillType::V_SKILL: return base + letterOf(candyType) + "_v";
        case SkillType::L_SKILL: return base + letterOf(candyType) + "_area";
        case SkillType::T_SKILL: return base + letterOf(candyType) + "_x";
        case SkillType::X_5_SKILL: return base + "smallCross";
        case SkillType::C_5_SKILL:
        case SkillType::F_SKILL: return base + "smallPlus";
        case SkillType::C_SKILL: return base + "G";
        default: break;
    }
    if (candyType >= 1 && candyType <= 6) return base + letterOf(candyType);
    if (candyType == 100) return base + "G";
    // The board's other objects are drawn by key, but for the blast stopper.
    if (candyType == blastStopperType) return "board/pieces/resist";
    return "board/pieces/" + key;
}

// Creation.

void CandyObj::InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType, const std::string& _index) {
    // The whole record is replaced first, so no mark of an earlier state survives. The key has to
    // be set before objRow() is called below, because the row is found by it.
    candy = Candy{};
    candy.Key = key;
    candy.Position = {row, col};
    candy.State = CandyState::NONE;
    candy.isUseSkill = candy.PlayMoveEndAnim = candy.isCanTouchMove = true;
    HideTips();
    HideCellTips();
    render->setOrder(restOrder);
    node().setPosition(DataManager::GetPositionByRowCol(row, col));
    // This local hides the member of the same name. It is taken before the key can turn into "G",
    // so the shape and special type read further down still come from the row of the key passed
    // in.
    const foundation::TableRow& row_ = objRow();
    candy.CandyType = row_.integer("type");
    // Only these five placed kinds are carried over; any other id leaves the piece without a
    // special.
    const CreateSkillType placed = GetCreateSkillTypeForID(iCreateSkillType);
    SkillType skill = SkillType::NONE;
    if (placed == CreateSkillType::H_SKILL) skill = SkillType::H_SKILL;
    if (placed == CreateSkillType::V_SKILL) skill = SkillType::V_SKILL;
    if (placed == CreateSkillType::L_SKILL) skill = SkillType::L_SKILL;
    if (placed == CreateSkillType::T_SKILL) skill = SkillType::T_SKILL;
    if (placed == CreateSkillType::C_SKILL) skill = SkillType::C_SKILL;
    candy.nowSkillType = candy.skillType = skill;
    candyObjAnim->Reset();
    if (skill == SkillType::C_SKILL) {
        candy.CandyType = 100;
        candy.Key = "G";
    }
    setLook(skill);
    render->setScale(1);
    setColliderOn(true);
    // Types 29 to 34 become colours 1 to 6, so 30 becomes 2. This follows setLook() on purpose of
    // order: with no special, type 30 is drawn by its key, whereas 2 would be drawn as a plain
    // candy.
    if (candy.CandyType >= 29 && candy.CandyType <= 34) candy.CandyType -= 28;
    shape = row_.integer("shape");
    // GetImgPostion() reads `shape`, so the shape has to be stored first.
    render->setPosition(GetImgPostion());
    // Has to come after setLook(), which would switch the image on again.
    if (_index != "0") setPicture("");
    // Works from the row's type, not from the record, so it overrides the adjustments above. A row
    // type of 48 gives colour 2, and ChangeToSkill() relies on such pieces having a colour from 1
    // to 6.
    if (row_.text("specialtype") == "300") candy.CandyType = row_.integer("type") - 46;
    if (shape != 1) candyObjAnim->isUse = false;
    // std::stoi throws when the text does not start with a number.
    index = std::stoi(_index.empty() ? "0" : _index);
    std::fill(std::begin(isQingping), std::end(isQingping), false);
    std::fill(std::begin(isQingpingList), std::end(isQingpingList), false);
}

void CandyObj::setLook(SkillType skill) {
    // The ring is a child of the sprite and would stay on screen under the new picture, so it goes
    // first.
    if (colourRing_) {
        colourRing_->destroy();
        colourRing_ = nullptr;
    }
    setPicture(pictureOf(skill, candy.CandyType, candy.Key));
    if (skill == SkillType::C_SKILL)
        if (EffectSpawner* fx = EffectSpawner::spawn.get()) {
            fx->PlayCCRound(*render, row(), col());
            // The ring is taken to be the sprite's last child once the effect has been played.
            // Anything added to the sprite after it would be remembered, and later destroyed, in
            // its place.
            colourRing_ = render->childCount() ? &render->childAt(render->childCount() - 1) : nullptr;
        }
}

// The offset is counted in cells: with a cell size of 80, shape 2 gives (40, 0) and shape 4 gives
// (40, -40).
engine::Vec2 CandyObj::GetImgPostion() const {
    const float s = DataManager::CandySzie;
    if (shape == 2) return {s * 0.5f, 0};
    if (shape == 4) return {s * 0.5f, -s * 0.5f};
    return {0, 0};
}

// Conversion into a special.

void CandyObj::ChangeToSkill(SkillType skillType, bool isCheckNearbyRemove, bool isOver, bool isAddtarget) {
    // Such a piece takes the letter of its colour, so colour 3 becomes "C". This precedes the copy
    // into `oldKey`, so the goals are told the letter and not the object key.
    if (objRow().text("specialtype") == "300" && candy.CandyType >= 1 && candy.CandyType <= 6)
        candy.Key = letterOf(candy.CandyType);
    layFloor();
    const std::string oldKey = candy.Key;
    if (EffectSpawner* fx = EffectSpawner::spawn.get())
        fx->CreateScoreBubble(row(), col(), isOver ? finaleConversionScore : conversionScore, candy.CandyType);
    if (isCheckNearbyRemove) {
        // The pass is stamped before the cell's layers take the hit, in the same order as in
        // Destroy().
        removalPass = covers::passNumber();
        if (RemoveControlle* match = RemoveControlle::Controlle.get()) match->CheckCandyGroundRemove(*this);
        checkNearbyRemove();
    }
    CheckRemoveTop();
    becomeSpecial(skillType, isOver);
    if (skillType != SkillType::NONE && isAddtarget) reportConversion(oldKey, isCheckNearbyRemove);
    if (skillType == SkillType::F_SKILL) startRoutine(delayedBomb());
    candy.State = CandyState::NONE;
    if (isFly) startRoutine(clearFlyLater());
}

// Unlike ChangeToSkill(), this lays no floor and hits neither the cover nor the cell's layers. The
// unnamed flag is ignored, and a conversion into a special is always reported.
void CandyObj::ChangeToSkill_daoju(SkillType skillType, bool /*isCheckNearbyRemove*/, bool isOver) {
    const std::string oldKey = candy.Key;
    if (EffectSpawner* fx = EffectSpawner::spawn.get())
        fx->CreateScoreBubble(row(), col(), isOver ? finaleConversionScore : conversionScore, candy.CandyType);
    becomeSpecial(skillType, isOver);
    if (skillType != SkillType::NONE) reportConversion(oldKey, true);
}

// The sound, the flash and the look of a piece that becomes a special; the specials that no table keys stand as
// "G", and a colour ball has no colour until it takes one.
void CandyObj::becomeSpecial(SkillType skillType, bool isOver) {
    if (skillType == SkillType::C_SKILL)
        sound("candy_compose_c", true);
    else if (skillType == SkillType::L_SKILL)
        sound("wcc", true);
    else
        sound(isOver ? "candy_count" : "striped_created");
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) fx->PlayCompose(*this, row(), col());
    if (skillType == SkillType::X_5_SKILL || skillType == SkillType::C_5_SKILL) candy.Key = "G";
    if (skillType == SkillType::C_SKILL) {
        candy.CandyType = 100;
        candy.Key = "G";
    }
    // A kind outside this list, such as C_C_SKILL, changes the record but keeps the present
    // picture. The key and type are settled above because setLook() reads both.
    const bool newLook = skillType == SkillType::F_SKILL || skillType == SkillType::H_SKILL ||
                         skillType == SkillType::V_SKILL || skillType == SkillType::L_SKILL ||
                         skillType == SkillType::T_SKILL || skillType == SkillType::X_5_SKILL ||
                         skillType == SkillType::C_5_SKILL || skillType == SkillType::C_SKILL;
    if (newLook) setLook(skillType);
    candy.skillType = skillType;
}

// A piece that now stands as "G" counts for the goals under the key it had; another counts under its own only when
// asked.
void CandyObj::reportConversion(const std::string& oldKey, bool reportOwnKey) {
    if (candy.Key == "G") {
        // The report hands over the piece itself, so the old key is put back for the length of the
        // call. Leaving between the two assignments would strand a "G" piece under its former key.
        candy.Key = oldKey;
        report("");
        candy.Key = "G";
    } else if (reportOwnKey) {
        report("");
    }
}

engine::Routine CandyObj::clearFlyLater() {
    co_await engine::seconds(0.1f);
    isFly = false;
}

void CandyObj::report(const std::string& key) {
    if (GameLogic* logic = GameLogic::action.get()) logic->removeObj(ObjType::CANDY, *this, 0, key);
}

// Removal.

void CandyObj::Destroy() {
    if (!node().activeInHierarchy()) return;
    // A repeated request does not start a second removal; it only zeroes the factor of the wait in
    // removal().
    if (candy.State == CandyState::REMOVING || candy.State == CandyState::REMOVEEND) {
        candy.RemoveIndex = 0;
        return;
    }
    HideCellTips();
    HideTips();
    if (session::PassLevel* level = session::PassLevel::action.get()) level->ResetNowbCheckTipTime();
    // Set before the cell's layers are hit, so that a request arriving during those calls stops at
    // the check above.
    candy.State = CandyState::REMOVING;
    candy.isCanTouchMove = true;
    removalPass = covers::passNumber();
    playRemoveSound();
    scoreRemoval();
    checkNearbyRemove();
    // NONE at this point means that the hit on the cell put the state back, so the piece stays and
    // its index returns to the default of 1.
    if (candy.State == CandyState::NONE) {
        candy.RemoveIndex = 1;
        return;
    }
    if (const std::string& next = objRow().text("nextlevel"); !next.empty()) {
        candy.islaying = false;
        report("");
        candyObjAnim->PlayRemove();
        // The cell and the successor's key are copied because DespawnCandy() destroys this piece's
        // node. The slot is emptied before the successor is created in it.
        const int r = row(), c = col();
        const std::string successor = next;
        RemoveFromList(r, c);
        DespawnCandy();
        if (CandySpawner* spawner = CandySpawner::spawn.get()) spawner->createCandyByRowAndCol(r, c, successor);
        return;
    }
    layFloor();
    startRoutine(removal());
}

// A piece marked by a match or a blast on laid floor lays floor on its own cell, once.
void CandyObj::layFloor() {
    if (!candy.islaying) return;
    GribSpawner* cells = GribSpawner::spawn.get();
    // `islaying` is not cleared here, so the occupied barrier cell is what prevents a second
    // floor.
    if (!cells || !cells->BarrierArray.inside(row(), col()) || cells->BarrierArray.at(row(), col())) return;
    cells->NewBarrier(row(), col(), "PDB");
    sound("obstacle_floor");
}

void CandyObj::playRemoveSound() {
    const std::string& key = objRow().text("sound");
    if (key.empty()) return;
    ui::SoundController* player = ui::SoundController::Sound.get();
    if (!player) return;
    if (key == "cake_1") {
        player->Delayed_Play(key, 0.3f);
        return;
    }
    // Pieces taken by a blast stay silent unless isSkillRemoveC is set. "cake_1" is handled
    // earlier, so it sounds in either case.
    if (candy.isSkillRemove && !candy.isSkillRemoveC) return;
    player->play(key, soundGuard);
}

void CandyObj::scoreRemoval() {
    if (candy.isSkillRemove || !candy.isPostMergeCandy) return;
    const int wave = CalcScore::_iCombo;
    // Wave 3 with an imergeScore of 60 gives 60 + 60 * 2 = 180; wave 1 adds nothing.
    const int score = wave >= 2 ? candy.imergeScore + comboBonus * (wave - 1) : candy.imergeScore;
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) fx->CreateScoreBubble(row(), col(), score, candy.CandyType);
}

engine::Routine CandyObj::removal() {
    candy.State = CandyState::REMOVING;
    // The index staggers pieces that go together: with a delayTime of 0.1, index 3 waits 0.3
    // seconds and index 0 does not wait.
    co_await engine::seconds(candyObjAnim->delayTime * candy.RemoveIndex);
    HideCellTips();
    candy.RemoveIndex = 1;
    if (candy.skillType == SkillType::C_C_SKILL) {
        if (SkillController* skills = SkillController::Controlle.get()) skills->CCEffect(row(), col());
        co_await engine::seconds(doubleBallWait);
    }
    report("");
    // The ground check belongs to matches, so pieces removed by a blast skip it.
    if (!candy.isSkillRemove)
        if (RemoveControlle* match = RemoveControlle::Controlle.get()) match->CheckCandyGroundRemove(*this);
    CheckRemoveTop();
    // When RemoveSkill() returns true, a colour-ball routine owns the piece, and playing the
    // removal here would take it away too early.
    if (!RemoveSkill()) candyObjAnim->PlayRemove();
    candyObjAnim->Reset();
}

// The layers of the piece's own cell take the hit: its cover, which may keep the piece, then the barrier under it
// (the cell view itself ignores it).
void CandyObj::checkNearbyRemove() {
    // A cover that keeps the piece also shields what lies beneath. Otherwise the lower layers are
    // hit only if the row's "effectsub" flag is set.
    if (coverTakesHit()) return;
    GribSpawner* grid = GribSpawner::spawn.get();
    if (!grid || !objRow().flag("effectsub")) return;
    if (CellObj* cell = grid->cellAt(row(), col())) cell->CheckRemove();
    if (BarrierObj* barrier = grid->BarrierArray.get(row(), col(), nullptr)) barrier->CheckRemove();
}

void CandyObj::RemoveAnimEnd() {
    if (candy.State == CandyState::REMOVEEND) return;
    startRoutine(despawnSoon());
}

engine::Routine CandyObj::despawnSoon() {
    engine::tween(node()).scale(0.0f, 0.01f);
    // The wait outlasts the 0.01 second shrink, so the piece is already invisible when it leaves
    // the grid.
    co_await engine::seconds(0.1f);
    // Drops routines still waiting on this piece, such as hideTipsLater(), before its node goes.
    // The steps that follow contain no further wait.
    stopAllRoutines();
    RemoveFromList(row(), col());
    DespawnCandy();
}

void CandyObj::RemoveFromList(int x, int y) {
    if (CandySpawner* spawner = CandySpawner::spawn.get())
        if (spawner->CandyObjArray.inside(x, y) && spawner->CandyObjArray.at(x, y) == this)
            spawner->CandyObjArray.at(x, y) = nullptr;
    // Runs even when the slot belongs to another piece, so a departing piece can no longer be
    // touched.
    setColliderOn(false);
}

void CandyObj::DespawnCandy() {
    // From here on Destroy() and RemoveAnimEnd() both turn further requests away.
    candy.State = CandyState::REMOVEEND;
    candy.skillType = SkillType::NONE;
    candy.isCheck = candy.isProtect = false;
    index = 0;
    candyObjAnim->PlayStatic();
    render->setScale(1);
    node().destroy();
}

// The delayed bomb waits for a board at rest, then goes.
engine::Routine CandyObj::delayedBomb() {
    // WAITREMOVE is not among the busy states below, so the bomb does not wait for itself, nor two
    // bombs for each other.
    candy.State = CandyState::WAITREMOVE;
    candy.isCanTouchMove = false;
    candyObjAnim->FourShake();
    co_await engine::seconds(bombStartDelay);
    for (;;) {
        // Repeated on each poll, so touch is switched off again if something else turned it on
        // meanwhile.
        if (GameLogic* logic = GameLogic::action.get()) logic->isTouch = false;
        bool busy = false;
        if (CandySpawner* spawner = CandySpawner::spawn.get())
            for (CandyObj* piece : spawner->pieces()) {
                const CandyState s = piece->candy.State;
                busy = busy || s == CandyState::MOVE || s == CandyState::MOVING || s == CandyState::REMOVE ||
                       s == CandyState::REMOVING || s == CandyState::WAIT;
            }
        if (!busy) {
            candy.State = CandyState::NONE;
            Destroy();
            co_return;
        }
        // The board is looked at after 1.0, 1.2, 1.4 seconds and so on, so one that settles at 1.5
        // is noticed at about 1.6.
        co_await engine::seconds(bombPoll);
    }
}

// Marks.

void CandyObj::ShowTips(float DesTime) {
    if (!Tips) Tips = &engine::world().instantiate("Board/Tips", &node());
    Tips->setActive(true);
    // Cancels the earlier timer so that it cannot cut the new showing short: 3 seconds asked again
    // after 2 hides the mark at 5, not at 3. A DesTime of 0 starts no timer, and the mark stays
    // until it is hidden by a call.
    if (tipsHide_) stopRoutine(tipsHide_);
    tipsHide_ = DesTime != 0 ? startRoutine(hideTipsLater(DesTime)) : 0;
}

engine::Routine CandyObj::hideTipsLater(float seconds) {
    co_await engine::seconds(seconds);
    HideTips();
}

void CandyObj::NowHideTips() {
    HideTips();
    if (session::PassLevel* level = session::PassLevel::action.get()) level->iNowbCheckTipTime = 0;
}

void CandyObj::HideTips() {
    if (Tips) Tips->setActive(false);
}

void CandyObj::ShowCellTips() {
    if (!CellTips) CellTips = &engine::world().instantiate("Board/CellTips", &node());
    CellTips->setActive(true);
    render->setOrder(restOrder);
}

// Also returns the sprite to its resting order, which undoes a raise by ChangeCandySwitchHigh()
// even when no mark was ever made.
void CandyObj::HideCellTips() {
    if (CellTips) CellTips->setActive(false);
    render->setOrder(restOrder);
}

void CandyObj::ChangeCandySwitchHigh(bool bHigh, int order) {
    // `order` counts only when raising; lowering goes back to restOrder whatever is passed.
    render->setOrder(bHigh ? order : restOrder);
}

}  // namespace board
