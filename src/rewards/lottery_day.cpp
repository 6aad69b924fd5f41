/*
 * Runs one day's prize wheel from saved keys: which table row sits on which slot, which slots are
 * won, and how many spins were drawn and stopped. A spin takes its number from advanceSpinCount,
 * passes it to draw, which records the won slot, and is closed by markStopped. Keys joined with
 * the day start empty on a new day without any clearing, while the next time and the paid flag are
 * shared by all days. Slot indices run from 0 to 7, but slots and table rows count from 1.
 */
#include "rewards/lottery_day.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/numbers.h"
#include "foundation/saturating.h"
#include "foundation/saved_keys.h"
#include "foundation/util.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace rewards {

using foundation::DataManager;
using foundation::keys::composed;

namespace {

constexpr std::string_view orderKey = "DB_ZhuanpansResultList";  // + day: the rows on slots 1 to 8, each with ","
constexpr std::string_view wonKey = "DB_ZhuanpanOldData";        // + day: the slot indices won, joined by ","
constexpr std::string_view stoppedKey = "DB_Lottey_DayNumber";   // + day
constexpr std::string_view drawnKey = "DB_ZhuanpanClickCount";   // + day
constexpr std::string_view nextTimeKey = "DB_Lottey_NextTime";
constexpr std::string_view paidKey = "DB_Lottey_ChargesPaid";
constexpr std::string_view drawCounterKey = "DB_LvyeZhuanpan";
constexpr std::string_view itemColumn = "icon";
constexpr std::string_view countColumn = "inumber";
constexpr std::string_view weightColumn = "imax";
constexpr int waitAfterFirst = 120;
constexpr int waitAfterSecond = 300;
// A draw that keeps falling on won slots is given up after this many tries; the first free slot is taken then.
constexpr int drawTries = 10000;

// Parts that are not integers are dropped, and the comma at the end of a saved order adds no
// number: "3,1," gives 3 and 1.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');)
        if (const auto number = foundation::readInt(part)) numbers.push_back(*number);
    return numbers;
}

// Sorting a copy and comparing it with 1 to 8 finds a missing, repeated or foreign row in one
// pass, and leaves the caller's order as it was.
bool isOrder(const std::vector<int>& rows) {
    if (rows.size() != std::size_t(LotteryDay::slots)) return false;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < LotteryDay::slots; ++k)
        if (sorted[k] != k + 1) return false;
    return true;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

LotteryDay::LotteryDay(std::string day) : day_(std::move(day)) {}

// The day is fixed here: an object kept past midnight goes on reading and writing the old day's
// keys.
LotteryDay LotteryDay::today() {
    return LotteryDay(foundation::Util::GetNowTime_Day());
}

// The first call of a day makes the order and saves it, so this const method can write to the
// save. Later calls read it back, which keeps each prize on its slot all day.
std::vector<int> LotteryDay::order() const {
    DataManager& data = DataManager::Instance();
    const std::string key = composed(orderKey, day_);
    const std::string stored = data.GetDBKey(key, std::string());
    std::vector<int> rows = numbersIn(stored);
    if (isOrder(rows)) return rows;
    // An empty text is just the day's first call and is not logged.
    if (!stored.empty()) engine::log::error("lottery: the day's slot order \"{}\" is not usable; made anew", stored);
    // Rows are drawn until each of the eight has come up once, in the order they came.
    rows.clear();
    std::string text;
    while (rows.size() < std::size_t(slots)) {
        const int row = engine::random().range(1, slots + 1);
        if (contains(rows, row)) continue;
        rows.push_back(row);
        text += std::to_string(row) + ",";
    }
    data.SaveDBKey(key, std::string_view(text));
    return rows;
}

int LotteryDay::rowOfSlot(int slot) const {
    const std::vector<int> rows = order();
    // Slots out of range are pulled to the nearest end: 0 reads slot 1, 12 reads slot 8.
    return rows.at(std::size_t(std::clamp(slot, 1, slots) - 1));
}

LotteryDay::Prize LotteryDay::prizeOf(int index) const {
    // Index 0 is slot 1, hence the step up.
    const std::string row = std::to_string(rowOfSlot(index + 1));
    const foundation::Table& table = DataManager::Instance().dDatazhuanpan;
    try {
        const foundation::TableRow& found = table.at(row);
        return {found.integer(itemColumn), found.integer(countColumn)};
    } catch (const engine::Error& error) {
        engine::log::error("lottery: no prize for row {}: {}", row, error.what());
        return {};
    }
}

// A missing row or column, an unreadable cell and a negative number all count as 0. drawOnce adds
// 1 to each weight, so such a slot can still come up.
int LotteryDay::weight(int row, int column) const {
    const foundation::TableRow* found = DataManager::Instance().dDatazhuanpan.find(std::to_string(row));
    const std::string name = std::string(weightColumn) + std::to_string(column);
    if (!found || !found->has(name)) {
        engine::log::error("lottery: no weight {} for row {}", name, row);
        return 0;
    }
    try {
        return std::max(0, found->integer(name));
    } catch (const engine::Error& error) {
        engine::log::error("lottery: {}", error.what());
        return 0;
    }
}

