/*
 * Builds a level in a start routine and then drives it frame by frame. The routine loads the level
 * data, creates cells and covers, deals the pieces and raises GameReday last; until then no input
 * or tick reaches the board. After that, input is read on each frame with a resting board, while
 * gravity and the match pass share a slower tick. A swipe has to get past the input gate, covers,
 * chains and the tutorial before RuleChecker sees it, and only an accepted swap costs a move.
 * Removed objects are reported from here to PassLevel and the challenge counters.
 */
#include "board/logic/game_logic.h"

#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/ice_cream_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/resolution.h"
#include "foundation/scene_manager.h"
#include "foundation/table.h"
#include "hud/game_panel_ui.h"
#include "hud/guide.h"
#include "session/pass_level.h"
#include "session/skill_level.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"
#include "ui/ui_manager.h"

#include <cmath>

namespace board {
namespace {

using foundation::DataManager;
using session::PassLevel;

constexpr float narrowAspect = 0.47f, narrowShift = 0.8f;
constexpr float tallAspect = 0.564f, tallShift = 0.5f;
constexpr double levelDownloadWait = 10;  // seconds that the level scene waits for a downloaded level
constexpr double downloadGrace = 0.5;     // and for one that has not started or has failed

}  // namespace

void GameLogic::awake() {
    action = engine::Ref<GameLogic>(*this);
}

// The reference is cleared only while it still points here, so a successor that has already
// registered itself is not wiped out.
void GameLogic::onDestroy() {
    if (action.get() == this) action = nullptr;
}

void GameLogic::start() {
    startRoutine(startStep());
}

// Building the level: its file, the cells, and a deal with no ready-made line and a move to make. A level that
// cannot be built leaves the player where they were, on the map.
engine::Routine GameLogic::startStep() {
    // The level screen stands over the board; it is no window that holds the board's input back.
    ui::UIManager::Instance().OpenUI(false, {ui::EnumUIType::GamePanelUI}, {});
    // With the flag false the level is loaded on the spot and bad data arrives as a DataError;
    // with it true the routine waits for a download.
    if (!DataManager::isLocalDataLeve) {
        LevelManager::isNetLoadOver = false;
        try {
            LevelManager::Instance().LoadLevelData(false, "");
        } catch (const engine::DataError& error) {
            backToMap(error.what());
            co_return;
        }
    } else {
        // The level-start panel asked for the level, and it may still be on its way; a level opened another way
        // is asked for here.
        if (!LevelManager::isNetLoadOver && !LevelManager::downloading()) LevelManager::Instance().LoadLevelData();
        // Unscaled time keeps the limits in real seconds, whatever the game's time scale is.
        const double asked = engine::world().time().unscaledTime();
        auto arrived = engine::until([asked] {
            const double waited = engine::world().time().unscaledTime() - asked;
            // A download that ended without a level is given up soon, one that does not end at the limit.
            return LevelManager::isNetLoadOver || (!LevelManager::downloading() && waited > downloadGrace) ||
                   waited > levelDownloadWait;
        });
        co_await arrived;
        // The wait also ends when it runs out of time, so the flag has to be asked once more.
        if (!LevelManager::isNetLoadOver) {
            backToMap("the downloaded level did not arrive");
            co_return;
        }
    }
    co_await engine::endOfStep();
    foundation::SceneManager::Instance().InitSceneInfo();
    try {
        GribSpawner::spawn->GribInit();
        if (TopSpawner* covers = TopSpawner::spawn.get()) covers->TopInit();
    } catch (const engine::Error& error) {
        backToMap(error.what());
        co_return;
    }
    // CandyInit returns true for a deal that failed. The loop stops at the first good deal or when
    // the attempts are used up.
    bool failedDeal = true;
    for (int left = CandySpawner::dealAttempts; left > 0 && failedDeal; --left)
        failedDeal = CandySpawner::spawn->CandyInit();
    if (failedDeal) {
        // While this flag is set, neighbour tests such as CheckCandyNull read the trial grid of
        // the deal; clearing it turns them back to the live pieces.
        CandySpawner::spawn->b_CandyObjArray = false;
        backToMap("level " + std::to_string(DataManager::iSelectNowLv) +
                  ": no opening board without a line and with a move was found in " +
                  std::to_string(CandySpawner::dealAttempts) + " deals");
        co_return;
    }
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) fx->EffectInit();
    const engine::Vec2 screen = engine::world().screenPixels();
    // Width over height, so a taller screen gives a smaller number: 1080 by 2400 is 0.45 and takes
    // 0.8 off y, 1080 by 1920 is 0.5625 and takes off 0.5, and 3 by 4 is 0.75 and stays put.
    const float aspect = screen.x / screen.y;
    if (PassLevel* level = PassLevel::action.get(); level && level->Screen_play) {
        engine::Node& play = *level->Screen_play;
        if (aspect < narrowAspect)
            play.setY(play.position().y - narrowShift);
        else if (aspect < tallAspect)
            play.setY(play.position().y - tallShift);
    }
    // This comes last because update tests it before it touches the grid; the failed exits above
    // leave it false, so a half-built board is not played.
    GameReday = true;
}

