/*
 * Plays the closing screen of a won level as a chain of routines. PlayWinAnim pays the stars and
 * starts sequence, which calls PlayStarAni or leaves that to the streak panel; starsAndAfter then
 * waits for piggyBank and ends in OpenNextBtn. Flags such as running_, starsStarted_ and leaving_
 * only ever go from false to true and keep a step from running twice on one screen, while saved
 * keys per level keep a payment from being repeated on a later one. awake must run first, since it
 * finds the nodes and leaves null for those the template lacks.
 */
#include "results/win_screen.h"

#include "ads/ads_admob.h"
#include "ads/ads_all.h"
#include "ads/my_rate.h"
#include "board/level/level_manager.h"
#include "engine/clip/animator.h"
#include "engine/core/ease.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/saved_keys.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "hud/game_panel_ui.h"
#include "hud/game_ui.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/btn_animation_base.h"
#include "ui/music_controller.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

#include <algorithm>

namespace results {
namespace {

using engine::Ease;
using foundation::DataManager;

// Saved keys of the win screen; a level and a star index complete them.
constexpr std::string_view starGoldPaid = "DB_GoogleRewardGBForWin";  // + level + "Start_" + star (1 to 3)
constexpr std::string_view videoTaken = "DB_GoogleRewardFreeeBtn";    // + level
constexpr std::string_view feizhuOpen = "DB_FeizhuOpenFlag";
constexpr std::string_view feizhuStarGiven = "DB_oldfeizhustar_";  // + level + "-" + index (0 to 2)
constexpr std::string_view feizhuGold = "DB_FeizhuGB";
constexpr std::string_view feizhuFirstFull = "DB_FeizhuGBFirstFull";
constexpr std::string_view winsOfDay = "FB_successnum";  // + day
constexpr std::string_view levelKind = "FB_Leveltype";

constexpr float slideSeconds = 0.6f;
constexpr float slideDepth = -16;     // world units: well below the screen
constexpr float canvasSlide = -1600;  // design pixels, for what stands on the canvas
constexpr float afterWinSound = 0.6f;
constexpr float pageEntrance = 0.45f;
constexpr float beforeExit = 0.6f, beforeExitShown = 0.2f;
constexpr float starSpacing = 0.3f;
constexpr float starFade = 0.7f;
constexpr float starLanding = 0.16f;  // the star's sound and sparks, after its own delay
// The sum of the three scale steps in starsAndAfter, 0.2 + 0.06 + 0.05; it has to follow when they
// change.
constexpr float starsDone = 0.31f;    // the last star's scale has settled
constexpr float gemSpacing = 0.75f, beforeGems = 0.1f;
constexpr float nextShift = 150;  // Next moves to the middle when the video button is hidden
constexpr engine::Vec2 buttonRow{0, -400};
constexpr engine::Vec2 coinStart{0, 150};
constexpr int streakRewardsFrom = 4;
constexpr float goldBesideBank = -110;  // the gold's x when the piggy bank stands beside it

DataManager& data() {
    return DataManager::Instance();
}

// Level 12 and star 3 give "DB_GoogleRewardGBForWin12Start_3". Saved games hold these names, so
// another format would make paid stars payable again.
std::string starGoldKey(int level, int star) {
    return std::string(starGoldPaid) + std::to_string(level) + "Start_" + std::to_string(star);
}

// Level 21 and index 0 give "DB_oldfeizhustar_21-0"; the index starts at 0 here, while the gold
// key counts its stars from 1.
std::string feizhuStarKey(int level, int index) {
    return std::string(feizhuStarGiven) + std::to_string(level) + "-" + std::to_string(index);
}

std::string videoKey(int level) {
    return foundation::keys::composed(videoTaken, level);
}

engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* found = root.find(path);
    return found ? found->get<engine::Text>() : nullptr;
}

void setActive(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

void sound(std::string_view key) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->playNow(key);
}

}  // namespace

