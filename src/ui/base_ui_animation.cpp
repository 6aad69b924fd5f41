/*
 * Runs the interface's motion as tweens and short routines on one component, and does the
 * follow-up work in their completion callbacks. A window's exit tween leads to End, which closes
 * the window and then checks the flags in DataManager to choose what opens next. A goal icon goes
 * from GatherAnimation through EndAnimation to the level session, and a flight started by
 * FlyAnimationNew finishes in EndFlyNew, which updates the counter and may win the level; flyCount
 * links the two ends. ShowProp starts one routine for each reward. Callbacks that use a node hold
 * it through a Ref and test it first, because the node may be destroyed while the tween runs.
 */
#include "ui/base_ui_animation.h"

#include "board/level/level_manager.h"
#include "board/pieces/candy_obj.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/ddol_singleton.h"
#include "foundation/saved_keys.h"
#include "session/bubble.h"
#include "session/candy_ico.h"
#include "session/candy_shuffle_parent.h"
#include "session/pass_level.h"
#include "ui/ui_manager.h"
#include "ui/ui_sound.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Vec2;

constexpr const char* windowPanel = "Panel";
constexpr const char* centreMask = "mask";
constexpr const char* playBackground = "Panel/bg";
constexpr const char* playShare = "Share";
// Far enough up or down to hide a panel: windows enter from +1500 and leave towards -1500.
constexpr float offScreen = 1500;
constexpr int playBackgroundOrder = 2001;
constexpr int playShareOrder = 1001;
// The starting height of the play background, which then moves to whatever y the node had before
// the tween.
constexpr float playRise = -211;
constexpr float boosterFrom = 0.1f;
constexpr int boxParticleRaise = 6;  // the interface order of a box's burst, above the box
constexpr float boxLife = 2;
constexpr Vec2 awardIconSize{284, 200};

// One reward's offset from its parent and its wait in seconds, counted from the ShowProp call
// rather than from the reward before it.
struct AwardPlace {
    Vec2 pos;
    float delay;
};

/// Where the rewards of a display of 1 to 6 stand, and when each comes.
const std::array<std::vector<AwardPlace>, 6> awardLayouts{{
    {{{0, 150}, 0.1f}},
    {{{-150, 150}, 0.1f}, {{150, 150}, 0.5f}},
    {{{-250, 150}, 0.1f}, {{0, 150}, 0.5f}, {{250, 150.5f}, 1}},
    {{{-150, 250}, 0.1f}, {{150, 250}, 0.5f}, {{-150, 0}, 1}, {{150, 0}, 1.5f}},
    {{{-250, 250}, 0.1f}, {{0, 250}, 0.5f}, {{250, 250}, 1}, {{-150, 0}, 1.5f}, {{150, 0}, 2}},
    {{{-250, 250}, 0.1f}, {{0, 250}, 0.5f}, {{250, 250}, 1}, {{-250, 0}, 1.5f}, {{0, 0}, 2}, {{250, 0}, 2.5f}},
}};
// One reward takes three of these steps, 0.9 s: up to 1.5 times its scale, down to 0.8, and back
// to its own.
constexpr float awardStep = 0.3f;
constexpr float awardCountLag = 0.1f;
constexpr float awardFadeDelay = 0.5f;
constexpr float awardFade = 0.5f;
// Counted from the same moment as the fade, so it must stay longer than awardFadeDelay plus
// awardFade (0.5 + 0.5 = 1 s), or the nodes would go before they have faded out.
constexpr float awardLinger = 1.5f;

constexpr Vec2 iconPopFrom{0.5f, 0.5f};
constexpr Vec2 iconPopTo{1.1f, 1.1f};
constexpr float iconPopSeconds = 0.1f;
constexpr int pathResolution = 10;
constexpr const char* gatheredObstacleKey = "CO1";
constexpr int landingThrottle = 200;
constexpr float gatherRaiseDelay = 0.2f;
constexpr float autoGatherBend = 1;
constexpr float boosterGatherBend = 5;
constexpr float boosterGatherToss = 8;
constexpr float autoDealBend = 2;
constexpr float boosterDealBend = 5;
constexpr float dealSpeed = 10;  // world units a second, on top of the fixed part

