// The daily challenge counters of the data manager.
#include "engine/core/log.h"
#include "foundation/challenge_draw.h"
#include "foundation/data_manager.h"
#include "foundation/saved_keys.h"

#include <algorithm>

namespace foundation {

void DataManager::SetChallenge(std::string_view stitlekey, int _icount, bool bclear, int _id) {
    if (bclear) {
        SaveDBKey(keys::challengeProgress(_id, stitlekey), 0);
        return;
    }
    // What the first slot on this counter could not take goes on to the next one that watches it.
    int carry = 0;
    for (const int number : savedChallengeSlots()) {
        if (number <= 0) continue;
        const TableRow* row = dDataChallenge.find(std::to_string(number));
        const std::string* counter = row ? row->find("titlekey") : nullptr;
        if (!counter || *counter != stitlekey) continue;
        int target = 0;
        try {
            target = row->integer("number");
        } catch (const std::exception& error) {
            engine::log::error("daily challenge {} has no usable target: {}", number, error.what());
            continue;
        }
        const int value = getChallenge(stitlekey, number) + _icount - carry;
        if (value <= target) {
            SaveDBKey(keys::challengeProgress(number, stitlekey), std::max(value, 0));
            return;
        }
        SaveDBKey(keys::challengeProgress(number, stitlekey), target);
        carry = value - target;
    }
}

}  // namespace foundation