// This does not stop the routine that calls it, so each caller has to leave by co_return right
// after.
void GameLogic::backToMap(const std::string& why) {
    failed_ = true;
    engine::log::error("the level cannot be played, back to the map: {}", why);
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
}

// A true answer also restarts the interval, so ask once per frame. The small tolerance lets three
// frames of a 60 Hz display count as 0.05 s despite rounding. The timer restarts from now, so a
// frame of 0.2 s gives one tick and not four.
bool GameLogic::DelayUpdata() {
    const double now = engine::world().time().gameTime();
    if (now - checkTime < tickSeconds - 1e-4) return false;
    checkTime = now;
    return true;
}

// The states and shakes tested here match those of busy in the match controller; change both
// together, or input and match pass will disagree about a resting board. Without a spawner the
// board does not count as idle.
bool GameLogic::boardIdle() const {
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return false;
    return !spawner->anyPiece([](const CandyObj& piece) {
        const CandyState s = piece.candy.State;
        return s == CandyState::MOVE || s == CandyState::MOVING || s == CandyState::REMOVING || s == CandyState::WAIT ||
               s == CandyState::WAITREMOVE || piece.candyObjAnim->IsHighShaking || piece.candyObjAnim->IsFouronShaking;
    });
}

void GameLogic::update() {
    if (foundation::Resolution* fit = foundation::Resolution::resolution.get(); fit && !isSetScale && GameReday) {
        isSetScale = true;
        const Size size = LevelManager::Instance().GribVisibleSize;
        fit->setScale(size.width, size.height);
    }
    CandySpawner* spawner = CandySpawner::spawn.get();
    const bool grid = GameReday && spawner && !spawner->CandyObjArray.empty();
    // Input stays outside the tick limit, so a swipe is followed on frames between ticks too.
    if (grid && boardIdle()) CandySelecter();
    PassLevel* level = PassLevel::action.get();
    if (!level || level->isRestChange) return;
    if (!DelayUpdata()) return;
    // Gravity runs before the match pass, so matches are sought on the grid as the drop has left
    // it.
    if (grid)
        if (DropController* drop = DropController::Controlle.get()) drop->DropAndSpawn();
    if (DataManager::isPlayDebug) return;
    // Asked a second time because DropAndSpawn has run since the first test.
    if (level->isRestChange) return;
    if (grid)
        if (RemoveControlle* match = RemoveControlle::Controlle.get()) match->CheckRemove();
}

// Moving pieces are already ruled out by boardIdle before this is reached. The gate covers the
// rest: open windows, a level not running, skills at work, a swap or transfer under way. A missing
// PassLevel blocks input as well.
bool GameLogic::inputBlocked() const {
    if (ui::UI::Instance().GetUICount() > 0) return true;
    if (!PassLevel::isLevelStart || PassLevel::isWinFlag) return true;
    if (DataManager::Instance().bplayGameSkill || DataManager::bSkillIng) return true;
    if (!isTouch || isChange || !PassLevel::isLevelSwitch) return true;
    if (const session::SkillLevel* boosters = session::SkillLevel::action.get();
        boosters && boosters->bskill_spoon_Switch)
        return true;
    if (const DropController* drop = DropController::Controlle.get();
        drop && (drop->isUserTransfer || drop->nowUserTransfer))
        return true;
    if (DataManager::Instance().bGameingOpenUI || mGameState != GameState::NONE) return true;
    const PassLevel* level = PassLevel::action.get();
    return !level || level->isRestChange || !level->CheckStartMove();
}

