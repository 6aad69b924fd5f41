#include "shop/daily_items.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "platform/wall_clock.h"

#include <algorithm>
#include <string>

namespace shop {
namespace {

using foundation::DataManager;

std::string slot(int index) {
    return DailyItems::slotKey + std::to_string(index);
}

}  // namespace

int DailyItems::dayStamp() {
    const platform::DateTime now = DataManager::Instance().clock().local();
    return now.year * 10000 + now.month * 100 + now.day;
}

void DailyItems::draw() {
    DataManager& data = DataManager::Instance();
    data.SaveDBKey(dayKey, dayStamp());
    std::vector<int> drawn;
    while (int(drawn.size()) < slots) {
        const int row = engine::random().range(firstRow, lastRow + 1);
        // A repeat is drawn again, so the six are different.
        if (std::find(drawn.begin(), drawn.end(), row) == drawn.end()) drawn.push_back(row);
    }
    for (int i = 0; i < slots; ++i) data.SaveDBKey(slot(i), drawn[std::size_t(i)]);
    engine::log::info("the daily items of {} are drawn", dayStamp());
}

std::vector<int> DailyItems::today() {
    DataManager& data = DataManager::Instance();
    // The whole date is kept, not only the day of the month: a list from the same day of another month is stale.
    if (data.GetDBKey(dayKey, 0) != dayStamp()) draw();
    std::vector<int> rows;
    for (int i = 0; i < slots; ++i)
        if (const int row = data.GetDBKey(slot(i), 0); row != 0) rows.push_back(row);
    return rows;
}

int DailyItems::saleRow() {
    return DataManager::Instance().GetDBKey(slot(0), 0);
}

}  // namespace shop