foundation::DataManager& data() {
    return foundation::DataManager::Instance();
}

void openWindow(EnumUIType type) {
    UIManager::Instance().OpenUI(type);
}

// Looks the component up when the movement ends instead of holding a pointer to it from the start.
void endLater(engine::Tween movement, EnumUIType type) {
    movement.onComplete([type] { BaseUIAnimation::instance().End(type); });
}

void destroyIfLive(const Ref<Node>& node) {
    if (Node* held = node.get()) held->destroy();
}

// The size test comes first, so an empty key is refused before key[0] is read, and a longer key
// such as "CO1" does not pass because of its first letter.
bool isColourKey(std::string_view key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
}

/// Draws the piece on `obj`, if it is one, above the board once `delay` has passed.
void raiseLater(Node& obj, float delay) {
    auto* piece = obj.get<board::CandyObj>();
    if (!piece) return;
    // The tween serves only as a timer. The piece is held by Ref because it may be destroyed
    // during the wait.
    engine::tween(obj).wait(delay).onComplete([piece = Ref<board::CandyObj>(piece)] {
        if (piece) piece->ChangeCandySwitchHigh(true, BaseUIAnimation::flyingPieceOrder);
    });
}

}  // namespace

// Falls back to a host found by name, so an existing persistent root is reused and a second one is
// not created. The result comes straight from add and does not depend on `action` being set.
BaseUIAnimation& BaseUIAnimation::instance() {
    if (BaseUIAnimation* live = action.get()) return *live;
    engine::World& world = engine::world();
    Node* host = world.find(foundation::persistentHostName);
    if (!host) {
        host = &world.createRoot(std::string(foundation::persistentHostName));
        host->keepAcrossLoads();
    }
    return host->add<BaseUIAnimation>();
}

void BaseUIAnimation::configure(const engine::Fields& fields) {
    fields.allowOnly({"Bgmask", "AwardImgObj", "lightObj_", "BoxRewardObj"});
    // Each field is read with its present value as the fallback, so a field left out keeps the
    // default from the class.
    Bgmask = fields.text("Bgmask", Bgmask);
    AwardImgObj = fields.text("AwardImgObj", AwardImgObj);
    lightObj_ = fields.text("lightObj_", lightObj_);
    BoxRewardObj = fields.text("BoxRewardObj", BoxRewardObj);
}

void BaseUIAnimation::awake() {
    // A later copy must leave before the lines below, or it would replace the published instance
    // and keep its own root alive as well.
    if (BaseUIAnimation* first = action.get(); first && first != this) {
        node().destroy();
        return;
    }
    action = engine::Ref<BaseUIAnimation>(*this);
    // Keeps the whole root, so whatever else stands under it also survives scene loads.
    node().root().keepAcrossLoads();
}

// Buttons.

engine::Tween BaseUIAnimation::pulse(Node& obj) {
    // Both scale tweens start together, as there is no then() between them; the 1 s delay makes
    // the second begin as the first ends. The cycle finishes at (0.95, 1.04), and a repeat starts
    // from there.
    return engine::tween(obj)
        .scale({1.04f, 0.95f}, 1)
        .ease(Ease::inOutSine)
        .scale({0.95f, 1.04f}, 1.2f)
        .delay(1)
        .ease(Ease::inOutSine);
}

engine::Tween BaseUIAnimation::squash(Node& obj) {
    return engine::tween(obj)
        .scale({0.7f, 0.7f}, 0.1f)
        .scale({0.7f, 0.95f}, 0.1167f)
        .scale({0.8f, 0.7f}, 0.1167f)
        .scale({0.75f, 0.85f}, 0.083f)
        .scale({0.8f, 0.8f}, 0.083f);
}

