/*
 * Runs a level from its counters to its win or loss. `update` waits for the level data and then
 * calls `setUpCounters` once, which fills `AllTargetBubbles`; from then on `RemoveTarget` credits
 * removals to those counters and `CheckPass` reads their counts. `Win` shows the tip and then
 * starts the finale, while `PlayLoseAn` waits until no icon is in flight before it opens the offer
 * of more moves. `isWinFlag` is shared by all of these paths and is static, so `awake` has to
 * reset it for each level.
 */
#include "session/pass_level.h"

#include "board/logic/drop_controller.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/object_pictures.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/table.h"
#include "hud/game_panel_ui.h"
#include "hud/ready_go_panel.h"
#include "session/bubble.h"
#include "session/candy_ico.h"
#include "ui/base_ui_animation.h"
#include "ui/music_controller.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

#include <algorithm>

namespace session {
namespace {

using board::CandyObj;
using board::CandyState;
using foundation::DataManager;

constexpr float counterY = 0.38f;
constexpr float counterPixels = 100;  // the counters are laid out in world units, on a canvas
constexpr float loseWatchPoll = 0.01f;
constexpr float winTipPoll = 0.1f;

bool winTipOpen() {
    const std::vector<ui::UIPanelType> open = ui::UI::Instance().openTypes();
    return std::find(open.begin(), open.end(), ui::UIPanelType::TipWin) != open.end();
}

// The six coloured chocolates count as one goal: "CHO_LV" becomes "CHO", and other keys pass
// unchanged. Only the removed key goes through here, so a chocolate counter has to carry "CHO"
// itself.
std::string normalised(const std::string& key) {
    static const char* const chocolates[] = {"CHO_ZI", "CHO_LV", "CHO_LAN", "CHO_HUANG", "CHO_HONG", "CHO_CHENG"};
    for (const char* name : chocolates)
        if (key == name) return "CHO";
    return key;
}

}  // namespace

float counterX(int goals, int index) {
    static const float x[5][5] = {{0.2f},
                                  {-0.6f, 0.6f},
                                  {-1.3f, -0.15f, 1.0f},
                                  {-1.215f, -0.215f, 0.785f, 1.785f},
                                  {-2.4f, -1.2f, 0, 1.2f, 2.4f}};
    // Keeps the lookup inside the filled part of the table, since a row holds only as many places
    // as it has goals. For 3 goals, index 1 gives -0.15, which `setUpCounters` turns into -15
    // pixels.
    if (goals < 1 || goals > 5 || index < 0 || index >= goals) return 0;
    return x[goals - 1][index];
}

board::ObjType PassLevel::layerOf(const std::string& key) {
    const auto table = DataManager::Instance().objectTableOf(key);
    // A key found in no table belongs to no layer; `getNewSprite` then gives no picture for it.
    if (!table) return board::ObjType::NONE;
    switch (*table) {
        case foundation::dDataType::dDataGameObj: return board::ObjType::CANDY;
        case foundation::dDataType::dDataGameBarrier: return board::ObjType::BARRIER;
        case foundation::dDataType::dDataIce: return board::ObjType::ICE;
        case foundation::dDataType::dDataGameTop: return board::ObjType::TOP;
    }
    return board::ObjType::NONE;
}

void PassLevel::awake() {
    resetLevelFlags();
    action = engine::Ref<PassLevel>(*this);
    // The callback captures nothing and reads the static flag, so it stays valid after this level
    // object has gone.
    ui::SoundController::levelWon = [] { return isWinFlag; };
    Screen_play = node().parent() ? node().parent() : &node();
    CandyParent = node().child("Candies");
    if (engine::Node* strip = engine::world().find("Canvas/GoalStrip")) CenterBG = strip->find("CenterBG");
}

void PassLevel::onDestroy() {
    // Another level may have published itself by now, and its entry must stay.
    if (action.get() == this) action = nullptr;
}

void PassLevel::resetLevelFlags() {
    isWinFlag = false;
    isLoseFlag = false;
    isLevelStart = false;
    isLevelSwitch = true;
    iMoveCount = 0;
    DataManager::bSkillIng = false;
    DataManager::bRemindSwitch = true;
    DataManager::Instance().bplayGameSkill = false;
    // `loseWatch` goes on waiting while this count is above zero, so a count left from an earlier
    // level would hold back the end of this one.
    if (ui::BaseUIAnimation* flights = ui::BaseUIAnimation::action.get()) flights->flyCount = 0;
    bReadyWinUI = true;
}

// The level goes live when the ready-go banner closes.
void PassLevel::start() {
    isLoseFlag = false;
    isStartGame = false;
    // Arms `update` for one run of `setUpCounters`, which clears the flag again.
    isUpdate = true;
    isWinFlag = false;
    iNowbCheckTipTime = 0;
    startRoutine(idleHint());
    hud::ReadyGoPanel::Open();
    engine::log::info("level {} starts with boosters {}", DataManager::iSelectNowLv,
                      foundation::GameController::GetSkillCount());
}

void PassLevel::update() {
    // Asked on each update because the level data may be ready only after `start`.
    if (isUpdate && board::LevelManager::isNetLoadOver) setUpCounters();
}

void PassLevel::setUpCounters() {
    isUpdate = false;
    board::LevelManager& model = board::LevelManager::Instance();
    iMoveCount = 0;
    AllTarget = model.ObjTarget;
    // On a TIGER level the total is the number of goals; on other levels it comes from the level
    // data. `CheckLoseType` later tests it for exactly 1.
    iAllTarget = _ShowiAllTarget =
        model.levelTpye == board::LevelsType::TIGER ? int(AllTarget.size()) : model.iAllTarget;
    if (model.levelTpye == board::LevelsType::WOLF) setUpWolf();
    // The list holds plain pointers in the order of the goals. That order matters: `creditRemoval`
    // serves the first counter that fits.
    AllTargetBubbles.clear();
    const int goals = int(AllTarget.size());
    for (int i = 0; i < goals; ++i) {
        const board::LevelObject& goal = AllTarget[std::size_t(i)];
        // Without the strip there is nowhere to put a counter, so none is made.
        if (!CenterBG) break;
        engine::Node& made = engine::world().instantiate(TargetNumObj, CenterBG);
        // `counterX` knows places for up to five goals; with more, each counter keeps the position
        // its template gives it.
        if (goals <= 5) made.setPosition(engine::Vec2{counterX(goals, i), counterY} * counterPixels);
        Bubble& counter = made.require<Bubble>();
        counter.SetBubbleStyle(goal.key, layerOf(goal.key));
        counter.SetBubbleNumber(goal.value);
        board::LevelManager::AllTargetNum += goal.value;
        AllTargetBubbles.push_back(&counter);
        if (model.levelTpye == board::LevelsType::TIGER) setUpTigerDish(counter, goal);
    }
    isStartGame = true;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) {
        screen->SetMovesView(board::LevelManager::iNowMove, 0);
        screen->_Start();
    }
}