void WinScreen::awake() {
    screen = engine::Ref<WinScreen>(*this);
    engine::Node& root = node();
    Page = root.find("Page");
    for (std::size_t i = 0; i < Star.size(); ++i) Star[i] = root.find("Page/Star" + std::to_string(i + 1));
    TitleText = textAt(root, "Page/TitleText");
    ScoreText = textAt(root, "Page/score/ScoreText");
    GbNumberText = textAt(root, "Page/Gold/GbNumberText");
    score = root.find("Page/score");
    Next_Btn = root.find("Next_Btn");
    Free_Btn = root.find("Free_Btn");
    FreeImage = root.find("FreeImage");
    ExitBtn = root.find("Page/ExitBtn");
    zhuaniObj = root.find("Page/zhuaniObj");
    bindButton(Next_Btn, &WinScreen::NextBtnCallBack);
    bindButton(Free_Btn, &WinScreen::OpenAdForWinUI);
    bindButton(ExitBtn, &WinScreen::OnWinUIClose);
    if (engine::Node* label = root.find("Page/score/Label")) foundation::SetLanguageText(*label, "Win_Score");
    if (engine::Node* next = root.find("Next_Btn/NextText")) foundation::SetLanguageText(*next, "Win_Next");
    // The level start hides the celebration until it is earned.
    setActive(zhuaniObj, false);
    setActive(score, false);
}

void WinScreen::onDestroy() {
    // A newer screen may have published itself already, and the end of the old one must not wipe
    // that.
    if (screen.get() == this) screen = nullptr;
}

// Click and action are separate callbacks: the click raises pressPending_, the action lowers it
// and runs the handler, and busy() holds in between. Both capture a Ref and test it, so a callback
// that comes after the screen has gone does nothing.
void WinScreen::bindButton(engine::Node* button, void (WinScreen::*handler)()) {
    if (!button) {
        engine::log::error("UI error : the win screen lacks a button");
        return;
    }
    auto* animated = button->get<ui::BtnAnimationBase>();
    if (!animated) animated = &button->add<ui::BtnAnimationBase>();
    animated->SetType(ui::BtnType::NONE);
    // The press is seen before it acts; until then the screen is not waiting for the player.
    button->require<engine::Button>().onClick([self = engine::Ref<WinScreen>(*this)] {
        if (self) self->pressPending_ = true;
    });
    animated->SetAction([self = engine::Ref<WinScreen>(*this), handler] {
        WinScreen* me = self.get();
        if (!me) return;
        me->pressPending_ = false;
        // Once one way out has been taken, later presses are dropped.
        if (!me->leaving_) (me->*handler)();
    });
}

int WinScreen::level() const {
    return board::LevelManager::Instance().iLevelIndex;
}

// Reads the gold back from the label rather than from starGold_, so it includes the video's gold
// once the coin has landed. A missing label, or a text on which toInt throws, counts as 0.
int WinScreen::shownGold() const {
    if (!GbNumberText) return 0;
    try {
        return foundation::toInt(GbNumberText->text());
    } catch (const std::exception& error) {
        engine::log::error("the win screen's gold shows no number: {}", error.what());
        return 0;
    }
}

// running_ is never cleared, so it is buttonsShown_ that ends the way in. An open panel also ends
// the wait, because the player has to act on it, but a pending press counts in every case.
bool WinScreen::busy() const {
    return pressPending_ || (running_ && !buttonsShown_ && ui::UI::Instance().GetUICount() == 0);
}

// Stars are paid from 1 upwards, so a paid key for the highest star means the lower ones are paid
// too. A level won with 1 star before and 3 now skips star 1, marks 2 and 3 and returns 2.
int WinScreen::GoogleRewardGBForWin(int level, int stars) {
    if (stars <= 0 || data().GetDBKey(starGoldKey(level, stars), 0) == 1) return 0;
    int paid = 0;
    for (int star = 1; star <= stars; ++star) {
        const std::string key = starGoldKey(level, star);
        if (data().GetDBKey(key, 0) == 1) continue;
        data().SaveDBKey(key, 1);
        paid += goldPerStar;
    }
    // The sum is at least goldPerStar here, as the early return has dealt with a highest star that
    // was paid before.
    foundation::UserManager::Instance().addGold(paid);
    return paid;
}

