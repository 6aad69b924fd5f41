/*
 * Turns a reward item number and a count into changes to the player's goods. Both ways in,
 * `buyForID` and `buyForIDSendRewardNoShow`, go through `grant`; the first then shows the reward
 * and refreshes the map, the second stays silent.
 */
#include "shop/pay_manager.h"

#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/saturating.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "ui/base_ui_animation.h"

#include <vector>

namespace shop {
namespace {

constexpr int coinsItem = 6, livesItem = 7, unlimitedLivesItem = 8, oneLifeItem = 12, fiveLivesItem = 13;
// Item 8 is counted in half hours, so a count of 3 gives 1.5 hours.
constexpr double hoursPerUnlimitedUnit = 0.5;

// Item number to booster number; the two orders differ for the shuffle, the brush and the dropper.
constexpr int boosterByItem[] = {0, 1, 4, 3, 2, 5, 0, 0, 0, 6, 7, 8};

}  // namespace

// Returns 0 for "not a booster", both outside the table and for items such as coins (6). Item 2
// gives booster 4, and item 9 gives booster 6.
int PayManager::boosterOfItem(int index) {
    if (index < 0 || index >= int(std::size(boosterByItem))) return 0;
    return boosterByItem[index];
}

// Returns false, with nothing changed, for a number outside the granted range; `buyForID` then
// shows no reward. `livesSource` is used just to label the analytics event for lives.
bool PayManager::grant(int index, int Count, std::string_view livesSource) {
    if (index < firstItem || index > lastGrantedItem) return false;
    foundation::UserManager& user = foundation::UserManager::Instance();
    if (const int booster = boosterOfItem(index)) {
        user.buySkill(0, Count, booster);
        return true;
    }
    switch (index) {
        case coinsItem: {
            foundation::DataManager& data = foundation::DataManager::Instance();
            // A plain `int` sum that overflows is undefined behaviour, so the new balance goes
            // through `saturatingAdd`.
            data.SaveDBKey(secondCoins, foundation::saturatingAdd(data.GetDBKey(secondCoins, 0), Count));
            break;
        }
        case livesItem:
            user.addPower(Count, true);
            foundation::analytics::event("Lives", livesSource, std::to_string(Count));
            break;
        case unlimitedLivesItem: user.AddLoveInfinite(Count * hoursPerUnlimitedUnit); break;
        case oneLifeItem: user.AddLove1(Count); break;
        case fiveLivesItem: user.AddLove5(Count); break;
        default: break;
    }
    return true;
}

void PayManager::buyForID(int index, int Count) {
    std::vector<int> items, counts;
    if (grant(index, Count, "buy")) {
        items.push_back(index);
        counts.push_back(Count);
    }
    if (!items.empty()) ui::BaseUIAnimation::instance().ShowProp(items, counts);
    // The map's counters show what was just paid and given, whatever the number was.
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
}

void PayManager::buyForIDSendRewardNoShow(int index, int Count) {
    grant(index, Count, "giving");
}

}  // namespace shop