void BaseUIAnimation::CreateButton(Node* obj, bool bloop) {
    if (!obj) return;
    // scaleFrom ends at the scale the node has now, so the button must already be at its resting
    // scale when this is called.
    auto pop = engine::tween(*obj).scaleFrom({0, 0}, 0.5f).ease(Ease::outBack);
    if (bloop)
        pop.onComplete([button = Ref<Node>(obj)] {
            if (button) BaseUIAnimation::instance().ButtonPingpong(*button);
        });
}

// Each finished cycle starts the next, and the chain stops once the node is gone. Call it once for
// a button: a second call starts a second chain beside the first.
void BaseUIAnimation::ButtonPingpong(Node& obj) {
    pulse(obj).onComplete([button = Ref<Node>(obj)] {
        if (button) BaseUIAnimation::instance().ButtonPingpong(*button);
    });
}

// Clears the guard without reading it, so testing bClick before the call is up to the caller.
void BaseUIAnimation::ClickButton(Node& obj) {
    foundation::DataManager::bClick = false;
    playUiSound("button");
    // Started with the squash and after it, the bounce back is the one that shows.
    squash(obj).scale(1, 0.334f).ease(Ease::outBounce);
    // The routine runs on this component and not on the button, so the guard comes back even if
    // the press closes the button's window.
    startRoutine(SetClickState());
}

engine::Routine BaseUIAnimation::SetClickState() {
    co_await engine::seconds(clickGuardTime);
    foundation::DataManager::bClick = true;
}

// Windows.

void BaseUIAnimation::StartAnimation(Node& obj) {
    Node& panel = obj.at(windowPanel);
    // Moved out of sight at once, otherwise the panel would show in its final place during the
    // short wait in windowEntrance.
    panel.setPosition({0, offScreen});
    startRoutine(windowEntrance(Ref<Node>(panel)));
}

// Waits a moment before sliding, and takes a Ref because the window may go in that time; then the
// camera is not blurred either. The position is set again after the wait, so the slide starts from
// the top even if the panel was moved meanwhile.
engine::Routine BaseUIAnimation::windowEntrance(Ref<Node> panel) {
    co_await engine::seconds(0.01f);
    if (!panel) co_return;
    engine::world().camera().blur = windowBlur;
    panel->setPosition({0, offScreen});
    // Drops 50 past its resting place in 0.2 s and settles back in 0.1 s, so the entrance takes
    // 0.3 s.
    engine::tween(*panel).moveY(-50, 0.2f).ease(Ease::outSine).then().moveY(0, 0.1f).ease(Ease::inSine);
}

void BaseUIAnimation::ReleaseAnimation(Node& obj, EnumUIType type) {
    // The blur goes as the exit starts, not when it ends. The panel then lifts to 50 and drops out
    // through the bottom, and End runs after 0.3 s.
    engine::world().camera().blur = 0;
    Node& panel = obj.at(windowPanel);
    endLater(engine::tween(panel).moveY(50, 0.1f).ease(Ease::outSine).then().moveY(-offScreen, 0.2f).ease(Ease::inSine),
             type);
}

void BaseUIAnimation::StartAnimation_PLAY(Node& obj) {
    StartAnimation(obj);
    Node* background = obj.find(playBackground);
    if (!background) return;
    Node* share = background->find(playShare);
    // The background and its share button are drawn in front of the rest while the panel rises into place.
    const std::optional<int> backgroundOrder = background->order();
    // The saved orders are optional, so a node that had no order of its own gets that state back
    // rather than a number.
    const std::optional<int> shareOrder = share ? share->order() : std::nullopt;
    background->setOrder(playBackgroundOrder);
    if (share) share->setOrder(playShareOrder);
    // The background lies inside the panel, so this movement adds to the panel's slide. It begins
    // after 0.2 s, when the panel has almost come to rest, and keeps the background's own x.
    engine::tween(*background)
        .moveFrom({background->position().x, playRise}, 0.2f)
        .delay(0.2f)
        .ease(Ease::outBack)
        .onComplete([background = Ref<Node>(background), share = Ref<Node>(share), backgroundOrder, shareOrder] {
            if (background) background->setOrder(backgroundOrder);
            if (share) share->setOrder(shareOrder);
        });
}

