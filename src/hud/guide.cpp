/*
 * Runs a level's tutorial as a chain of routines whose current link is held in `step_`. StartGuide
 * makes the overlay and starts stepRoutine, which clears the last step, reads the next one through
 * InitData, counts `iSetp` on, lets the board settle and shows the step. The routine then ends,
 * and the tutorial rests until NextGuideAfter, GuideIE or ActionNext starts it again. `shown_`
 * turns true only when that preparation is complete, and allowsSwap refuses swaps until then.
 * CloseGuide ends the chain, at the script's end, on a script error or from the skip button.
 */
#include "hud/guide.h"

#include "hud/game_panel_ui.h"

#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/numbers.h"
#include "hud/guide_script.h"
#include "hud/guide_ui.h"
#include "hud/panda_skill.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "session/wolf_ui.h"
#include "ui/ui.h"

namespace hud {
namespace {

using foundation::DataManager;

constexpr float frame = 0.000001f;    // the shortest wait: one step
constexpr float settledPause = 0.1f;  // after the board came to rest
constexpr float settleRound = 0.5f;   // a round of the settling loop that found the board busy
constexpr int slowSettle = 6;         // rounds after which the step waits a little longer still
constexpr float liftDelay = 0.5f;     // from the bubble to the lifted pieces of a step without the swap
constexpr float hintDelay = 0.1f;
constexpr float swapFirstWait = 0.0001f;  // the guided swap: the next step follows after these waits
constexpr float swapRetryWait = 0.01f;
constexpr int swapRetries = 11;
constexpr const char* guidedMark = "2";

// Text that does not read as a number counts as 0, so an empty or odd cell never matches the
// guided mark 2.
int markOf(const std::string& text) {
    return foundation::readInt(text).value_or(0);
}

}  // namespace

void Guide::awake() {
    action = engine::Ref<Guide>(*this);
    if (engine::Node* parent = node().child("GuideParent")) GuideParent = engine::Ref<engine::Node>(*parent);
}

void Guide::start() {
    isOpenGuide = false;
    if (GuideParent) GuideParent->setActive(false);
}

void Guide::update() {
    // CloseGuide empties `_GuideUI`, so this closes a finished tutorial once and not on each
    // update.
    if (iSetp >= finished && _GuideUI) CloseGuide();
}

void Guide::onDestroy() {
    // Clears the shared reference only while it still points here, so a Guide that has published
    // itself since keeps its place.
    if (action.get() == this) action = nullptr;
    // A level left in mid-tutorial must not keep the hint and the dead-board test off in the next.
    DataManager::bRemindSwitch = true;
}

void Guide::StartGuide() {
    isOpenGuide = true;
    DataManager::bRemindSwitch = false;
    if (!_GuideUI) {
        engine::Node& overlay = engine::world().instantiate(GuideUIObj);
        _GuideUI = engine::Ref<engine::Node>(overlay);
    }
    NextGuide();
    // Set after NextGuide, yet in time: stepRoutine waits before it reads `iSetp`, so the first
    // step read is 1 even when an earlier tutorial left the counter elsewhere.
    iSetp = 1;
}

void Guide::StartGuide2() {
    // This routine is not kept in `step_`, so stopStep and CloseGuide do not cancel it.
    startRoutine(openHint());
}

engine::Routine Guide::openHint() {
    co_await engine::seconds(hintDelay);
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Hint);
}

void Guide::NextGuide() {
    stopStep();
    step_ = startRoutine(stepRoutine());
}

void Guide::NextGuideAfter(float seconds) {
    stopStep();
    // The wait itself is held in `step_`, so closing the tutorial or asking for another step
    // during it cancels the pending one.
    step_ = startRoutine(nextAfter(seconds));
}

engine::Routine Guide::nextAfter(float seconds) {
    co_await engine::seconds(seconds);
    // Assigns `step_` directly, since NextGuide would call stopStep on the very routine that is
    // running here.
    step_ = startRoutine(stepRoutine());
}

void Guide::ActionNext() {
    ClickPanda = false;
    NextGuide();
}

void Guide::stopStep() {
    if (step_) stopRoutine(step_);
    step_ = {};
    shown_ = false;
}