// The optional tells "not paid yet" from "paid 0", so a second call does nothing even when the
// first found no new star. It also keeps the amount for PlayWinAnim, whichever caller paid.
void WinScreen::payNewStars() {
    if (!starGold_) starGold_ = GoogleRewardGBForWin(level(), board::LevelManager::Instance().iStarResult);
}

void WinScreen::PlayWinAnim() {
    if (running_) return;
    running_ = true;
    const board::LevelManager& model = board::LevelManager::Instance();
    payNewStars();
    // payNewStars has just made sure that there is a value to read.
    const int paid = *starGold_;
    // Without new gold the label keeps the text it has.
    if (paid > 0 && GbNumberText) GbNumberText->setText("+" + std::to_string(paid));
    engine::log::info("the win screen of level {}: {} stars, {} gold for new stars", level(), model.iStarResult, paid);
    startRoutine(sequence());
}

// Everything that stood over the board goes down and out of view, the board with it.
void WinScreen::slideAway() {
    // The board moves to a fixed world height, while the canvas nodes below move by a distance
    // from where each one stands.
    if (session::PassLevel* level = session::PassLevel::action.get(); level && level->Screen_play)
        engine::tween(*level->Screen_play).moveY(slideDepth, slideSeconds).inWorld();
    for (const char* name : {"Canvas/GoalStrip", "TopParent1"})
        if (engine::Node* found = engine::world().find(name))
            engine::tween(*found).moveBy({0, canvasSlide}, slideSeconds);
    // The level screen is a canvas of its own: its widgets go down out of view.
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get())
        for (const auto& widget : screen->node().children())
            engine::tween(*widget).moveBy({0, canvasSlide}, slideSeconds);
}

engine::Routine WinScreen::sequence() {
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->BG_Stop();
    sound("ui_win");
    co_await engine::seconds(afterWinSound);
    ads::AdsAdmob::Instance().HideBaner();
    const board::LevelManager& model = board::LevelManager::Instance();
    if (ScoreText) ScoreText->setText(std::to_string(model.GetScore()));
    // The stars and the piggy bank work from this copy, so it must be set before PlayStarAni can
    // run.
    feizhuStar = model.iStarResult;
    slideAway();
    if (TitleText) {
        std::string title = foundation::localizedText("Win_Level").value_or("{}");
        // Only the first placeholder is filled; without a translation the title is the bare level
        // number.
        if (const auto at = title.find("{}"); at != std::string::npos) title.replace(at, 2, std::to_string(level()));
        TitleText->setText(title);
    }
    if (Page) {
        Page->setActive(true);
        Page->setScale(0.6f);
        // The fade takes 0.27 of the 0.45 seconds, so the page is opaque before its scale settles.
        engine::tween(*Page).scale(1, pageEntrance).ease(Ease::outBack).fadeFrom(0, pageEntrance * 0.6f);
    }
    const int streak = data().GetDBKey(foundation::keys::winStreak, 0);
    if (streak >= streakRewardsFrom) {
        DataManager::blianxujiangliCaiqiu = true;
        DataManager::blianxujianglihengxiang = true;
        DataManager::blianxujianglizadan = true;
    }
    // With the reward flag set, a streak of 3 opens the panel and this routine ends; the stars
    // then wait for the panel to call PlayStarAni. A streak of 4 or more goes straight on to them.
    if (streak < streakRewardsFrom && DataManager::WininrowPanelOpenReward)
        ui::UI::Instance().OpenPanel(ui::UIPanelType::WininrowPanel);
    else
        PlayStarAni();
}