// Dims the scene with the mask instead of the camera blur that StartAnimation uses. The mask may
// be absent, but the panel is required.
void BaseUIAnimation::StartAnimation_CenterUI(Node& obj, bool) {
    if (Node* mask = obj.find(centreMask)) engine::tween(*mask).fade(0.2f, 0.5f).ease(Ease::inSine);
    Node& panel = obj.at(windowPanel);
    engine::tween(panel).moveFrom({panel.position().x, offScreen}, 0.5f).ease(Ease::outSine);
    iparUI_winStar = 1;
}

void BaseUIAnimation::ReleaseWinEndPanel(Node& obj, EnumUIType type) {
    // The mask and the panel both take 0.5 s, so the dimming has gone by the time End closes the
    // window.
    if (Node* mask = obj.find(centreMask)) engine::tween(*mask).fade(0, 0.5f).ease(Ease::outSine);
    endLater(engine::tween(obj.at(windowPanel)).moveY(-offScreen, 0.5f).ease(Ease::inSine), type);
}

void BaseUIAnimation::End(EnumUIType type) {
    // The close comes first: while this window still counted as open, the one-window rule could
    // refuse the next one.
    UIManager::Instance().CloseUI(type);
    auto& flags = data();
    // The first window opened wins: the one-window rule refuses the others.
    if (type == EnumUIType::PlayUI && flags.b_openGoolgeVideo) return openWindow(EnumUIType::GoogleVideoUI);
    if (type == EnumUIType::GoogleVideoUI && flags.bBuyLivesUI) return openWindow(EnumUIType::BuyLivesUI);
    if (type == EnumUIType::LoveSaleUI && flags.bOpenShopUI) {
        flags.bOpenShopUI = false;
        openWindow(EnumUIType::BuyGoldUI);
    }
    if (type == EnumUIType::SignUI && flags.bOpenSign) {
        flags.bOpenSign = false;
        openWindow(EnumUIType::FriendsUI);
    }
    if (type == EnumUIType::PauseUI && flags.bOpenExitUI) {
        flags.bOpenExitUI = false;
        openWindow(EnumUIType::ExitUI);
    }
    // The flag holds back the play window for one close: when set, nothing opens here and it is
    // cleared, so the next close of this window with the flag still clear opens PlayUI.
    if (type == EnumUIType::FreeDropsUI) {
        if (!flags.bFreeDrops) openWindow(EnumUIType::PlayUI);
        flags.bFreeDrops = false;
    }
    // Tested for any window type that gets this far, and the flag is left as it was.
    if (flags.OpenVipTemp) openWindow(EnumUIType::VipReward2UI);
}

// Goal icons.

void BaseUIAnimation::GatherAnimation(Node& gameObj, Vec2 pos, int row, int col, const std::string& key,
                                      session::Bubble& bubble) {
    // Counted before the pop, so the icon is already in flight while it is still growing. The
    // matching decrement is in EndFlyNew, or in EndAnimation if the icon cannot be handed on.
    ++flyCount;
    gameObj.setScale(iconPopFrom);
    engine::tween(gameObj)
        .scale(iconPopTo, iconPopSeconds)
        .ease(Ease::inBack)
        .onComplete([icon = Ref<Node>(gameObj), pos, row, col, key, counter = Ref<session::Bubble>(bubble)] {
            BaseUIAnimation::instance().EndAnimation(icon, pos, row, col, key, counter);
        });
}

void BaseUIAnimation::EndAnimation(const Ref<Node>& gameObj, Vec2 pos, int row, int col, const std::string& key,
                                   const Ref<session::Bubble>& bubble) {
    session::PassLevel* level = session::PassLevel::action.get();
    // All three must still exist. On success the icon stays counted in flyCount, since its flight
    // has only begun.
    if (gameObj && bubble && level) {
        level->FlyNew(*gameObj, pos, row, col, key, *bubble);
        return;
    }
    // The level or the counter has gone: the icon will never land, so it no longer counts as flying.
    destroyIfLive(gameObj);
    flyCount = std::max(flyCount - 1, 0);
}

