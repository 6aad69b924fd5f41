/*
 * Drives the level screen: it finds the widgets by path, wires the buttons, and shows the moves,
 * the score bar with its stars, the boosters and the panda. awake() must find the widgets before
 * it binds them, and start() then resets the stars and applies the saved locks. Button presses
 * pass through shared gates that read the board, the level and the DataManager flags, so that
 * pausing, boosters and the panda do not interrupt a running move or effect. Delayed work runs as
 * routines or tweens, which check the state or their nodes again when they wake.
 */
#include "hud/game_panel_ui.h"
#include "ads/ads_admob.h"
#include "hud/guide.h"
#include "hud/guide_ui.h"
#include "hud/ready_go_panel.h"

#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "hud/game_ui.h"
#include "hud/panda_skill.h"
#include "hud/skilli_number.h"
#include "platform/wall_clock.h"
#include "session/pass_level.h"
#include "session/skill_level.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace hud {
namespace {

using foundation::DataManager;
using session::PassLevel;

// Booster numbers run from 1 to 5 and match the values of session::Put_SkillType; the arrays here
// are indexed by number minus 1.
constexpr int boosterCount = 5;
// The background object beside each booster button, by booster number (spoon, dropper, brush, shuffle, cream).
constexpr std::array<int, boosterCount> backgroundOf{1, 4, 3, 2, 5};
// The booster number of each screen position (spoon, shuffle, brush, dropper, cream).
constexpr std::array<int, boosterCount> numberAtScreen{1, 4, 3, 2, 5};

constexpr float starBurstFor = 1, starFlyGone = 0.1f, starBurstLater = 0.001f, starPathDelay = 0.01f;
constexpr float starEndScale = 0.5f;
const engine::Vec2 starStart{300, 0};  // y is half the screen's height below
const engine::Vec2 starBend{-200, 10};

DataManager& data() {
    return DataManager::Instance();
}

int levelIndex() {
    return board::LevelManager::Instance().iLevelIndex;
}

}  // namespace

void GamePanelUI::awake() {
    // Other code reaches the screen through this static reference, so it is set before anything
    // else in awake().
    action = engine::Ref<GamePanelUI>(*this);
    BaseUI::awake();
    // The lookup comes first because bindButtons() works on the nodes it stores, and a node that
    // is still null would be left without a handler.
    findWidgets();
    bindButtons();
}

void GamePanelUI::onEnable() {
    Vector2Pos = {0, 0};
}

void GamePanelUI::onDestroy() {
    // Cleared only while it still points here: if another level screen has already woken and
    // registered itself, destroying this one must not wipe that registration.
    if (action.get() == this) action = nullptr;
}

void GamePanelUI::findWidgets() {
    const auto text = [this](const char* path) -> engine::Text* {
        engine::Node* found = node().find(path);
        return found ? found->get<engine::Text>() : nullptr;
    };
    imovetext = text("Top/Moves/Count");
    Game_Interface_Moves = text("Top/Moves/Label");
    lvtext = text("Top/Level/Text");
    GameScoreText = text("Top/Score/Value");
    bushuObj = node().find("Top/Moves");
    AddMove5 = node().find("Top/Moves/AddMove5");
    AddMove3 = node().find("Top/Moves/AddMove3");
    iMove_Num3 = node().find("Top/Moves/Count");
    Moves_Img = node().find("Top/Moves/Mascot");
    if (engine::Node* fill = node().find("Top/Score/Bar/Fill")) Scoreprogress = fill->get<engine::Image>();
    for (int i = 0; i < 3; ++i) stars[std::size_t(i)] = node().find(fmt::format("Top/Score/Bar/Star{}/Full", i + 1));
    img_buttom = node().find("Bottom");
    _img_buttom = node().find("Bottom/Shade");
    Pause_Btn = node().find("Bottom/Pause");
    for (int n = 1; n <= boosterCount; ++n) {
        engine::Node* button = node().find(fmt::format("Bottom/Tray/Skill{}_Btn", n));
        skillButtons[std::size_t(n - 1)] = button;
        if (engine::Node* badge = button ? button->child("Badge") : nullptr)
            skillBadges[std::size_t(n - 1)] = badge->get<SkilliNumber>();
    }
    if (engine::Node* meter = node().find("Bottom/Panda")) panda = meter->get<PandaSkill>();
    // A missing widget is logged once here and the screen carries on, which is why the methods
    // below test their pointers before use. The mascot and the panda are not part of this test,
    // since the screen works without them.
    const bool complete = imovetext && Game_Interface_Moves && lvtext && GameScoreText && bushuObj && AddMove5 &&
                          AddMove3 && Scoreprogress && img_buttom && _img_buttom && Pause_Btn &&
                          std::all_of(stars.begin(), stars.end(), [](auto* s) { return s; }) &&
                          std::all_of(skillButtons.begin(), skillButtons.end(), [](auto* b) { return b; }) &&
                          std::all_of(skillBadges.begin(), skillBadges.end(), [](auto* b) { return b; });
    if (!complete) engine::log::error("the level screen {} lacks one of its widgets", node().path());
}