void Guide::CloseGuide() {
    stopStep();
    isOpenGuide = false;
    DataManager::bRemindSwitch = true;
    if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) spawner->GuideRestoreSprite();
    // Must come before the clear below: liftSpecial finds the part to lower by the name in
    // `SpecialUI`.
    liftSpecial(false);
    SpecialUI.clear();
    if (GuideParent) GuideParent->setActive(false);
    if (_GuideUI) _GuideUI->destroy();
    _GuideUI = nullptr;
    GuideUIScript = nullptr;
    _PANDASKILL = false;
}

void Guide::InitData() {
    const board::LevelManager& level = board::LevelManager::Instance();
    const std::string file = guideScriptPath(level.iLevelIndex);
    // The fields below change only after the whole step has been read. When the read throws or the
    // script has no more steps, they keep the previous step's values.
    const std::optional<GuideStep> step =
        readGuideStep(DataManager::Instance().resources().readText(file), file, iSetp, level.GribVisibleSize);
    if (!step) {
        iSetp = finished;
        return;
    }
    BtnText = step->BtnText;
    sText = step->sText;
    sTextX = step->sTextX;
    sTextY = step->sTextY;
    SpecialUI = step->SpecialUI;
    isguideCandyContr = step->isguideCandyContr;
    GuideObj = step->GuideObj;
}

engine::Routine Guide::stepRoutine() {
    co_await engine::seconds(frame);
    shown_ = false;
    if (GuideUI* view = GuideUI::action.get()) view->bClickBtn = true;
    isOpenGuide = true;
    if (GuideParent) GuideParent->setActive(false);
    if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) spawner->GuideRestoreSprite();
    // The overlay may exist before its GuideUI component can be found, so this waits for it; an
    // empty `_GuideUI` means there is no overlay to wait for and ends the routine.
    while (!_GuideUI || !_GuideUI->get<GuideUI>()) {
        if (!_GuideUI) co_return;  // closed meanwhile
        co_await engine::seconds(frame);
    }
    GuideUIScript = engine::Ref<GuideUI>(*_GuideUI->get<GuideUI>());
    GuideUIScript->Inithide();
    // Lowers the previous step's part while `SpecialUI` still names it; after InitData that name
    // would be the new step's.
    liftSpecial(false);
    try {
        InitData();
    } catch (const std::exception& error) {
        engine::log::error("The tutorial of level {} stops at step {}: {}", board::LevelManager::Instance().iLevelIndex,
                           iSetp, error.what());
        iSetp = finished;
        CloseGuide();
        co_return;
    }
    // The step just read (100 once the script has no more), before it counts on.
    foundation::analytics::event("Tutorial:Tutorial_" + std::to_string(DataManager::iSelectNowLv) + ":Setp_" +
                                 std::to_string(iSetp));
    // While step n shows, `iSetp` is already n + 1. With a script of three steps, the fourth read
    // finds 4 past the count, InitData sets 100, this makes it 101 and the tutorial closes. Step
    // 98 is the highest that can show, because reading 99 brings the counter to 100.
    iSetp += 1;
    if (iSetp >= finished) {
        CloseGuide();
        co_return;
    }
    co_await settleBoard();
    showStep();
    // A guided swap has its pieces lifted in showStep, together with the hand. Other steps lift
    // theirs half a second after the bubble; both paths take the same time.
    if (GuideUIScript && GuideObj && isguideCandyContr != 1) {
        co_await engine::seconds(liftDelay);
        if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) spawner->GuideEnhanceSprite(*GuideObj);
    } else {
        co_await engine::seconds(liftDelay);
    }
    liftSpecial(true);
    // Last on purpose: from here preparing() is false and allowsSwap may accept the guided swap.
    shown_ = true;
}

// The board finishes what the last move set going before the step shows over it.
engine::Routine Guide::settleBoard() {
    int rounds = 0;
    // Each round pushes drops and matches on, then asks the level whether the board is at rest.
    // There is no limit on the rounds; without a PassLevel the first round counts as settled.
    for (;;) {
        if (board::DropController* drop = board::DropController::Controlle.get()) drop->DropAndSpawn();
        if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get()) match->CheckRemove();
        const session::PassLevel* level = session::PassLevel::action.get();
        if (!level || level->isCanUseSkill(true)) {
            co_await engine::seconds(settledPause);
            break;
        }
        co_await engine::seconds(settleRound);
        ++rounds;
    }
    // Five busy rounds take 5 x 0.5 + 0.1 = 2.6 s in all; six take 3.1 s and then this extra 0.5
    // s, so 3.6 s.
    if (rounds >= slowSettle) co_await engine::seconds(settleRound);
}