bool PassLevel::CheckPass() const {
    // On a WOLF level only the wolf's health decides; the counters are not looked at.
    if (board::LevelManager::Instance().levelTpye == board::LevelsType::WOLF) return wolfHp <= 0;
    for (const Bubble* counter : AllTargetBubbles)
        if (counter->value > 0) return false;
    // Also reached when there are no counters, so outside WOLF levels `creditRemoval` does nothing
    // until `setUpCounters` has filled the list.
    return true;
}

bool PassLevel::matches(const std::string& counterKey, const std::string& removedKey) const {
    if (counterKey == removedKey) return true;
    const board::ObjType a = layerOf(counterKey), b = layerOf(removedKey);
    // Any ice object counts for any ice counter, even when the keys differ.
    if (a == board::ObjType::ICE && b == board::ObjType::ICE) return true;
    // Different barrier keys fit in one direction only: a removed "CO1" may count for another
    // barrier's counter when both rows carry the "gather" flag. A removed barrier of another kind
    // needs its own key on the counter.
    if (a == board::ObjType::BARRIER && b == board::ObjType::BARRIER && removedKey == "CO1") {
        const auto& barriers = DataManager::Instance().dDataGameBarrier;
        return barriers.at(counterKey).flag("gather") && barriers.at(removedKey).flag("gather");
    }
    return false;
}

// Crediting a removal: the first open counter that wants it gets a flying icon; the count drops when it lands.
void PassLevel::RemoveTarget(engine::Vec2 position, int row, int col, const std::string& key, CandyObj* piece,
                             float /*delay*/) {
    creditRemoval(position, row, col, key, piece);
    // Runs whether or not a counter took the removal, and with the key as it came in, not the
    // normalised one.
    if (piece && !key.empty()) playGoalObjectEffect(*piece, key);
}