void GamePanelUI::bindButtons() {
    // A null node or a node without a Button is passed over, so one missing button does not stop
    // the others from being bound.
    const auto bind = [](engine::Node* node, std::function<void()> handler) {
        if (auto* button = node ? node->get<engine::Button>() : nullptr) button->onClick(std::move(handler));
    };
    bind(Pause_Btn, [this] { Pause(); });
    bind(skillButtons[0], [this] { spoonSkill(); });
    bind(skillButtons[1], [this] { skill_dropper(); });
    bind(skillButtons[2], [this] { skill_brush(); });
    bind(skillButtons[3], [this] { skill_xipai(); });
    bind(skillButtons[4], [this] { skill_cream(); });
    // The panda answers the press itself, not its release. The face is looked up here: the meter has not woken yet.
    if (engine::Node* face = panda ? panda->node().child("pandaSkilliCon") : nullptr)
        if (auto* button = face->get<engine::Button>()) button->onDown([this] { OpenpandaSkill(); });
}

// The level screen takes the place of the window's own start: the board below it takes input.
void GamePanelUI::start() {
    DataManager& dm = data();
    dm.bRetry = dm.bRetrySkill1;
    const bool arabic = DataManager::Language == "Arabic";
    if (engine::Node* next = node().find("Top/NextText")) {
        if (auto* label = next->get<engine::Text>()) label->setSize(arabic ? 45 : 56);
        foundation::SetLanguageText(*next, "Win_InterFace_Next");
    }
    if (Game_Interface_Moves)
        foundation::SetLanguageFont(engine::Ref<engine::Text>(*Game_Interface_Moves), 0, 7, 0.16f,
                                    "Game_Interface_Moves");
    // True means that the star has not flown yet. The flags must be set before any score update,
    // and UpdateStar(0, 0) then turns the three stars off and empties the bar.
    _parUI_star = {true, true, true};
    delayTime = firstDelay;
    UpdateStar(0, 0);
    if (_img_buttom) _img_buttom->setActive(false);
    applyLocks();
    startDeliveries();
    ads::AdsAdmob::Instance().ShowBaner();
    showLevelNumber();
    const platform::DateTime now = dm.clock().local();
    // Each field is padded with zeros, so the text always has 14 digits with the year first; nine
    // o'clock is written 09, and later times also compare as greater texts.
    dm.SaveDBKey("StartTimeLevel", fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year, now.month, now.day, now.hour,
                                               now.minute, now.second));
    setState(ui::EnumObjectState::Ready);
}

void GamePanelUI::showLevelNumber() {
    if (!lvtext) return;
    // Level 0 shows no caption. Otherwise the number replaces the first %s of the translated
    // words, so "Level %s" becomes "Level 12" for level 12. With no translation the number stands
    // alone, and a text without %s is shown as it is.
    const int level = levelIndex();
    if (level == 0) {
        lvtext->setText("");
        return;
    }
    std::string words = foundation::localizedText("Level_Interface_Level").value_or("%s");
    if (const auto at = words.find("%s"); at != std::string::npos) words.replace(at, 2, std::to_string(level));
    lvtext->setText(words);
}

void GamePanelUI::_Start() {
    // Without adverts the bottom bar moves down by bottomBarDrop. The shift is taken from the
    // current position, so a second call would lower the bar again.
    if (!DataManager::isShowAD && img_buttom) {
        img_buttom->setY(img_buttom->position().y - bottomBarDrop);
    }
    const board::LevelManager& model = board::LevelManager::Instance();
    // The mascot is removed for a WOLF level or for one with a single target.
    if (model.levelTpye == board::LevelsType::WOLF || model.ObjTarget.size() == 1) DescMoves_Img();
}

void GamePanelUI::SetSprite_Num(int /*ispNumber*/, float /*dtime*/) {
    // No level here counts characters: the walk-in animals and the bosses do not play in this edition.
}