void BaseUIAnimation::FlyAnimationNew(Node& obj, std::vector<Vec2> pos, float fspeed, session::Bubble& bubble) {
    // The curve starts where the icon is; a first point there would only add a span of no length.
    if (!pos.empty() && glm::length(pos.front() - obj.position()) < 1e-4f) pos.erase(pos.begin());
    // A path holding only the icon's own position is emptied above, then gets that position back
    // here. The tween thus still has a point to run to, and its completion still lands the icon.
    if (pos.empty()) pos.push_back(obj.position());
    engine::tween(obj)
        .path(std::move(pos), fspeed, engine::Path::catmullRom, pathResolution)
        .ease(Ease::inSine)
        .onComplete([icon = Ref<Node>(obj), counter = Ref<session::Bubble>(bubble)] {
            if (icon) BaseUIAnimation::instance().EndFlyNew(*icon, counter.get());
        });
}

void BaseUIAnimation::EndFlyNew(Node& candy, session::Bubble* bubble) {
    if (bubble) {
        // Icons already in flight when the counter reached zero land on a met goal: it stays at zero rather than
        // owing the player a negative count.
        bubble->SetBubbleNumber(std::max(bubble->value - 1, 0));
        if (bubble->value <= 0) board::LevelManager::RemoveTargetNum = board::LevelManager::AllTargetNum;
        ++board::LevelManager::RemoveTargetNum;
        // Only the single-letter keys A to F add to the saved total, which starts from 0 when
        // nothing has been stored yet.
        if (isColourKey(bubble->key)) {
            auto& saved = data();
            saved.SaveDBKey(foundation::keys::collectedColours,
                            saved.GetDBKey(foundation::keys::collectedColours, 0) + 1);
        }
    }
    // Read before the icon is destroyed below. An icon without this component gets the ordinary
    // landing sound.
    const auto* icon = candy.get<session::CandyIco>();
    const bool obstacle = icon && icon->icoType == gatheredObstacleKey;
    if (SoundController* sound = SoundController::Sound.get())
        sound->play(obstacle ? "ui_box2" : "fly_in", landingThrottle);
    candy.destroy();
    // Lowered before the win check, so Win already sees the count without this icon.
    flyCount = std::max(flyCount - 1, 0);
    session::PassLevel* level = session::PassLevel::action.get();
    if (!bubble || !level) return;
    // A null entry counts as met, and so does an empty list. The check runs at each landing on a
    // live counter, so icons that land after the goals are met reach Win again.
    const bool allMet = std::all_of(level->AllTargetBubbles.begin(), level->AllTargetBubbles.end(),
                                    [](const session::Bubble* counter) { return !counter || counter->value < 1; });
    if (allMet) level->Win();
}

// Reshuffle flights.

Vec2 BaseUIAnimation::GetCenterPost(Vec2 Start, Vec2 End, float r) {
    // From (0, 0) to (4, 2) with r = 1 this gives (2, 1 + 1) = (2, 2). Swapping the two ends gives
    // the same point.
    return {std::min(Start.x, End.x) + std::abs(End.x - Start.x) * 0.5f,
            std::min(Start.y, End.y) + std::abs(End.y - Start.y) * 0.5f + r};
}

// Here `r` divides instead of adding, so a larger value flattens the arc, and it must not be zero.
// From (0, 0) to (4, 0) with r = 2, half the run is (2, 0): the result is (2, 1) with
// `_bOrientation` and (2, -1) without.
Vec2 BaseUIAnimation::GetCenterPost(Vec2 Start, Vec2 End, float r, bool _bOrientation) {
    const Vec2 mid = (Start + End) * 0.5f;
    const Vec2 run = mid - Start;
    return _bOrientation ? Vec2{mid.x - run.y / r, mid.y + run.x / r} : Vec2{mid.x + run.y / r, mid.y - run.x / r};
}

