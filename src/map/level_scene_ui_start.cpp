// The overlay's start: the widgets it shows, the counters and the buttons that others refresh.
#include "ads/ads_all.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/challenge_draw.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "foundation/saved_keys.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "map/level_scene_ui.h"
#include "ui/ui.h"
#include "ui/ui_panel_type.h"

#include <algorithm>

namespace map {
namespace {

using foundation::DataManager;
namespace keys = foundation::keys;

// Searches depth first and tests a child before its own subtree; `from` itself is not tested. If
// two nodes share a name, the first one met wins, so a match deep under an earlier child beats a
// later direct child.
engine::Node* findNamed(engine::Node& from, std::string_view name) {
    for (const auto& child : from.children()) {
        if (child->name() == name) return child.get();
        if (engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

// Buttons that this edition never shows: accounts, gift codes, the store's gift pack and VIP.
constexpr std::string_view alwaysHidden[] = {"CdKeyBtn",     "FaceBookKeyBtn", "GoogleLibaoBtn",  "GoogleLibaoTime",
                                             "GoogleVIPBtn", "ChallengeBtn",   "LotterUIHongdian"};
constexpr const char* signDoneKey = "DB_GGQianDaoBooL";
constexpr const char* lotteryNextKey = "DB_Lottey_NextTime";
// Caps the levels that LoadStars walks through, so an oversized saved level number cannot stretch
// its loop.
constexpr int highestStarLevel = 800;
constexpr std::string_view levelSceneName = "GameScene";
// The launch report of the first map of a run.
constexpr std::string_view launchStep = "4-1-1";
// Kept outside the class so that it outlives an overlay: the next map's overlay finds it set and
// does not report the launch again.
bool launchReported = false;

}  // namespace

engine::Node* LevelSceneUI::widget(std::string_view name) const {
    return findNamed(node(), name);
}

engine::Text* LevelSceneUI::textOf(std::string_view name) const {
    engine::Node* found = widget(name);
    return found ? found->get<engine::Text>() : nullptr;
}

// A missing node, or one without a Text, is passed over silently, so callers need not check that
// the overlay holds the widget.
void LevelSceneUI::setText(std::string_view name, const std::string& text) const {
    if (engine::Text* found = textOf(name)) found->setText(text);
}

void LevelSceneUI::show(std::string_view name, bool shown) const {
    if (engine::Node* found = widget(name)) found->setActive(shown);
}

bool LevelSceneUI::inLevelScene() const {
    // The scene that the overlay stands in, not the one last asked for: a scene opened directly asks for none.
    return engine::world().sceneName() == levelSceneName;
}

// Looks the main parts up once and keeps plain pointers to them. A missing part is only logged, so
// later code still has to test the pointers before use. "SetMapTopBtn" and "MapRewardTip1" may be
// absent without a message.
void LevelSceneUI::awake() {
    top_ = widget("TopPanel");
    menu_ = widget("ExtendObj");
    toggle_ = widget("SetBtn");
    mask_ = widget("MaskBg");
    left_ = widget("ParentLeft");
    right_ = widget("ParentRight");
    backBtn_ = widget("SetMapTopBtn");
    tip_ = widget("MapRewardTip1");
    if (!top_ || !menu_ || !toggle_ || !mask_ || !left_ || !right_)
        engine::log::error("the map's overlay {} lacks one of its parts", node().path());
}

// Brings the overlay to a known state for both the map and a level. Several widgets are first
// hidden for both cases, and the map-only methods called afterwards show them again; in a level
// those methods return early, which leaves the widgets hidden.
void LevelSceneUI::start() {
    action = engine::Ref<LevelSceneUI>(*this);
    DataManager& data = DataManager::Instance();
    if (!inLevelScene())
        foundation::analytics::event("Map", "enter", std::to_string(data.GetDBKey(keys::highestLevelPassed, 0)));
    // Must be set before the sign-in check below, which builds its saved key from this day.
    sTime = foundation::Util::GetNowTime_Day();
    // Has to come before the challenge check: "ChallengeBtn" is in this list, and the check below
    // shows it again when it applies.
    for (std::string_view name : alwaysHidden) show(name, false);
    if (data.GetDBKey(keys::composed(signDoneKey, sTime), 0) == 1) show("SignHongdian", false);
    LoadStars();
    foundation::UserManager::Instance().ClearBackSkill();
    // Two conditions bring the button back: the saved flag says challenges are open, and the panel
    // list has a path for their panel. Otherwise the button stays hidden from the loop above.
    if (data.GetDBKey(keys::challengeOpen, 0) == 1 &&
        !ui::UI::Instance().panelPath(ui::UIPanelType::Challenge).empty()) {
        show("ChallengeBtn", true);
        ResChallenge();
    }
    ResLang();
    if (top_) top_->setActive(!inLevelScene());
    if (inLevelScene()) show("SaleBtn", false);
    bLevelOpenBtn = false;
    Opening = false;  // a movement cut off with the last map left it set
    // The menu and its mask are closed together with the two flags above, so that the flags and
    // the picture agree.
    if (menu_) menu_->setActive(false);
    if (mask_) mask_->setActive(false);
    show("SetBtnSprite0", false);
    if (!inLevelScene()) {
        for (engine::Node* shown : {left_, right_})
            if (shown) shown->setActive(true);
    }
    // InitUserInfo, called below, decides on this button again, but only on the map; in a level
    // this line is what keeps it hidden.
    show("addStar", false);
    wireButtons();
    InitUserInfo();
    startLives();
    // LoadAdNeedTime shows this again if the wait is still running on the map. In a level it
    // returns at once, so the button stays hidden.
    show("freeBtn1", false);
    LoadAdNeedTime();
    CheckLotteryTime();
    if (!inLevelScene() && !launchReported) {
        launchReported = true;
        foundation::analytics::event("Launch", "step", launchStep);
    }
}

// Clears the shared reference only while it still points here. If another overlay has started in
// the meantime, the reference is already that one's and must survive.
void LevelSceneUI::onDestroy() {
    if (action.get() == this) action = {};
}

// Shows the total of stars, which is saved under its own key and rebuilt from the single levels
// when it reads 0. Zero thus means both "not counted yet" and "no stars", and a player without
// stars is simply counted again.
void LevelSceneUI::LoadStars() {
    DataManager& data = DataManager::Instance();
    if (data.GetDBKey(keys::allStars, 0) == 0) {
        const int passed = std::clamp(data.GetDBKey(keys::highestLevelPassed, 0), 0, highestStarLevel);
        std::int64_t sum = 0;
        // Runs up to and including the highest passed level. With 3 passed and 3, 2 and 1 stars
        // saved for levels 1 to 3, and none for level 0, the sum is 6. It is held in 64 bits and
        // cut to the int range before saving.
        for (int level = 0; level <= passed; ++level) sum += data.GetDBKey(keys::composed(keys::levelStars, level), 0);
        data.SaveDBKey(keys::allStars, int(std::min<std::int64_t>(sum, INT32_MAX)));
    }
    setText("BangStar", std::to_string(data.GetDBKey(keys::allStars, 0)));
}

void LevelSceneUI::RefreshUI() {
    InitUserInfo();
}

// For use after a sign-in: it refreshes the gold and hides the marker at once, where start would
// hide it only for the next overlay.
void LevelSceneUI::signedIn() {
    RefreshUI();
    show("SignHongdian", false);
}

// Refreshes the gold and the lives offer on the map. The remembered gold and the shown text are
// updated together, so a later count-up starts from the number on screen.
void LevelSceneUI::InitUserInfo() {
    if (inLevelScene()) return;
    // While coins fly, the count-up shows the new gold when they land.
    if (coinsInFlight == 0 && !isUpdate) {
        iNowGold = foundation::UserManager::Instance().getGold();
        ResEn();
    }
    show("addStar", livesShopOffered());
}

void LevelSceneUI::ResLang() {
    const std::pair<const char*, const char*> labels[] = {{"SetText1", "MapMenuCdKey"},
                                                          {"SetText2", "MapMenuMail"},
                                                          {"SetText3", "MapMenuFriend"},
                                                          {"SetText4", "MapMenuSetting"}};
    for (const auto& [name, key] : labels)
        if (engine::Node* label = widget(name)) foundation::SetLanguageText(*label, key);
}

void LevelSceneUI::ResEn() {
    setText("GoldGameParent", std::to_string(foundation::UserManager::Instance().getGold()));
}

void LevelSceneUI::ShowViewUI() {
    if (inLevelScene()) return;
    for (std::string_view name : {"addGold", "addStar", "SetBtn"})
        if (engine::Node* found = widget(name))
            if (auto* button = found->get<engine::Button>()) button->setEnabled(true);
}

void LevelSceneUI::CloseActivity() {
    show("SaleBtn", false);
}

void LevelSceneUI::ResChallenge() {
    // The marker tells that a finished task waits to be claimed.
    const foundation::DataManager& data = foundation::DataManager::Instance();
    bool complete = false;
    for (const int number : foundation::savedChallengeSlots()) {
        // A slot of 0 or less holds no challenge. Such slots, and rows without a target or a title
        // key, do not count towards the marker.
        const foundation::TableRow* row = number > 0 ? data.dDataChallenge.find(std::to_string(number)) : nullptr;
        if (!row || !row->has("number") || !row->has("titlekey")) continue;
        try {
            // Once one finished task is found, the remaining rows are no longer evaluated. The try
            // block sits inside the loop so that one unreadable row is logged and the others still
            // count.
            complete = complete || data.getChallenge(row->text("titlekey"), number) >= row->integer("number");
        } catch (const std::exception& error) {
            engine::log::error("daily challenge {}: {}", number, error.what());
        }
    }
    show("ChallengeBtn_", complete);
}

// Chooses between the free-gold button and the waiting button with its countdown. The routine is
// started only while time remains.
void LevelSceneUI::LoadAdNeedTime() {
    if (inLevelScene()) return;
    const bool ready = foundation::UserManager::Instance().GetAdNeedTime() <= 0;
    show("freebtn", ready);
    show("freeBtn1", !ready);
    show("timetext", !ready);
    if (ready) return;
    iTimeOut = false;
    startRoutine(adWait());
}

// Counts down once a second and asks for the remaining time anew in each round instead of
// subtracting. It ends only below zero, so a remaining time of exactly 0 is still displayed for
// one more second.
engine::Routine LevelSceneUI::adWait() {
    for (;;) {
        const std::int64_t wait = foundation::UserManager::Instance().GetAdNeedTime();
        if (wait < 0) {
            iTimeOut = true;
            show("freebtn", true);
            show("freeBtn1", false);
            show("timetext", false);
            co_return;
        }
        if (engine::Node* waiting = widget("freeBtn1"))
            if (auto* button = waiting->get<engine::Button>()) button->setInteractable(false);
        setText("timetext", clockText(wait, false));
        co_await engine::seconds(1);
    }
}

// The button is turned off before the video is requested, so a second press cannot ask for
// another. It comes back through freeGiftClickable or refreshFreeGift.
void LevelSceneUI::OpenAdFree() {
    if (engine::Node* free = widget("freebtn"))
        if (auto* button = free->get<engine::Button>()) button->setInteractable(false);
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // Set before ShowVideo, so that the request already carries the tag of the free gift.
    ads.index = "AdFree";
    ads.ShowVideo();
}

void LevelSceneUI::freeGiftClickable() {
    if (engine::Node* free = widget("freebtn"))
        if (auto* button = free->get<engine::Button>()) button->setInteractable(true);
}

// While the free-gold button shows, it takes presses again once the wait is over; a press that found no video
// leaves it waiting until this refresh.
void LevelSceneUI::refreshFreeGift() {
    engine::Node* free = widget("freebtn");
    if (!free || !free->activeSelf()) return;
    const float now = float(engine::gameTime().gameTime());
    // Limits the refresh to one per `delayTime` of game time, however often this is called.
    if (now - hasVideoTime < delayTime) return;
    hasVideoTime = now;
    if (auto* button = free->get<engine::Button>()) button->setInteractable(iTimeOut);
}

void LevelSceneUI::CheckLotteryTime() {
    engine::Node* button = widget("LotterUIBtn");
    if (!button || !button->activeSelf()) return;
    const std::int64_t next = DataManager::Instance().GetDBKey(lotteryNextKey, std::int64_t(0));
    auto* press = button->get<engine::Button>();
    // The test for a pressable button also prevents a second countdown: lotteryWait turns the
    // button off while it runs, so a further call ends here.
    if (next <= foundation::Util::GetNowTime() || !press || !press->interactable()) return;
    startRoutine(lotteryWait());
}

void LevelSceneUI::hideLotteryDot() {
    show("LotterUIHongdian", false);
}

// Keeps the lottery button off until the saved time is reached. That time is read again every
// second, so a change to it is followed while the countdown runs.
engine::Routine LevelSceneUI::lotteryWait() {
    engine::Node* button = widget("LotterUIBtn");
    auto* press = button ? button->get<engine::Button>() : nullptr;
    show("LotterTimeText", true);
    if (press) press->setInteractable(false);
    for (;;) {
        const std::int64_t left =
            DataManager::Instance().GetDBKey(lotteryNextKey, std::int64_t(0)) - foundation::Util::GetNowTime();
        if (left <= 0) break;
        setText("LotterTimeText", clockText(left, false));
        co_await engine::seconds(1);
    }
    show("LotterTimeText", false);
    if (press) press->setInteractable(true);
}

}  // namespace map