// Moves.

void GamePanelUI::SetMovesView(int imovie, float dtime) {
    // Up to 0.1 seconds the number changes at once. A longer delay goes through a routine that
    // shows the number given at the call, not one read again after the wait.
    if (dtime > 0.1f) {
        startRoutine(movesLater(imovie, dtime));
        return;
    }
    setMovesText(imovie);
}

engine::Routine GamePanelUI::movesLater(int moves, float delay) {
    co_await engine::seconds(delay);
    setMovesText(moves);
}

void GamePanelUI::setMovesText(int moves) {
    if (imovetext) {
        // The counter never shows a negative number, though the test at the end of the method
        // still uses the value as it was passed.
        const std::string shown = std::to_string(std::max(moves, 0));
        // Chef Toffee cheers each move that the player spends.
        if (Moves_Img && moves > 0 && imovetext->text() != shown && moves < std::atoi(imovetext->text().c_str()))
            if (auto* mascot = Moves_Img->get<engine::Animator>()) {
                // The mascot cheers only when the number falls and stays above 0: 12 to 11 cheers,
                // while 11 to 16 after extra moves, an unchanged number, or 1 to 0 does not. The
                // idle clip is queued behind so that the mascot does not stop on the cheer.
                mascot->play("cheer");
                mascot->queue("idle", 0, true);
            }
        imovetext->setText(shown);
    }
    // Running out of moves opens the result from here, so a delayed SetMovesView() also delays the
    // result by the same time.
    if (moves <= 0) OpenResultUI();
}

// The score bar.

void GamePanelUI::UpdateScoreprogressUI(int iStar, float iProgress) {
    UpdateStar(iStar, iProgress);
    if (GameScoreText) GameScoreText->setText(std::to_string(board::LevelManager::LevelScore));
}

void GamePanelUI::UpdateStar(int band, float p) {
    const auto off = [this](int n) {
        if (engine::Node* star = stars[std::size_t(n - 1)]) star->setActive(false);
    };
    float fill = 0;
    // The band is the number of stars reached and p the progress within it. Band 1 fills the bar
    // from 0.20 to 0.65, band 2 from 0.65 to 0.90 and band 3 from 0.90 to 1. With p at 0.5, band 2
    // gives (12.5 + 65) / 100 = 0.775.
    switch (band) {
        case 3:
            // A big score can jump straight to this band, so every star still pending starts its
            // flight here, not just the third.
            for (int n = 1; n <= 3; ++n)
                if (_parUI_star[std::size_t(n - 1)]) showStar(n);
            fill = std::min((10 * p + 90) / 100, 1.0f);
            break;
        case 2:
            // Star 1 needs a look only while star 2 is pending, because star 2 is never launched
            // without star 1 having flown or flying with it.
            if (_parUI_star[1]) {
                if (_parUI_star[0]) showStar(1);
                showStar(2);
            }
            off(3);
            fill = (25 * p + 65) / 100;
            break;
        case 1:
            if (_parUI_star[0]) showStar(1);
            off(2);
            off(3);
            fill = (45 * p + 20) / 100;
            break;
        default:
            off(1);
            off(2);
            off(3);
            // This is negative while p is below 0.5, and the clamp below turns that into an empty
            // bar. At p = 1 the fill is 0.1.
            fill = 0.2f * p - 0.1f;
            break;
    }
    if (Scoreprogress) Scoreprogress->setFill(std::clamp(fill, 0.0f, 1.0f));
}