void WinScreen::PlayStarAni() {
    // Only a win screen on its way in goes on to its stars: the streak panel opened for information does not.
    if (!running_ || starsStarted_) return;
    starsStarted_ = true;
    startRoutine(starsAndAfter());
}

engine::Routine WinScreen::starsAndAfter() {
    hud::GameUI* overlay = hud::GameUI::action.get();
    if (overlay) overlay->ShowWinTopGoldAndBox();
    co_await engine::seconds(beforeExit);
    // Fetched again, because the overlay may have gone during the wait.
    if ((overlay = hud::GameUI::action.get())) overlay->lineAdd1();
    co_await engine::seconds(beforeExitShown);
    setActive(ExitBtn, true);
    if (ExitBtn) ui::BaseUIAnimation::instance().CreateButton(ExitBtn, false);
    // The clamp keeps every index below within Star, whatever result the model held.
    const int stars = std::clamp(feizhuStar, 0, int(Star.size()));
    for (int k = 0; k < stars; ++k) {
        engine::Node* full = Star[std::size_t(k)] ? Star[std::size_t(k)]->find("Full") : nullptr;
        if (!full) continue;
        // All tweens are started in this one pass and spaced by their delays alone: 0, 0.3 and 0.6
        // seconds. The loop after it only keeps time with them for sounds and sparks.
        const float d = starSpacing * float(k);
        full->setActive(true);
        full->setScale(5);
        engine::tween(*full).fadeFrom(0, starFade).delay(d);
        engine::tween(*full)
            .scale(0.9f, 0.2f)
            .delay(d)
            .ease(Ease::inOutSine)
            .then()
            .scale(1.1f, 0.06f)
            .ease(Ease::outSine)
            .then()
            .scale(1.0f, 0.05f)
            .ease(Ease::outSine);
    }
    for (int k = 0; k < stars; ++k) {
        // Three stars sound at 0.16, 0.46 and 0.76 seconds after the tweens were started.
        co_await engine::seconds(k == 0 ? starLanding : starSpacing);
        sound("ui_winStar_" + std::to_string(k + 1));
        if (Star[std::size_t(k)]) engine::world().instantiate(starParticle, Star[std::size_t(k)]);
    }
    // Waits 0.15 seconds more, so three stars end at 0.91, which is the last delay of 0.6 plus
    // starsDone.
    if (stars > 0) co_await engine::seconds(starsDone - starLanding);
    // From this level on the buttons wait until the piggy bank is through; piggyBank may return
    // early, and the buttons still come.
    if (level() >= feizhuOpenLevel) co_await piggyBank();
    OpenNextBtn();
}

// Each new star is marked and its gems are saved one by one, before piggyBank plays any of their
// clips. A star marked earlier is passed over, so a repeated win with the same stars returns an
// empty list.
std::vector<int> WinScreen::fillPiggyBank(int level, int stars) {
    std::vector<int> given;
    for (int i = 0; i < std::min(stars, 3); ++i) {
        const std::string key = feizhuStarKey(level, i);
        if (data().GetDBKey(key, 0) != 0) continue;
        data().SaveDBKey(key, 1);
        given.push_back(i);
        int bank = data().GetDBKey(feizhuGold, 0) + feizhuPerStar;
        // The bank stops at feizhuFull: from 290, two new stars lead to 300 and 300. The second
        // star is still marked and returned, so it gets its clip as well.
        if (bank >= feizhuFull) {
            bank = feizhuFull;
            if (data().GetDBKey(feizhuFirstFull, 0) == 0) data().SaveDBKey(feizhuFirstFull, 1);
        }
        data().SaveDBKey(feizhuGold, bank);
    }
    return given;
}