void PassLevel::creditRemoval(engine::Vec2 position, int row, int col, const std::string& key, CandyObj* piece) {
    if (CheckPass()) return;
    // Floor levels ignore the removed key and count the whole board again, so no icon flies for
    // them.
    if (board::LevelManager::Instance().bDIBAN) {
        recountFloor();
        return;
    }
    if (isWinFlag) return;
    const std::string removed = normalised(key);
    for (Bubble* counter : AllTargetBubbles) {
        // Met counters are skipped, so a later one that fits can take over. A count drops only on
        // landing, so removals made while icons are in flight can still go to the same counter and
        // take it below zero.
        if (counter->value <= 0 || !matches(counter->key, removed)) continue;
        // On the other level types a removal that fits ends here, without an icon or a credit.
        if (board::LevelManager::Instance().levelTpye != board::LevelsType::COMMON) return;
        if (piece) piece->PlayMachineAdd();
        // The piece is credited before the picture is checked, so this happens even when no icon
        // can be made.
        creditedFor(piece);
        const std::string picture = getNewSprite(counter->key);
        if (picture.empty() || !CandyParent) return;
        engine::Node& icon = engine::world().instantiate(GCandyIco, CandyParent);
        CandyIco& ico = icon.require<CandyIco>();
        ico.SetSprite(picture, counter->key);
        // A position of exactly (0, 0) means that none was given. The icon then starts at the
        // cell, moved to the middle of the block when the goal is an ice-cream.
        const engine::Vec2 at = position != engine::Vec2{0, 0}
                                    ? position
                                    : DataManager::GetPositionByRowCol(row, col) + CandyIco::GetPos(counter->key);
        icon.setPosition(at);
        ui::BaseUIAnimation::instance().GatherAnimation(icon, at, row, col, counter->key, *counter);
        // One removal serves one counter, even when several would fit.
        return;
    }
}

// A floor-covering level counts the cells still to cover after each removal: every cell, but for those that hold a
// launcher or a door piece, less the laid floor; every counter shows it, and none left wins.
void PassLevel::recountFloor() {
    static const char* const neverCovered[] = {"FSQ", "GDFSQ", "FM", "JNFSQ1", "JNFSQ2", "JNFSQ3"};
    const board::GribSpawner* cells = board::GribSpawner::spawn.get();
    const board::CandySpawner* pieces = board::CandySpawner::spawn.get();
    // Without both grids nothing can be counted, so the counters keep what they show.
    if (!cells || !pieces) return;
    int open = 0;
    for (int r = 0; r < cells->CellObjArray.height(); ++r)
        for (int c = 0; c < cells->CellObjArray.width(); ++c) {
            // Places without a cell are holes in the board and need no floor.
            if (!cells->cellAt(r, c)) continue;
            const CandyObj* piece = pieces->at(r, c);
            const bool counts = !piece || std::none_of(std::begin(neverCovered), std::end(neverCovered),
                                                       [&](const char* key) { return piece->candy.Key == key; });
            // A board of 81 cells with 2 launchers and 30 other cells already laid gives 81 - 2 -
            // 30 = 49 still to cover.
            if (counts) ++open;
            if (const board::BarrierObj* floor = cells->BarrierArray.get(r, c, nullptr);
                floor && floor->barrier.Key == "PDB")
                --open;
        }
    olddibancount = open;
    for (Bubble* counter : AllTargetBubbles) counter->SetBubbleNumber(open);
    // No icon lands on a floor level to report the last step, so the recount starts the win
    // itself.
    if (open == 0 && !isWinFlag) Win();
}

std::string PassLevel::getNewSprite(const std::string& key) {
    const DataManager& data = DataManager::Instance();
    switch (layerOf(key)) {
        case board::ObjType::CANDY:
            return CandyObj::pictureOf(board::SkillType::NONE, data.dDataGameObj.at(key).integer("type"), key);
        case board::ObjType::BARRIER: return board::barrierGoalPicture(data.dDataGameBarrier.at(key).integer("type"));
        case board::ObjType::ICE: return board::icePicture(data.dDataIce.at(key).integer("resType"));
        // Top objects and unknown keys give an empty name, on which `creditRemoval` sends no icon.
        default: return {};
    }
}

void PassLevel::FlyNew(engine::Node& icon, engine::Vec2 /*position*/, int /*row*/, int /*col*/,
                       const std::string& /*key*/, Bubble& counter) {
    // The icon has to move under the counter's parent before the flight starts: the flight reads
    // the icon's and the counter's positions as points in the same space.
    icon.setParent(*counter.node().parent(), true);
    if (CandyIco* ico = icon.get<CandyIco>()) ico->ClearRemoveTweenNew(false, counter.node().position(), counter);
}

void PassLevel::Win() {
    // `winStarted_` is set within this call and `isWinFlag` inside the routine; testing both means
    // that a second call can never start a second finale.
    if (isWinFlag || winStarted_) return;
    winStarted_ = true;
    startRoutine(winRoutine());
}