// A star flies up from below the screen along a bend to its place on the bar, bursts there and lights up.
void GamePanelUI::showStar(int n) {
    // Cleared before the flight starts, because UpdateStar() may run again with the same band
    // while the star is in the air and would otherwise launch a second one.
    _parUI_star[std::size_t(n - 1)] = false;
    startRoutine(starSound());
    engine::Node* full = stars[std::size_t(n - 1)];
    if (!full || !full->parent()) return;
    engine::Node& place = *full->parent();
    engine::Node& bar = *place.parent();
    // The flyer hangs under the bar, the parent of the star's place, so the place's own position
    // can serve as the end of the path.
    engine::Node& flyer = engine::world().instantiate(par_Goal_star, &bar);
    // On a screen 1920 pixels high the flight starts at (300, -960) and bends at (100, -950)
    // before it turns to the star's place.
    const engine::Vec2 from{starStart.x, -engine::world().screenPixels().y / 2};
    flyer.setPosition(from);
    engine::tween(flyer)
        .path({from, from + starBend, place.position()}, starFlight)
        .delay(starPathDelay)
        .ease(engine::Ease::inSine)
        .scale(starEndScale, starFlight)
        .ease(engine::Ease::inSine)
        .rotateBy(-360, starFlight)
        .delay(starFlight);
    // The callbacks run after the flight, when the screen may already be gone, so they hold
    // references that can be tested instead of plain pointers.
    const engine::Ref<engine::Node> star(*full), placeRef(place), flying(flyer);
    engine::tween(flyer).wait(starPathDelay + starFlight).onComplete([star, placeRef, flying] {
        if (!placeRef) return;
        engine::Node& burst = engine::world().instantiate(parUI_star, placeRef.get());
        engine::tween(burst).wait(starBurstLater + starBurstFor).onComplete([b = engine::Ref<engine::Node>(burst)] {
            if (b) b->destroy();
        });
        // The lit star appears starShowDelay after the burst begins, so that the burst covers the
        // change; the flyer goes separately, 0.1 seconds after it lands.
        engine::tween(burst).wait(starShowDelay).onComplete([star] {
            if (star) star->setActive(true);
        });
        if (flying)
            engine::tween(*flying).wait(starFlyGone).onComplete([flying] {
                if (flying) flying->destroy();
            });
    });
}

engine::Routine GamePanelUI::starSound() {
    co_await engine::seconds(starSoundDelay);
    ui::playUiSound("ui_star");
}

// Acting gates.

bool GamePanelUI::isUseQP() const {
    // True while at least one piece on the board has its own isUseQP set. With no spawner there
    // are no pieces to wait for, so the answer is false.
    const board::CandySpawner* pieces = board::CandySpawner::spawn.get();
    return pieces && pieces->anyPiece([](const board::CandyObj& piece) { return piece.isUseQP; });
}

bool GamePanelUI::CheckUseSkill() const {
    // A missing level refuses, whereas a missing drop controller, flight animation or booster
    // object simply does not block.
    const PassLevel* level = PassLevel::action.get();
    if (!level || !level->isCanUseSkill(true) || PassLevel::isWinFlag) return false;
    if (const auto* drop = board::DropController::Controlle.get(); drop && drop->nowUserTransfer) return false;
    if (const auto* flights = ui::BaseUIAnimation::action.get(); flights && flights->flyCount > 0) return false;
    if (const session::SkillLevel* boosters = session::SkillLevel::action.get();
        boosters && boosters->bskill_spoon_Switch)
        return false;
    // The last move must not be spent yet, and neither a booster nor the panda may be active.
    // Since isPanda refuses here, code that turns the panda on has to ask before it sets the flag.
    return board::LevelManager::iNowMove > 0 && !data().bplayGameSkill && !DataManager::isPanda;
}

bool GamePanelUI::pauseRefused() const {
    if (GuideUI::action || ReadyGoPanel::panel) return true;  // a tutorial step or the ready-go banner shows
    return isUseQP() || data().bplayGameSkill || DataManager::bSkillIng || PassLevel::isWinFlag || !CheckUseSkill();
}

void GamePanelUI::Pause() {
    ui::playUiSound("button");
    // The click sounds even when the pause is refused, so the player still hears that the button
    // took the press.
    if (pauseRefused()) return;
    engine::log::info("the player pauses level {}", levelIndex());
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Pause);
}

void GamePanelUI::PauseClick() {
    ui::playUiSound("button");
    if (pauseRefused()) return;
    engine::log::info("the player pauses level {} from its button", levelIndex());
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Pause);
}

// Boosters.

bool GamePanelUI::boosterRefused() const {
    return isUseQP() || data().bplayGameSkill || DataManager::bSkillIng || PassLevel::isWinFlag || !DataManager::bClick;
}

void GamePanelUI::onBoosterButton(int number) {
    // This first gate stops the press animation as well; the routine asks CheckUseSkill() only
    // after the animation has played.
    if (boosterRefused()) return;
    if (engine::Node* button = skillButtons[std::size_t(number - 1)])
        ui::BaseUIAnimation::instance().ClickButton(*button);
    startRoutine(boosterAfterPress(number));
}

engine::Routine GamePanelUI::boosterAfterPress(int number) {
    co_await engine::seconds(DataManager::btnAnimationTime);
    // Asked after the wait and not before it, because the board may have started a move or ended
    // the level while the button was animating.
    if (!CheckUseSkill()) co_return;
    if (boostersHeld(number) > 0) {
        if (session::SkillLevel* boosters = session::SkillLevel::action.get())
            boosters->open(session::Put_SkillType(number));
        co_return;
    }
    // With none held, only the wanted booster's number is noted, and no booster opens.
    data().OpenBuySkillSwitchIconType = number;
    engine::log::info("booster {} is not held: the booster shop would offer it", number);
}