engine::Routine WinScreen::piggyBank() {
    data().SaveDBKey(feizhuOpen, 1);
    if (GbNumberText) GbNumberText->node().parent()->setX(goldBesideBank);
    engine::Animator* bank = zhuaniObj ? zhuaniObj->get<engine::Animator>() : nullptr;
    if (!bank) co_return;
    zhuaniObj->setActive(true);
    bank->play("fx_feizhu_jiesuan_appear");
    auto appeared = bank->waitForEnd();
    co_await appeared;
    // The bank is filled and its gems are shown once per screen.
    if (!bplayZhu) {
        bplayZhu = true;
        const std::vector<int> given = fillPiggyBank(level(), feizhuStar);
        // Read after the filling, so a win that fills the bank plays the full version for all its
        // gems.
        const bool full = data().GetDBKey(feizhuGold, 0) >= feizhuFull;
        if (!given.empty()) co_await engine::seconds(beforeGems);
        for (std::size_t n = 1; n <= given.size(); ++n) {
            if (!zhuaniObj) co_return;
            // The clip number counts the gems of this win, not the stars: if only the third star
            // is new, clip 1 plays.
            bank->play(std::string(full ? "fx_feizhu_zuanshi_hit0" : "fx_jiesuan_zuanshi_ruguan0") + std::to_string(n));
            // The last gem needs no spacing, since the wait for the clip's end follows the loop.
            if (n < given.size()) co_await engine::seconds(gemSpacing);
        }
        auto gemsIn = bank->waitForEnd();
        co_await gemsIn;
    }
    if (!bendZhu) {
        bendZhu = true;
        if (hud::GameUI* overlay = hud::GameUI::action.get()) overlay->clickBaoxiang = false;
        bank->play("fx_jinzhu_end");
        auto ended = bank->waitForEnd();
        co_await ended;
        zhuaniObj->setActive(false);
        // Brings the gold back from goldBesideBank to the middle once the bank is hidden.
        if (GbNumberText) engine::tween(*GbNumberText->node().parent()).moveX(0, pageEntrance).ease(Ease::outBack);
    }
}

void WinScreen::OpenNextBtn() {
    // From here on busy() depends on a pending press alone.
    buttonsShown_ = true;
    setActive(score, true);
    setActive(Next_Btn, true);
    setActive(Free_Btn, true);
    setActive(FreeImage, false);
    if (Next_Btn) ui::BaseUIAnimation::instance().CreateButton(Next_Btn, true);
    const bool taken = data().GetDBKey(videoKey(level()), 0) == 1;
    const bool offered = videoAvailable && videoAvailable();
    // A video that was already taken does not hide the button by itself: if the label shows gold,
    // the button stays and update() keeps it unclickable. Without a video on offer it is hidden in
    // either case.
    if ((shownGold() == 0 && taken) || !offered) {
        setActive(Free_Btn, false);
        // The shift is relative to where the button stands, so this may run only once per screen.
        if (Next_Btn) Next_Btn->setX(Next_Btn->position().x + nextShift);
    }
}

void WinScreen::update() {
    if (!Free_Btn || !Free_Btn->activeInHierarchy()) return;
    const float now = float(engine::world().time().gameTime());
    // hasVideoTime starts at -5, so even at game time 0 the first check is due at once; after that
    // the video is asked about at most every half second.
    if (now - hasVideoTime < delayTime) return;
    hasVideoTime = now;
    const bool clickable = videoAvailable && videoAvailable() && data().GetDBKey(videoKey(level()), 0) == 0;
    if (engine::Button* button = Free_Btn->get<engine::Button>()) button->setInteractable(clickable);
}

void WinScreen::OpenAdForWinUI() {
    // Blocks a second request at once. update() allows the button again at a later check if a
    // video is still on offer and this level's reward has not been paid.
    if (Free_Btn)
        if (engine::Button* button = Free_Btn->get<engine::Button>()) button->setInteractable(false);
    // Calling an empty std::function would throw, so a screen without a video provider stops here.
    if (!requestVideo) {
        engine::log::info("no rewarded video can be shown on the win screen");
        return;
    }
    requestVideo(videoTag);
}