int LotteryDay::stopped() const {
    return DataManager::Instance().GetDBKey(composed(stoppedKey, day_), 0);
}

std::vector<int> LotteryDay::won() const {
    std::vector<int> indices;
    // Dropping repeats and indices outside 0 to 7 makes the list's size the number of slots really
    // won, which drawOnce relies on to tell a full wheel or a last free slot.
    for (int index : numbersIn(DataManager::Instance().GetDBKey(composed(wonKey, day_), std::string())))
        if (index >= 0 && index < slots && !contains(indices, index)) indices.push_back(index);
    return indices;
}

int LotteryDay::advanceSpinCount() {
    DataManager& data = DataManager::Instance();
    const std::string key = composed(drawnKey, day_);
    // The clamp stops the saved count at lastWeightColumn + 1, a result that draw turns into
    // column 0.
    const int count = std::clamp(data.GetDBKey(key, 0), 0, lastWeightColumn);
    // The price row of this spin is read with it, though nothing more is done with it.
    if (!data.dDatazhuanpanMoney.has(std::to_string(count)))
        engine::log::error("lottery: no price row {} in {}", count, data.dDatazhuanpanMoney.file());
    data.SaveDBKey(drawCounterKey, -1);
    data.SaveDBKey(key, count + 1);
    return count + 1;
}

// Makes one try: answers the index won and saves it, or -1 when the roll falls on a slot already
// won, with nothing added.
int LotteryDay::drawOnce(int column) {
    DataManager& data = DataManager::Instance();
    const std::string key = composed(wonKey, day_);
    std::vector<int> taken = won();
    // Once all eight slots are won, the list is emptied and a new round begins on the same day.
    if (taken.size() >= std::size_t(slots)) {
        taken.clear();
        data.SaveDBKey(key, std::string_view());
    }
    const std::vector<int> rows = order();
    std::vector<int> weights;
    int total = 0;
    for (int k = 0; k < slots; ++k) {
        // Won slots stay in the roll with a small share, 1 + 1 = 2, instead of being taken out;
        // landing on one costs a try.
        weights.push_back(contains(taken, k) ? 1 : weight(rows[k], column));
        // Saturating sums keep very large table weights from overflowing; the second loop adds in
        // the same way, so its sum ends at the same total.
        total = foundation::saturatingAdd(total, weights.back() + 1);
    }
    const int r = engine::random().range(0, total);
    int index = slots - 1;
    int sum = 0;
    for (int k = 0; k < slots; ++k) {
        sum = foundation::saturatingAdd(sum, weights[k] + 1);
        if (r <= sum) {
            index = k;
            break;
        }
    }
    // With seven slots won the eighth is given whatever the roll was, which spares a long run of
    // failed tries.
    if (taken.size() == std::size_t(slots - 1)) {
        for (int k = 0; k < slots; ++k)
            if (!contains(taken, k)) index = k;
    } else if (contains(taken, index)) {
        return -1;
    }
    taken.push_back(index);
    std::string text;
    // Written in the order of winning: 2 and 5 won before, 0 now, gives "2,5,0".
    for (std::size_t i = 0; i < taken.size(); ++i) text += (i ? "," : "") + std::to_string(taken[i]);
    data.SaveDBKey(key, std::string_view(text));
    return index;
}

int LotteryDay::draw(int spinCount) {
    const int column = spinCount > lastWeightColumn ? 0 : spinCount;
    for (int attempt = 0; attempt < drawTries; ++attempt)
        if (const int index = drawOnce(column); index >= 0) return index;
    engine::log::error("lottery: the draw kept falling on won slots; the first free one is given");
    // At most six slots are won here, since with seven drawOnce gives the last one at once, so the
    // loop finds a free slot.
    const std::vector<int> taken = won();
    for (int k = 0; k < slots; ++k)
        if (!contains(taken, k)) {
            std::string text = DataManager::Instance().GetDBKey(composed(wonKey, day_), std::string());
            text += (text.empty() ? "" : ",") + std::to_string(k);
            DataManager::Instance().SaveDBKey(composed(wonKey, day_), std::string_view(text));
            return k;
        }
    return 0;
}

void LotteryDay::markStopped(std::int64_t now) {
    DataManager& data = DataManager::Instance();
    const int count = stopped();
    // The wait depends on the stops before this one: at 1000 the first stop stores 1120 and the
    // second 1300; later stops store 0. The count must therefore be read before it is raised.
    const std::int64_t next = count == 0 ? now + waitAfterFirst : count == 1 ? now + waitAfterSecond : 0;
    data.SaveDBKey(nextTimeKey, next);
    data.SaveDBKey(composed(stoppedKey, day_), foundation::saturatingAdd(count, 1));
}

bool LotteryDay::spinPaid() {
    return DataManager::Instance().GetDBKey(paidKey, 0) == 1;
}

// The key carries no day, so a spin marked as paid stays so when the day changes, until this is
// called with false.
void LotteryDay::setSpinPaid(bool paid) {
    DataManager::Instance().SaveDBKey(paidKey, paid ? 1 : 0);
}

}  // namespace rewards