void GamePanelUI::spoonSkill() {
    onBoosterButton(1);
}
void GamePanelUI::skill_dropper() {
    onBoosterButton(2);
}
void GamePanelUI::skill_brush() {
    onBoosterButton(3);
}
void GamePanelUI::skill_xipai() {
    onBoosterButton(4);
}
void GamePanelUI::skill_cream() {
    onBoosterButton(5);
}

void GamePanelUI::applyLocks() {
    // A saved value of 1 means locked. A key that was never saved reads as 0 and leaves the button
    // as it was built.
    for (int n = 1; n <= boosterCount; ++n)
        if (data().GetDBKey("DB_SkillOpen_" + std::to_string(n), 0) == 1) setLocked(n, true);
}

void GamePanelUI::setLocked(int number, bool locked) {
    engine::Node* button = skillButtons[std::size_t(number - 1)];
    if (!button) return;
    // Pictures and backgrounds go by screen position while buttons and badges go by booster
    // number. The dropper is number 2 but stands fourth, so it takes SkillSp[3] and bgImage4.
    const int screenIndex = backgroundOf[std::size_t(number - 1)];
    if (engine::Node* icon = button->child("Icon"))
        if (auto* image = icon->get<engine::Image>())
            image->setPicture(locked ? SpriteSuo : SkillSp[std::size_t(screenIndex - 1)]);
    if (SkilliNumber* badge = skillBadges[std::size_t(number - 1)]) {
        badge->node().setActive(!locked);
        // The badge is refreshed once it is active again, so that it shows the current count and
        // not the one from before the lock.
        if (!locked) badge->Refresh();
    }
    if (auto* b = button->get<engine::Button>()) b->setInteractable(!locked);
    if (engine::Node* back = node().find(fmt::format("Bottom/Tray/bgImage{}", screenIndex))) back->setActive(!locked);
}

void GamePanelUI::unSkill(int index) {
    // The index is a screen position, unlike the number that setLocked() takes: position 2 is the
    // shuffle, booster 4. Values outside 1 to 5 are ignored.
    if (index < 1 || index > boosterCount) return;
    setLocked(numberAtScreen[std::size_t(index - 1)], false);
}

void GamePanelUI::ResetSkillIcon(session::Put_SkillType type) {
    // Here the type is already the booster number, so it needs no mapping by screen position.
    const int number = static_cast<int>(type);
    if (number < 1 || number > boosterCount) return;
    if (SkilliNumber* badge = skillBadges[std::size_t(number - 1)]) badge->Refresh();
}

void GamePanelUI::ResetSkillIconAll() {
    for (SkilliNumber* badge : skillBadges)
        if (badge) badge->Refresh();
}

// The booster overlay: the bottom bar darkens and the aimed booster's button stands above it, glowing.

void GamePanelUI::OpenSkill(bool isPanda) {
    if (!_img_buttom) return;
    // For the panda the shade gives up its own drawing order; for a booster it is raised to
    // overlayOrder. CloseSkill() puts overlayOrder back after the panda.
    _img_buttom->setOrder(isPanda ? std::nullopt : std::optional<int>(overlayOrder));
    _img_buttom->setActive(true);
    // The shade starts at nine tenths of its size and springs to full size in 0.2 seconds, so the
    // scale has to be set before the tween begins.
    _img_buttom->setScale(0.9f);
    engine::tween(*_img_buttom).scale(1, 0.2f).ease(engine::Ease::outBack);
    if (GameUI* overlay = GameUI::action.get()) overlay->OpenSkill();
}

void GamePanelUI::CloseSkill(bool bAnimation, bool isPanda) {
    if (!_img_buttom) return;
    if (isPanda) _img_buttom->setOrder(overlayOrder);
    _img_buttom->setActive(false);
    if (GameUI* overlay = GameUI::action.get()) overlay->CloseSkill(bAnimation);
}

engine::Node* GamePanelUI::buttonOf(session::Put_SkillType type) const {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= boosterCount ? skillButtons[std::size_t(number - 1)] : nullptr;
}

