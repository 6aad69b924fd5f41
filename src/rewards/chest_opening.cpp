/*
 * Keeps two saved counters, the points and the chests opened, and turns a full chest into six
 * granted rewards. open() reads both counters, takes the need off the points, then draws and
 * grants slot by slot, while grant() sends each reward to the user manager by its item number.
 */
#include "rewards/chest_opening.h"

#include "engine/core/log.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/user_manager.h"
#include "hud/game_ui.h"
#include "map/level_scene_ui.h"
#include "shop/pay_manager.h"

#include <string>

namespace rewards {

using foundation::DataManager;

namespace {

constexpr const char* openedKey = "DB_baoxiangCount";
constexpr int goldItem = 6;
constexpr int livesItem = 7;
constexpr int unlimitedLivesItem = 8;
constexpr int unlimitedLivesHourItem = 14;
constexpr int lastBoosterItem = 11;
constexpr double hoursPerUnlimitedUnit = 0.5;

}  // namespace

int ChestOpening::pointsNeeded(int opened) {
    return hud::GameUI::chestTarget(opened);
}

int ChestOpening::points() {
    return DataManager::Instance().GetDBKey(foundation::keys::chestProgress, 0);
}

int ChestOpening::opened() {
    return DataManager::Instance().GetDBKey(openedKey, 0);
}

int ChestOpening::missing() {
    const int short_ = pointsNeeded(opened()) - points();
    return short_ > 0 ? short_ : 0;
}

std::optional<ChestOpening::Dealt> ChestOpening::open(const ChestTable& table, engine::Random& random) {
    const int count = opened();
    const int need = pointsNeeded(count);
    const int have = points();
    if (have < need) return std::nullopt;
    DataManager& data = DataManager::Instance();
    // What is left over stays as progress: 7 points against a need of 5 save 2. Both counters are
    // written from the values read above, before the first draw, so the next need is looked up
    // with the raised count.
    data.SaveDBKey(foundation::keys::chestProgress, have - need);
    data.SaveDBKey(openedKey, count + 1);

    Dealt dealt;
    ChestTable::Reward last;
    for (int slot = 1; slot <= ChestTable::slots; ++slot) {
        // The reward just drawn is handed to the next draw, so a slot without rows repeats it and
        // it is granted again.
        last = table.draw(slot, random, last);
        dealt[slot - 1] = last;
        grant(last);
    }
    engine::log::info("chest {} opened with {} points; {} carried over", count + 1, have, have - need);
    return dealt;
}

bool ChestOpening::grant(ChestTable::Reward reward) {
    foundation::UserManager& user = foundation::UserManager::Instance();
    const int n = reward.count;
    // The upper bound keeps items above 11 out of the booster branch whatever boosterOfItem
    // answers for them, so item 14 reaches the switch.
    if (const int booster = shop::PayManager::boosterOfItem(reward.item); booster && reward.item <= lastBoosterItem) {
        user.SendRewardSkill(0, n, booster);
        return true;
    }
    switch (reward.item) {
        case goldItem: user.addGold(n); break;
        case livesItem:
            user.addPower(n);
            foundation::analytics::event("Lives", "lottery", std::to_string(n));
            if (map::LevelSceneUI* screen = map::LevelSceneUI::action.get()) screen->RefreshUI();
            break;
        case unlimitedLivesItem:
        // The count is in half hours: 3 becomes 1.5 hours.
        case unlimitedLivesHourItem: user.AddLoveInfinite(n * hoursPerUnlimitedUnit); break;
        default:
            engine::log::error("chest: item {} is not one the chest can give; nothing given", reward.item);
            return false;
    }
    return true;
}

}  // namespace rewards
