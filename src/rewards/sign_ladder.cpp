/*
 * Keeps the sign-in ladder in the saved keys and turns sign-in table rows into rewards. `open`
 * reads the day's marker and the count into a `SignLadder`, and `take` checks against that copy
 * before writing both back. `markPaid` writes a separate marker, so a caller runs it after `take`
 * and the payout. `rewardsOf` reads the table alone and needs no open ladder.
 */
#include "rewards/sign_ladder.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/numbers.h"
#include "foundation/saved_keys.h"
#include "foundation/util.h"

#include <algorithm>
#include <string_view>

namespace rewards {

using foundation::DataManager;
using foundation::keys::composed;

namespace {

constexpr std::string_view takenKey = "DB_GGQianDaoBooL";   // + day: 1 once the day's sign-in is taken
constexpr std::string_view countKey = "DB_GGQianDaoCount";  // days taken in the current ladder, 0 to 6
constexpr std::string_view paidKey = "DB_Sgin_";            // + day: 1 once the day's reward is paid
constexpr std::string_view itemColumn = "icon";
constexpr std::string_view countColumn = "inumber1";
constexpr int lastBeforeBigDay = SignLadder::days - 1;

bool taken(std::string_view day) {
    return DataManager::Instance().GetDBKey(composed(takenKey, day), 0) == 1;
}

}  // namespace

SignLadder SignLadder::open() {
    DataManager& data = DataManager::Instance();
    SignLadder ladder;
    ladder.today_ = foundation::Util::GetNowTime_Day();
    ladder.takenToday_ = taken(ladder.today_);
    // With a count of 4 and the last sign-in two days ago, neither marker is found and the count
    // restarts at 0. This must come before the count is read below.
    if (!ladder.takenToday_ && !taken(foundation::Util::GetLast_Day())) data.SaveDBKey(countKey, 0);
    const int stored = std::clamp(data.GetDBKey(countKey, 0), 0, lastBeforeBigDay);
    // A count of 0 on a taken day means day 7 was taken today.
    ladder.shownCount_ = (stored == 0 && ladder.takenToday_) ? lastBeforeBigDay : stored;
    return ladder;
}

int SignLadder::nextDay() const {
    return std::min(shownCount_ + 1, days);
}

bool SignLadder::take(int day) {
    // With two days shown, only day 3 passes. Once it is taken the shown count is 3, so day 4
    // would match too; `takenToday_` is what refuses it.
    if (takenToday_ || day != shownCount_ + 1 || day > days) return false;
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(composed(takenKey, today_), 1);
    data.SaveDBKey(countKey, day == days ? 0 : day);
    takenToday_ = true;
    shownCount_ = std::min(day, lastBeforeBigDay);
    return true;
}

void SignLadder::markPaid() const {
    DataManager::Instance().SaveDBKey(composed(paidKey, today_), 1);
}

std::vector<SignLadder::Reward> SignLadder::rewardsOf(int day) {
    std::vector<Reward> rewards;
    const foundation::Table& table = DataManager::Instance().dDataSign;
    const foundation::TableRow* row = table.find(std::to_string(day));
    if (!row || !row->has(itemColumn) || !row->has(countColumn)) {
        engine::log::error("sign-in: no reward row for day {} in {}", day, table.file());
        return rewards;
    }
    const std::vector<std::string> items = row->parts(itemColumn);
    const std::vector<std::string> counts = row->parts(countColumn);
    if (items.size() != counts.size())
        engine::log::error("sign-in: day {} has {} items but {} counts", day, items.size(), counts.size());
    // Items and counts pair up by position, as far as the shorter list goes. A pair that cannot be
    // read is skipped and later ones move up, so an index in the result need not be the table's
    // position.
    for (std::size_t i = 0; i < std::min(items.size(), counts.size()); ++i) {
        const auto item = foundation::readInt(items[i]);
        const auto count = foundation::readInt(counts[i]);
        if (!item || !count) {
            engine::log::error("sign-in: day {} reward {} is not a number pair", day, i + 1);
            continue;
        }
        rewards.push_back({*item, *count});
    }
    return rewards;
}

}  // namespace rewards
