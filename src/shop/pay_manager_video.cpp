// The payouts of rewarded videos by their tag, and the native side's video messages.
#include "shop/pay_manager.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/native_messages.h"
#include "foundation/saved_keys.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "foundation/util.h"
#include "hud/game_panel_ui.h"
#include "hud/play_panel.h"
#include "map/level_scene_ui.h"
#include "map/map_controller.h"
#include "platform/wall_clock.h"
#include "results/lose/lose_buy_step_panel.h"
#include "results/lose/lose_panel.h"
#include "rewards/lottery_panel.h"
#include "rewards/special_awards_panel.h"
#include "session/pass_level.h"
#include "ui/base_panel.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

namespace shop {
namespace {

using foundation::DataManager;
using foundation::EnumSceneType;

// Joined with the device's day from GetNowTime_Day, while the two video counters below use the
// date from getInterNetTime, so they may change over at different moments.
constexpr std::string_view adsWatchedKey = "FB_adsnum";  // + today
constexpr std::string_view retryKey = "DB_ReteryTime";
constexpr std::string_view levelTypeKey = "FB_Leveltype";
constexpr std::string_view replayKey = "FB_isreplay";
constexpr std::string_view continueVideosKey = "GGVideoErrorCallBack";  // + network day
constexpr std::string_view livesVideosKey = "GGVideoCallBack";          // + network day
constexpr int lastCard = 9;

// A key that was never saved counts as 0, so the first call stores 1. Keys that carry a date start
// anew with each new date.
void addToKey(const std::string& key) {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(key, data.GetDBKey(key, 0) + 1);
}

// Marks the next play as a retry, for the "FreePower" and "LosePanel" payouts.
void markRetry() {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(retryKey, 1);
    data.SaveDBKey(levelTypeKey, std::string_view("retry"));
}

// Hands the level selected on the map to the level manager, which the restart payouts need before
// the level begins.
void playSelectedLevel() {
    board::LevelManager::Instance().iLevelIndex = DataManager::iSelectNowLv;
}

bool onMap() {
    return DataManager::Instance().ChangeSceneType == EnumSceneType::LevelScene;
}

void reloadMapWait() {
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->LoadAdNeedTime();
}

}  // namespace

// The saved number is the last card given: 0 leads to card 1, 8 to card 9, and 9 or more back to
// card 1.
bool PayManager::giveNextCard(engine::Node* over) {
    DataManager& data = DataManager::Instance();
    const int last = data.GetDBKey(foundation::keys::awardCard, 0);
    const int card = last >= lastCard ? 1 : last + 1;
    // The step is saved before the row is looked up, so a missing row is passed over by the next
    // video instead of stopping the cycle there.
    data.SaveDBKey(foundation::keys::awardCard, card);
    const foundation::Table& table = data.dDataAwardCatalogue;
    const std::string row = std::to_string(card);
    if (!table.has(row)) {
        engine::log::error("video payout: the award catalogue has no card {}", card);
        return false;
    }
    const int item = table.at(row).integer("icon");
    const int count = table.at(row).integer("inumber1");
    // Two separate halves: SendReward gives the item, ShowProp flies its icon. Without the first
    // the player would see a reward and not have it.
    map::MapController::SendReward(item, count);
    ui::BaseUIAnimation::instance().ShowProp({item}, {count}, over);
    return true;
}

// The order of the tests matters. The first four tags are paid in any scene, "loseBuyStep" and
// "winPlay" only away from the map, and the rest only on it. A tag that arrives in the wrong
// scene, or is unknown, pays nothing and raises no error.
void PayManager::VideoCallBack(const std::string& index) {
    DataManager& data = DataManager::Instance();
    // Counted before the tag is read, so a video whose payout fails or whose tag is unknown still
    // counts for the day.
    addToKey(foundation::keys::composed(adsWatchedKey, foundation::Util::GetNowTime_Day()));
    engine::log::info("video payout for \"{}\"", index);
    // A payout that cannot go on throws, and the handler below logs it, so the exception does not
    // reach the native message's caller. Steps done before the throw are not undone.
    try {
        if (index == "FreePower") {
            // A saved 1 marks a replay, and the two retry boosters are then left as they are;
            // otherwise both are switched on.
            if (data.GetDBKey(replayKey, 0) == 1) {
                DataManager::isreplay = true;
            } else {
                DataManager::isreplay = false;
                data.bRetrySkill1 = data.bRetrySkill2 = true;
            }
            // The level and the retry marks are set before OnStartButton, which starts from them.
            // The return then skips the booster refresh at the end.
            playSelectedLevel();
            markRetry();
            if (hud::PlayPanel* panel = hud::PlayPanel::panel.get()) panel->OnStartButton();
            return;
        }
        if (index == "LosePanel") {
            data.bRetrySkill1 = data.bRetrySkill2 = true;
            playSelectedLevel();
            foundation::SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
            markRetry();
            return;
        }
        if (index == "buyGold") {
            ui::UI& panels = ui::UI::Instance();
            ui::BasePanel* front = panels.frontPanel();
            // Null when something other than the gold shop is in front. The card is still given,
            // with no parent for its flight, and no close is scheduled.
            ui::BasePanel* shopPanel = front && front->GetUIPanelType() == ui::UIPanelType::BuyGold ? front : nullptr;
            if (giveNextCard(shopPanel ? &shopPanel->node() : nullptr)) {
                foundation::UserManager::Instance().SetAdCoolingTime();
                // Passes a Ref and not the raw pointer, because the panel may be destroyed during
                // the wait.
                if (shopPanel) startRoutine(closeGoldShopLater(engine::Ref<ui::BasePanel>(*shopPanel)));
                if (onMap()) reloadMapWait();
            }
        } else if (index == "BoxFree") {
            // The special award pays wherever its panel is open, the map included: the box flies there.
            rewards::SpecialAwardsPanel* award = rewards::SpecialAwardsPanel::panel.get();
            if (!award) throw std::runtime_error("the special award is not open");
            award->Award();
        } else if (!onMap()) {
            if (index == "loseBuyStep") {
                results::LoseBuyStepPanel* offer = results::LoseBuyStepPanel::panel.get();
                if (!offer) throw std::runtime_error("the continue offer is not open");
                // Comes before the count on purpose: if the offer is gone or this call throws, the
                // continue video is not added to the day's number.
                offer->VideoBuyFree();
                addToKey(foundation::keys::composed(continueVideosKey, foundation::Util::getInterNetTime()));
            } else if (index == "winPlay") {
                session::PassLevel* level = session::PassLevel::action.get();
                if (!level) throw std::runtime_error("no level is played");
                level->ResAdForWinUI();
            }
        } else if (index == "google") {
            // Same life and same counter as VideoCallBack2, but this one refreshes the map and
            // closes the front panel instead of opening the level-start panel.
            foundation::UserManager::Instance().addPower(1, true);
            addToKey(foundation::keys::composed(livesVideosKey, foundation::Util::getInterNetTime()));
            if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
            ui::UI::Instance().ClosePanel(true, false);
        } else if (index == rewards::LotteryPanel::videoTag) {
            rewards::LotteryPanel* wheel = rewards::LotteryPanel::panel.get();
            if (!wheel) throw std::runtime_error("the lucky wheel is not open");
            wheel->ActivateTheLuckyDraw();
        } else if (index == "AdFree") {
            // The cooldown and the reload of the map's wait depend on the card, so a missing
            // catalogue row does not cost the player a waiting time.
            if (giveNextCard(nullptr)) {
                foundation::UserManager::Instance().SetAdCoolingTime();
                reloadMapWait();
            }
        }
    } catch (const std::exception& error) {
        engine::log::info("video payout \"{}\" stopped: {}", index, error.what());
    }
    // Also reached after a payout that stopped with an exception, so the booster buttons show
    // whatever was granted up to then.
    if (!onMap())
        if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->ResetSkillIconAll();
}

// The gold shop closes after the card's flight, unless the player has opened something above it meanwhile.
engine::Routine PayManager::closeGoldShopLater(engine::Ref<ui::BasePanel> shop) {
    co_await engine::seconds(goldShopCloseAfter);
    // Empty when the panel went away during the wait, for instance because the player closed it;
    // there is then nothing left to close.
    if (!shop) co_return;
    ui::UI& panels = ui::UI::Instance();
    if (panels.frontPanel() == shop.get()) panels.ClosePanel(*shop, true, false);
}

// Does not go through VideoCallBack, so it leaves the day's number of watched videos unchanged.
void PayManager::VideoCallBack2() {
    foundation::UserManager::Instance().addPower(1, true);
    addToKey(foundation::keys::composed(livesVideosKey, foundation::Util::getInterNetTime()));
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Play);
}