void BaseUIAnimation::CandyShuffle(Node& obj, Vec2 CenterPos, float fDuration, int, int, bool bAuto) {
    const Vec2 from = obj.position();
    // For a piece at (0, 0) gathered at (2, 2), the automatic path is (1, 2), (2, 2). The
    // booster's path is (1, 6), (2, 10), (2, 2), so the piece passes above the centre and drops
    // onto it.
    std::vector<Vec2> through = bAuto ? std::vector<Vec2>{GetCenterPost(from, CenterPos, autoGatherBend), CenterPos}
                                      : std::vector<Vec2>{GetCenterPost(from, CenterPos, boosterGatherBend),
                                                          CenterPos + Vec2{0, boosterGatherToss}, CenterPos};
    // Whether `candy_in` is set depends on a live overlay and not on `bAuto`. The first piece to
    // land sets it, and later ones repeat the same value.
    engine::tween(obj)
        .path(std::move(through), fDuration, engine::Path::catmullRom, pathResolution)
        .ease(Ease::inSine)
        .onComplete([] {
            // Without an overlay, the gathered pieces themselves tell the reshuffle that it may go on.
            if (session::CandyShuffleParent* overlay = session::CandyShuffleParent::action.get())
                overlay->candy_in = true;
        });
    // The cell is empty by now, so the flying piece itself is the one drawn above the board.
    raiseLater(obj, gatherRaiseDelay);
}

void BaseUIAnimation::CandyShuffleOut(Node& obj, Vec2 ToPos, float fDuration, int, int, bool bauto) {
    // Raised at once, unlike in CandyShuffle, where the raise waits 0.2 s. This method does not
    // lower the piece again.
    if (auto* piece = obj.get<board::CandyObj>()) piece->ChangeCandySwitchHigh(true, flyingPieceOrder);
    const Vec2 from = obj.position();
    // Uses the straight distance, not the length of the arc. A piece 5 units away with fDuration
    // 0.3 takes 5 / 10 + 0.3 = 0.8 s, so far cells fill later than near ones.
    const float seconds = glm::length(ToPos - from) / dealSpeed + fDuration;
    engine::tween(obj)
        .path({GetCenterPost(from, ToPos, bauto ? autoDealBend : boosterDealBend), ToPos}, seconds,
              engine::Path::catmullRom, pathResolution)
        .ease(Ease::inSine);
}

// Rewards.

void BaseUIAnimation::ShowProp(const std::vector<int>& Ltype, const std::vector<int>& Lnum, Node* obj) {
    // Keeps the index Ltype.size() - 1 below within the six layouts; an empty list would wrap
    // round to a huge index.
    if (Ltype.empty() || Ltype.size() > awardLayouts.size()) return;
    if (Lnum.size() != Ltype.size()) {
        engine::log::error("UI error :{} reward items with {} counts", Ltype.size(), Lnum.size());
        return;
    }
    // The layout at index n - 1 holds exactly n places, so the loop over the places also stays
    // within both lists. A new layout must keep to this.
    const auto& places = awardLayouts[Ltype.size() - 1];
    for (std::size_t i = 0; i < places.size(); ++i) {
        // One dark backing behind the whole display, with the first icon.
        startRoutine(IECreatAward(Ref<Node>(obj), Ltype[i], Lnum[i], places[i].pos, places[i].delay, i == 0));
    }
}