void GamePanelUI::LiftCanvas(session::Put_SkillType type) {
    engine::Node* button = buttonOf(type);
    if (!button) return;
    button->setOrder(liftedOrder);
    engine::Ref<engine::Node>& glow = glows_[std::size_t(static_cast<int>(type) - 1)];
    // A second lift of the same booster keeps the glow it already has; without this test a new one
    // would be stacked on it and the first could no longer be removed.
    if (glow) return;
    engine::Node& made = engine::world().instantiate(fx_prop, button);
    made.setSiblingIndex(0);  // under the booster's picture
    glow = engine::Ref<engine::Node>(made);
}

void GamePanelUI::RemoveCanvas(session::Put_SkillType type) {
    engine::Node* button = buttonOf(type);
    if (!button) return;
    // Clearing the order returns the button to its normal layer. The glow reference is cleared
    // too, so that the next LiftCanvas() makes a new glow.
    button->setOrder(std::nullopt);
    engine::Ref<engine::Node>& glow = glows_[std::size_t(static_cast<int>(type) - 1)];
    if (glow) glow->destroy();
    glow = nullptr;
}

// The mascot and the tutorial's lifts.

void GamePanelUI::DescMoves_Img() {
    if (Moves_Img) Moves_Img->destroy();
    // Once the pointer is null, the cheer in setMovesText() and the tutorial's lifts below skip
    // the mascot instead of touching a destroyed node.
    Moves_Img = nullptr;
}

void GamePanelUI::GuideEnhanceSprite() {
    if (Moves_Img) Moves_Img->setOrder(guideOrder);
}

void GamePanelUI::GuideRestoreSprite() {
    if (Moves_Img) Moves_Img->setOrder(mascotOrder);
}

void GamePanelUI::GuideEnhanceSpritePanda() {
    if (panda) panda->Thehighest();
}

void GamePanelUI::GuideRestoreSpritePanda() {
    if (panda) panda->Restore();
}

// The panda.

void GamePanelUI::OpenpandaSkill() {
    if (!panda || !panda->skillReady) return;
    Guide* guide = Guide::action.get();
    const bool guided = guide && guide->ClickPanda;  // the tutorial waits for this tap and keeps the panda
    // A second tap calls the panda off: both flags drop, the count returns to 0 and the frozen
    // background closes. During the tutorial step that waits for this tap, the cancel is skipped.
    if (DataManager::isPanda && !guided) {
        DataManager::NowPanda = DataManager::isPanda = false;
        DataManager::iPandaCount = 0;
        if (GameUI* overlay = GameUI::action.get()) overlay->CloseBgFrozen(false);
        return;
    }
    // This must come before the flags are set, because CheckUseSkill() refuses while isPanda is
    // true. For the same reason a guided tap with the panda already on ends here and does not
    // advance the tutorial.
    if (!CheckUseSkill()) return;
    DataManager::NowPanda = DataManager::isPanda = true;
    DataManager::iPandaCount = 0;
    if (GameUI* overlay = GameUI::action.get()) overlay->OpenBgFrozen();
    // The tutorial moves on only after the panda is active and its overlay has been opened.
    if (guided) guide->ActionNext();
}

// Developer buttons.

void GamePanelUI::DebugWinButton() {
    if (PassLevel* level = PassLevel::action.get()) level->Win();
}

void GamePanelUI::Debug1() {
    DataManager::isPlayDebug = !DataManager::isPlayDebug;
}

// Back from the background: the pause panel opens once the board lets it.

void GamePanelUI::onApplicationPause(bool paused) {
    // Only the return to the game matters here; going to the background starts nothing.
    if (!paused) startRoutine(afterResume());
}

engine::Routine GamePanelUI::afterResume() {
    // A panel or a tutorial step already holds the player; the pause panel would only cover it.
    if (!ui::UI::Instance().nothingOpen() || GuideUI::action) co_return;
    // The first try comes at once, then one after each resumeTry seconds until resumeTryFor is
    // passed. If the board stays busy all that time, the routine ends without pausing.
    for (float tried = 0; tried <= resumeTryFor; tried += resumeTry) {
        if (!isUseQP() && !data().bplayGameSkill && !DataManager::bSkillIng && !PassLevel::isWinFlag &&
            CheckUseSkill()) {
            // Saved before the panel opens, so the mark is already there for whatever reads it
            // while the panel starts.
            data().SaveDBKey("houtaiPause", 1);
            engine::log::info("level {} paused on coming back", levelIndex());
            ui::UI::Instance().OpenPanel(ui::UIPanelType::Pause);
            co_return;
        }
        co_await engine::seconds(resumeTry);
    }
}

}  // namespace hud