void registerVideoMessages() {
    using foundation::native::on;
    // Both message names lead to the same payout; a video announced under both would be paid
    // twice.
    on("ResultVideo", [](const std::string& tag) { PayManager::Instance().VideoCallBack(tag); });
    on("ResultVideo1", [](const std::string& tag) { PayManager::Instance().VideoCallBack(tag); });
    on("VideoCallBack2", [](const std::string&) { PayManager::Instance().VideoCallBack2(); });
    // The map and the lose panel are checked separately, since either may be missing when the
    // message comes.
    on("ReshFreeBtn", [](const std::string&) {
        if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->freeGiftClickable();
        if (results::LosePanel* lose = results::LosePanel::panel.get()) lose->showVideoRetry();
    });
    // Pays nothing: it only tells the player to wait, in English when the language table has no
    // text for it.
    on("UnVideoCallBack", [](const std::string&) {
        if (auto* controller = foundation::GameController::Instance.get())
            controller->ShowToast(foundation::localizedText("AdsLoading").value_or("Ads are loading..."));
    });
    // Registered with an empty handler, so the message has a receiver and changes nothing.
    on("HasVideo", [](const std::string&) {});
    on("showVideo", [](const std::string&) {
        PayManager::Instance().lastShowVideoCall = DataManager::Instance().clock().nowExact();
    });
    on("SaveDataBase", [](const std::string&) {});
}

}  // namespace shop
