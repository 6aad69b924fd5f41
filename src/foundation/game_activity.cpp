/*
 * Closes the offer once: the save key is written before the flag drops, and later calls return
 * early.
 */
#include "foundation/game_activity.h"

#include "foundation/data_manager.h"

#include <string>

namespace foundation {

void GameActivity::closeUnlimitedLivesOffer() {
    if (!isopeninfinite_power) return;
    DataManager::Instance().SaveDBKey("GameActivity" + std::to_string(infinite_power_id), 1);
    isopeninfinite_power = false;
}

}  // namespace foundation
