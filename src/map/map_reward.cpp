// The map's grants of a reward by item number.
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "map/map_controller.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

namespace map {

using foundation::DataManager;
using foundation::UserManager;

namespace {

constexpr int goldItem = 6;
constexpr int livesItem = 7;
constexpr int unlimitedLivesItem = 8;
// Three units of item 8 give 1.5 hours.
constexpr double hoursPerUnlimitedUnit = 0.5;
constexpr int lastBoosterItem = 11;

}  // namespace

// Plays the sound first, then grants by item: boosters leave early, and the switch handles gold,
// lives and unlimited lives. Gold and lives are added before the map screen is asked to refresh,
// and that screen may be absent.
void MapController::SendReward(int iOverResultiRewardID, int iOverResultiRewardCount) {
    ui::playUiSound("reward");
    UserManager& user = UserManager::Instance();
    const int item = iOverResultiRewardID;
    const int count = iOverResultiRewardCount;
    // A result of 0 means the item is no booster; numbers above 11 go on to the switch, which
    // grants nothing for them.
    if (const int booster = shop::PayManager::boosterOfItem(item); booster && item <= lastBoosterItem) {
        user.SendRewardSkill(0, count, booster);
        return;
    }
    switch (item) {
        case goldItem:
            user.addGold(count);
            foundation::analytics::event("Gold", "Reward", std::to_string(count));
            if (LevelSceneUI* screen = LevelSceneUI::action.get()) {
                screen->CreateGoldIcon(count);
                screen->RefreshUI();
            }
            break;
        case livesItem:
            user.addPower(count);
            foundation::analytics::event("Lives", "send", std::to_string(count));
            if (LevelSceneUI* screen = LevelSceneUI::action.get()) {
                screen->CreateLiveIcon(count);
                screen->RefreshUI();
            }
            break;
        case unlimitedLivesItem: user.AddLoveInfinite(count * hoursPerUnlimitedUnit); break;
        default: break;
    }
}

// Stores the booster for the free-drops panel without opening it.
void MapController::ShowSkillIcon(int iSkillID, bool /*bHideRewardIcon*/) {
    DataManager::FreeDropsID = iSkillID;
}

// Stores the booster and a count of 1 before the panel opens, so that they are in place for it. If
// no path is set for that panel, the values are kept and nothing opens.
void MapController::ShowSkillIconForSuperSaleUI(int iSkillID) {
    DataManager::FreeDropsID = iSkillID;
    DataManager::FreeDropsCount = 1;
    if (!ui::UI::Instance().panelPath(ui::UIPanelType::FreeDrops).empty())
        ui::UI::Instance().OpenPanel(ui::UIPanelType::FreeDrops);
}

}  // namespace map