void GameLogic::CandySelecter() {
    if (inputBlocked()) return;
    engine::Input& input = engine::world().input();
    // Lifting the finger is what ends a press: it clears all three fields, and ishold in
    // particular, which otherwise allows one accepted swap per press.
    if (!input.held()) {
        ishold = false;
        Pointer = nullptr;
        Selected = nullptr;
        return;
    }
    const engine::Vec2 finger = engine::world().pixelToScreen(input.pointerPixel());
    // While nothing is picked this is tried again on each frame, so a finger that slides from a
    // gap onto a piece picks it up there, and the swipe is measured from that point.
    if (!Pointer) {
        if (input.shielded()) return;
        CandySpawner* spawner = CandySpawner::spawn.get();
        for (const CandyObj* piece : spawner->pieces())
            if (piece->isUseQP) return;
        engine::Node* touched = spawner->CandyTouchChecker(input.pointerPixel());
        if (!touched) return;
        CandyObj* picked = touched->get<CandyObj>();
        if (!picked) return;
        Pointer = picked;
        // A piece that cannot be moved, is not at rest or is held by its cover is let go again at
        // once.
        if (!picked->objRow().flag("move") || picked->candy.State != CandyState::NONE ||
            !covers::letsMove(picked->row(), picked->col()))
            Pointer = nullptr;
        startFingerPos = finger;
    }
    if (Pointer && !Selected && !ishold) {
        nowFingerPos = finger;
        swipe();
    }
}

// A swipe past the threshold picks the neighbour on its longer axis; ties go vertical.
void GameLogic::swipe() {
    xMoveDistance = std::abs(nowFingerPos.x - startFingerPos.x);
    yMoveDistance = std::abs(nowFingerPos.y - startFingerPos.y);
    int dr = 0, dc = 0;
    if (xMoveDistance <= yMoveDistance) {
        const float dy = nowFingerPos.y - startFingerPos.y;
        // Both limits are strict. From (100, 100) to (130, 160) the distances are 30 and 60, so
        // the vertical axis wins and 60 > 40 gives dr = 1, one row up; a distance of exactly 40
        // gives nothing.
        dr = dy > swipeThreshold ? 1 : dy < -swipeThreshold ? -1 : 0;
    } else {
        const float dx = nowFingerPos.x - startFingerPos.x;
        dc = dx > swipeThreshold ? 1 : dx < -swipeThreshold ? -1 : 0;
    }
    if (dr == 0 && dc == 0) return;
    CandyObj& picked = *Pointer;
    Selected = GetSelectObj(picked, dr, dc);
    if (!Selected) return;
    CandyObj& target = *Selected;
    if (!target.objRow().flag("move") || !covers::letsMove(target.row(), target.col())) {
        // Only Selected is cleared and Pointer stays, so the same press can still swipe towards
        // another side.
        Selected = nullptr;
        return;
    }
    // A chain on the edge between the two stops the swipe: the piece bumps against it.
    if (const int side = covers::chainStopsStep(picked.row(), picked.col(), dr, dc)) {
        Selected = nullptr;
        picked.SetBackAnimation2(side);
        return;
    }
    const hud::Guide* guide = hud::Guide::action.get();
    // From here on a refusal leaves Selected set, which keeps CandySelecter from calling swipe
    // again until the finger lifts.
    if (guide && !guide->allowsSwap(picked.row(), picked.col(), target.row(), target.col())) return;
    CandySpawner& spawner = *CandySpawner::spawn;
    if (!spawner.DistanceChecker(picked, target)) return;
    if (LevelManager::iNowMove < 1) {
        LevelManager::iNowMove = 0;
        return;
    }
    picked.HideTips();
    target.HideTips();
    // RuleChecker has the last word on the swap; when it refuses, no move is charged and the combo
    // is not reset.
    if (!spawner.RuleChecker(picked, target)) return;
    acceptMove();
    if (hud::Guide* tutorial = hud::Guide::action.get(); tutorial && tutorial->isOpenGuide) tutorial->GuideIE();
}