void Guide::showStep() {
    GuideUI& view = *GuideUIScript;
    view.ShowBgMask();
    view.SetDone(SpecialUI == "END");
    const bool button = !BtnText.empty();
    if (button) view.BackPos();
    // Comes before changePos below, because SetGuideTextLocalPost also places the next button, and
    // changePos copies that position for the skip button. Without text the bubble stays hidden and
    // the next button keeps its earlier place.
    if (!sText.empty()) {
        view.ShowGuideObjText(sText, false, button);
        view.SetGuideTextLocalPost({float(sTextX), float(sTextY)});
    }
    if (isguideCandyContr == 1) {
        if (GuideParent) GuideParent->setActive(true);
        view.moveCandyLoop();
        view.changePos();
    }
    if (button) view.ShowGuideBtnText(BtnText, false);
    if (GuideObj && isguideCandyContr == 1)
        if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) spawner->GuideEnhanceSprite(*GuideObj);
}

// The goal counters stand on the goal strip in this game; the moves counter and the panda meter belong to the level
// screen, which lifts them itself.
void Guide::liftSpecial(bool lift) {
    // A `SpecialUI` that matches no branch, such as "END" or an empty one, lifts nothing.
    GamePanelUI* screen = GamePanelUI::action.get();
    if (SpecialUI == "TASKCOUNT") {
        if (screen) lift ? screen->GuideEnhanceSprite() : screen->GuideRestoreSprite();
    } else if (SpecialUI == "TASK") {
        if (session::PassLevel* level = session::PassLevel::action.get())
            for (session::Bubble* counter : level->AllTargetBubbles)
                lift ? counter->GuideEnhanceSprite() : counter->GuideRestoreSprite();
    } else if (SpecialUI == "PANDASKILL") {
        // Both flags follow the lift, so lowering the part at the next step or at closing also
        // ends the panda step.
        ClickPanda = lift;
        _PANDASKILL = lift;
        // The step waits for a tap on the full meter, and the meter never fills by itself.
        if (lift && screen && screen->panda) screen->panda->ShowReady();
        if (screen) lift ? screen->GuideEnhanceSpritePanda() : screen->GuideRestoreSpritePanda();
    } else if (SpecialUI == "WOLFUI") {
        if (session::WolfUI* wolf = session::WolfUI::wolfui.get())
            lift ? wolf->GuideEnhanceSprite() : wolf->GuideRestoreSprite();
    }
}

bool Guide::marks(int row, int col, int mark) const {
    if (!GuideObj || row < 0 || row >= int(GuideObj->size())) return false;
    const std::vector<std::string>& cells = (*GuideObj)[std::size_t(row)];
    return col >= 0 && col < int(cells.size()) && markOf(cells[std::size_t(col)]) == mark;
}

bool Guide::allowsSwap(int r1, int c1, int r2, int c2) const {
    if (!isOpenGuide) return true;
    if (!shown_ || isguideCandyContr != 1) return false;
    const int guided = markOf(guidedMark);
    // Both cells need the mark, in either order; whether they are neighbours is not tested here.
    return marks(r1, c1, guided) && marks(r2, c2, guided);
}

void Guide::GuideIE() {
    // Clears `shown_` at once, so no second swap is accepted before the next step is on show.
    stopStep();
    step_ = startRoutine(afterSwap());
}

engine::Routine Guide::afterSwap() {
    co_await engine::seconds(swapFirstWait);
    // Tries up to 11 times, 0.01 s apart, for a published Guide; if none appears, no further step
    // is started.
    for (int i = 0; i < swapRetries; ++i) {
        co_await engine::seconds(swapRetryWait);
        if (action) {
            step_ = startRoutine(stepRoutine());
            co_return;
        }
    }
}

}  // namespace hud