// The win tip shows first; the finale starts once it has closed.
engine::Routine PassLevel::winRoutine() {
    isWinFlag = true;
    finaleRunning_ = true;
    engine::log::info("level {} won with {} points", board::LevelManager::Instance().iLevelIndex,
                      board::LevelManager::Instance().GetScore());
    ui::UI::Instance().OpenPanel(ui::UIPanelType::TipWin);
    // The tip is first looked for 0.1 seconds after it was opened, and then every 0.1 seconds. The
    // wait ends when the tip is no longer open or when `isPlayTipWinUI` is set, whichever comes
    // first.
    co_await engine::seconds(winTipPoll);
    while (!board::LevelManager::Instance().isPlayTipWinUI && winTipOpen()) co_await engine::seconds(winTipPoll);
    startRoutine(PrepareKillSkill());
}

bool PassLevel::isCanUseSkill(bool isCheckShake) const {
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    // A flea in the air or a cover on a belt keeps the board busy.
    if (!spawner || board::covers::anyJumpingOrCarried()) return false;
    // One busy piece is enough to refuse. Shaking pieces count as busy only when the caller asks
    // for that, but `IsHighShaking` always does.
    return !spawner->anyPiece([isCheckShake](const CandyObj& piece) {
        const CandyState s = piece.candy.State;
        return s == CandyState::REMOVE || s == CandyState::REMOVING || s == CandyState::MOVE ||
               s == CandyState::MOVING || s == CandyState::WAIT || s == CandyState::WAITREMOVE ||
               piece.candyObjAnim->IsHighShaking || !piece.candy.isCanTouchMove ||
               (isCheckShake && piece.candy.isShake);
    });
}

bool PassLevel::isTargetCandy(int candyType) const {
    if (candyType < 1 || candyType > 6) return false;
    // Types 1 to 6 stand for the keys "A" to "F", so 3 looks for "C". Only counters still open
    // count here, while `isTarget` also finds goals already met.
    const std::string key(1, char('A' + candyType - 1));
    for (const Bubble* counter : AllTargetBubbles)
        if (counter->value > 0 && counter->key == key) return true;
    return false;
}

bool PassLevel::isTarget(const std::string& key) const {
    for (const Bubble* counter : AllTargetBubbles)
        if (counter->key == key) return true;
    return false;
}

// Out of moves: once no icon is in flight the level is handed over; a level that those icons win is never lost.
void PassLevel::PlayLoseAn(bool bcontinue) {
    if (board::LevelManager::iNowMove > 0) return;
    // Cleared so that the offer can open again each time the moves run out; `OpenBuySetupUI` lets
    // it through only once in between.
    bOpenBuySetupUI = false;
    startRoutine(loseWatch(bcontinue));
}

engine::Routine PassLevel::loseWatch(bool bcontinue) {
    co_await engine::seconds(loseWatchPoll);
    for (;;) {
        // Checked again on each round, because moves may be added while the last icons are still
        // flying.
        if (board::LevelManager::iNowMove > 0) co_return;
        const ui::BaseUIAnimation* flights = ui::BaseUIAnimation::action.get();
        if (flights && flights->flyCount > 0) {
            // One of the landing icons has won the level, so there is nothing left to lose.
            if (isWinFlag) co_return;
            co_await engine::seconds(loseWatchPoll);
            continue;
        }
        // With `bcontinue` set the watch still waits for the icons, but ends without the offer.
        if (!bcontinue) OpenBuySetupUI();
        co_return;
    }
}

void PassLevel::OpenBuySetupUI() {
    if (board::LevelManager::iNowMove > 0) {
        bOpenBuySetupUI = false;
        return;
    }
    if (bOpenBuySetupUI) return;
    // Set even when the level does not allow buying moves; in that case nothing else happens here.
    bOpenBuySetupUI = true;
    if (board::LevelManager::Instance().bBuySetup) {
        CheckLoseType();
        if (ui::MusicController* music = ui::MusicController::Music.get()) music->BG_Stop();
    }
}

void PassLevel::CheckLoseType() {
    // The hint names one goal, so it is given only when the level has exactly one, and not for a
    // wolf, which has health in place of a count.
    if (iAllTarget != 1 || board::LevelManager::Instance().levelTpye == board::LevelsType::WOLF) return;
    DataManager& data = DataManager::Instance();
    data.bLoseTip = true;
    for (const Bubble* counter : AllTargetBubbles)
        if (counter->value > 0) {
            // With a goal of 20 "C" and 17 landed, the hint gets the count 3 and the key "C".
            data.iLoseTipCount1 = counter->value;
            data.iLoseTipCount2 = counter->key;
            return;
        }
}

void endOpenReplay() {
    if (!DataManager::bOpenReplay) return;
    // Cleared first, so that a further call, even one made from within `overlevelGame`, does
    // nothing. The replay and its level number are recorded whether or not a level is live.
    DataManager::bOpenReplay = false;
    if (PassLevel* level = PassLevel::action.get()) level->overlevelGame();
    DataManager::bReplay = true;
    DataManager::iReplay = DataManager::iSelectNowLv;
}

}  // namespace session