// The row and col arguments are offsets from the candy, not a cell: (0, -1) asks for its left
// neighbour. Without a neighbour the pick is dropped too, and the next frame starts over with
// whatever lies under the finger.
CandyObj* GameLogic::GetSelectObj(const CandyObj& candy, int row, int col) {
    CandySpawner& spawner = *CandySpawner::spawn;
    const int r = candy.row() + row, c = candy.col() + col;
    if (CandyObj* neighbour = spawner.at(r, c)) return neighbour;
    Pointer = nullptr;
    Selected = nullptr;
    return nullptr;
}

void GameLogic::acceptMove() {
    if (PassLevel* level = PassLevel::action.get()) level->ResetNowbCheckTipTime();
    ishold = true;
    LevelManager::iNowMove -= 1;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get())
        screen->SetMovesView(LevelManager::iNowMove, hud::GamePanelUI::movesDelayAfterSwap);
    LevelManager::Instance().bPowerFlag = false;
    PassLevel::iMoveCount += 1;
    isUserMove = true;
    // Sound step and combo go back to 1, so a new move does not inherit the level that the last
    // cascade reached.
    ui::SoundController::iSonudLv = 1;
    ui::SoundController::iCombonTime = 1;
    CalcScore::_iCombo = 1;
}

// isFly marks a piece as already reported, so a second call for it counts nothing. A key that is
// not empty replaces the piece's own before both counters read it, and the piece then counts under
// the new key.
void GameLogic::removeObj(ObjType objType, CandyObj& obj, float dTime, const std::string& key) {
    if (objType != ObjType::CANDY || obj.isFly) return;
    obj.isFly = true;
    if (!key.empty()) obj.candy.Key = key;
    if (PassLevel* level = PassLevel::action.get())
        level->RemoveTarget(obj.node().position(), obj.row(), obj.col(), obj.candy.Key, &obj, dTime);
    killCandyLog(obj.candy.Key);
}

// The colour keys must match exactly, while CHO may stand anywhere in the key, so CHO1 counts as
// chocolate.
void GameLogic::killCandyLog(const std::string& key) {
    namespace challenge = foundation::challenge;
    foundation::DataManager& data = foundation::DataManager::Instance();
    if (key == "D") data.SetChallenge(challenge::greenRemoved, 1);
    if (key == "A") data.SetChallenge(challenge::redRemoved, 1);
    if (key == "B") data.SetChallenge(challenge::yellowRemoved, 1);
    if (key.find("CHO") != std::string::npos) data.SetChallenge(challenge::chocolateRemoved, 1);
}

void GameLogic::removeObj(BarrierObj& barrier) {
    if (barrier.isFly) return;
    // Only this key sets isFly, so it is reported once; other keys go to RemoveTarget on each
    // call.
    if (barrier.barrier.Key == "CO1") {
        barrier.isFly = true;
        foundation::DataManager::Instance().SetChallenge(foundation::challenge::cookieRemoved, 1);
    }
    if (PassLevel* level = PassLevel::action.get())
        level->RemoveTarget({0, 0}, barrier.row(), barrier.col(), barrier.barrier.Key, nullptr, 0);
}

void GameLogic::removeObj(IceCreamObj& ice) {
    // Position holds the row in x and the column in y. Cell and key are copied out before the node
    // is destroyed, so nothing below reads the object.
    const int row = int(ice.ice.Position.x), col = int(ice.ice.Position.y);
    const std::string key = ice.ice.Key;
    ice.node().destroy();
    if (PassLevel* level = PassLevel::action.get()) level->RemoveTarget({0, 0}, row, col, key, nullptr, 0);
    foundation::DataManager::Instance().SetChallenge(foundation::challenge::iceCreamCollected, 1);
}

}  // namespace board