// The parameters are taken by value because the routine goes on after ShowProp has returned.
engine::Routine BaseUIAnimation::IECreatAward(Ref<Node> obj, int type, int num, Vec2 pos, float fTime, bool bAddMask) {
    co_await engine::seconds(fTime);
    engine::World& world = engine::world();
    // The Ref is empty both when no parent was given and when the given one has gone during the
    // wait; either way the reward falls back to the canvas.
    Node* parent = obj ? obj.get() : world.find("Canvas");
    if (!parent) co_return;
    Ref<Node> backing;
    if (bAddMask && !Bgmask.empty()) {
        Node& made = world.instantiate(Bgmask, parent);
        made.setScale(0.8f);
        made.setPosition({0, 0});
        backing = made;
    }
    Ref<Node> light;
    if (!lightObj_.empty()) {
        Node& made = world.instantiate(lightObj_, parent);
        made.setPosition(pos);
        light = made;
    }
    Node& icon = world.instantiate(AwardImgObj, parent);
    icon.setPosition(pos);
    const std::string picture = awardPicturePrefix + std::to_string(type);
    if (const engine::Picture* found = world.resources().findPicture(picture)) {
        icon.require<engine::Image>().setPicture(found);
        icon.setSize(awardIconSize);
    } else {
        // A missing picture is only logged: the icon stays with its template's picture and size,
        // and the count is still shown.
        engine::log::error("UI error :no picture {} for the reward item {}", picture, type);
    }
    Node* count = icon.find("num");
    if (count) count->require<engine::Text>().setText("+" + std::to_string(num));

    // Read before the tweens start, so the last step returns to the template's own scale and not
    // to an enlarged one.
    const Vec2 iconScale = icon.scale();
    engine::tween(icon)
        .scale(iconScale * 1.5f, awardStep)
        .then()
        .scale(iconScale * 0.8f, awardStep)
        .then()
        .scale(iconScale, awardStep);
    if (count) {
        const Vec2 countScale = count->scale();
        engine::tween(*count)
            .scale(countScale * 1.5f, awardStep)
            .delay(awardCountLag)
            .then()
            .scale(countScale * 0.8f, awardStep)
            .then()
            .scale(countScale, awardStep);
    }
    // The icon may be destroyed with its parent during the waits, so from here on it is reached
    // only through this Ref.
    const Ref<Node> shown(icon);
    co_await engine::seconds(3 * awardStep);
    // The backing does not fade. It belongs to the first reward and is removed with it, at 0.1 +
    // 0.9 + 1.5 = 2.5 s after ShowProp.
    for (const Ref<Node>& part : {shown, light})
        if (part) engine::tween(*part).fade(0, awardFade).delay(awardFadeDelay);
    co_await engine::seconds(awardLinger);
    for (const Ref<Node>& part : {shown, light, backing}) destroyIfLive(part);
}

// Boxes.

void BaseUIAnimation::effectsBox(Node& SpriteTmpBox) {
    // Orders are one scale for the whole screen: the burst is drawn just above what the box stands on.
    const int order = (SpriteTmpBox.parent() ? SpriteTmpBox.parent()->sortingOrder() : 0) + boxParticleRaise;
    if (Node* particles = SpriteTmpBox.find("particle"))
        for (const auto& child : particles->children()) child->setOrder(order);
    engine::tween(SpriteTmpBox).wait(boxLife).onComplete([box = Ref<Node>(SpriteTmpBox)] { destroyIfLive(box); });
}

void BaseUIAnimation::BoxCreateAnimation(Node& obj) {
    // Shrunk before it is activated, so the box does not appear at full size first.
    obj.setScale(0.1f);
    obj.setActive(true);
    engine::tween(obj).scale(1.3f, 0.2f).then().scale(1, 0.2f);
}

// Null parts are skipped, so an overlay can bring in its parts through separate calls, but each
// call asks for the sound. The button ends at 0.4 + 0.5 = 0.9 s, after the booster's 0.7 s.
void BaseUIAnimation::MergeOpenSkillAnmation(Node* skillObj, Node* btn, Node* bg) {
    playUiSound("item_use");
    if (skillObj) engine::tween(*skillObj).scaleFrom({boosterFrom, boosterFrom}, 0.7f).ease(Ease::outBounce);
    if (btn) engine::tween(*btn).scaleFrom({boosterFrom, boosterFrom}, 0.5f).delay(0.4f).ease(Ease::outBack);
    if (bg) engine::tween(*bg).fadeFrom(0, 0.5f);
}

}  // namespace ui