// A reward that arrives again for the same level, however it comes, pays nothing more.
void WinScreen::ResAdForWinUI() {
    const std::string key = videoKey(level());
    if (data().GetDBKey(key, 0) == 1) {
        engine::log::info("the video reward of level {} was paid already", level());
        return;
    }
    // The label changes only when the coin lands, so the old amount is read now and handed to
    // coinFlight.
    const int before = shownGold();
    foundation::UserManager::Instance().addGold(videoGold);
    // Gold and key are settled before the coin is made, so the payment does not depend on the
    // flight being finished.
    data().SaveDBKey(key, 1);
    setActive(FreeImage, false);
    setActive(Free_Btn, false);
    // An absolute place, so it is right whether or not the button has been moved before.
    if (Next_Btn) Next_Btn->setPosition(buttonRow);
    engine::Node* parent = FreeImage ? FreeImage->parent() : &node();
    engine::Node& coin = engine::world().instantiate(winfreeObj, parent);
    coin.setPosition(coinStart);
    startRoutine(coinFlight(engine::Ref<engine::Node>(coin), before));
}

// The coin grows for 0.9 seconds, sets off at 1.0 and lands at 1.5, when the label changes.
engine::Routine WinScreen::coinFlight(engine::Ref<engine::Node> coin, int shownBefore) {
    coin->setScale(0.2f);
    engine::tween(*coin)
        .scale(0.5f, 0.3f)
        .ease(Ease::outSine)
        .then()
        .scale(0.8f, 0.3f)
        .ease(Ease::inSine)
        .then()
        .scale(1, 0.3f)
        .ease(Ease::outSine);
    co_await engine::seconds(1.0f);
    // The coin may have been destroyed during a wait, so the Ref is tested after each one.
    if (!coin) co_return;
    // Without a gold label the target is the coin's own place, and it stays where it is.
    const engine::Vec2 target = GbNumberText ? GbNumberText->node().worldPosition() : coin->worldPosition();
    engine::tween(*coin).move(target, 0.5f).inWorld().ease(Ease::outSine);
    co_await engine::seconds(0.5f);
    // The total is built from the amount passed in: 2 shown before and 5 for the video give "+ 7".
    if (GbNumberText) GbNumberText->setText("+ " + std::to_string(shownBefore + videoGold));
    if (coin) coin->destroy();
}

// Level 5 brings neither prompt nor interstitial, level 6 can bring the rating prompt, and from 7
// on an interstitial is requested whenever the rating is not available.
void WinScreen::NextBtnCallBack() {
    // Shared with OnWinUIClose, so whichever way out comes first wins and the scene changes once.
    if (leaving_) return;
    leaving_ = true;
    const int played = DataManager::iSelectNowLv;
    foundation::analytics::event("Level", "lvpass", std::to_string(played));
    // Past the first levels a win may ask for a rating; when it does not, later levels offer an interstitial.
    if (ads::MyRate& rate = ads::MyRate::Instance(); played > rateFromLevel && rate._isShowRateAvailable())
        rate.Show();
    else if (played > interstitialFromLevel)
        ads::AdsAll::Instance().ShowInterstitial();
    if (ui::MusicController* music = ui::MusicController::Music.get()) music->BG_menu();
    sound("button");
    foundation::UserManager::NowOverLevelOpenUI = played;
    board::LevelManager::isNetLoadOver = false;
    const std::string today = foundation::keys::composed(winsOfDay, foundation::Util::GetNowTime_Day());
    // A day without a saved count starts from 0, so its first win stores 1.
    data().SaveDBKey(today, data().GetDBKey(today, 0) + 1);
    data().SaveDBKey(levelKind, std::string_view("normal"));
    // The map shows the stars and walks to the level the win opened, whose start panel then opens.
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
}

void WinScreen::OnWinUIClose() {
    if (leaving_) return;
    leaving_ = true;
    // Cleared before the scene change, which sets this way out apart from Next; it also skips the
    // rating, the interstitial and the day's win count.
    board::LevelManager::Instance().bOpenNewLevel = false;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
}

}  // namespace results
