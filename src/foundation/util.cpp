/*
 * Time and day for the game, taken from the wall clock that `DataManager` holds and, in some
 * calls, from a day set through `setNetworkDay`. Days are texts of the form yyyyMMdd; arithmetic
 * on them goes through `sys_days`, which knows month lengths and leap years.
 */
#include "foundation/util.h"

#include "engine/core/error.h"
#include "foundation/data_manager.h"
#include "platform/wall_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace foundation {
namespace {

constexpr std::size_t dayDigits = 8;

std::string& networkDaySlot() {
    // Built on first use, so it is ready whatever the order in which static objects start.
    static std::string day;
    return day;
}

const platform::WallClock& clock() {
    return DataManager::Instance().clock();
}

std::chrono::year_month_day today() {
    const auto parts = clock().local();
    return std::chrono::year_month_day(std::chrono::year(parts.year), std::chrono::month(unsigned(parts.month)),
                                       std::chrono::day(unsigned(parts.day)));
}

std::string dayText(std::chrono::year_month_day day) {
    return fmt::format("{:04}{:02}{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

std::chrono::sys_days readDay(std::string_view text) {
    int digits[dayDigits];
    bool wellFormed = text.size() == dayDigits;
    for (std::size_t i = 0; wellFormed && i < dayDigits; ++i) {
        // The first character that is no digit ends the loop, and the digits are used only if all
        // eight passed.
        wellFormed = text[i] >= '0' && text[i] <= '9';
        digits[i] = text[i] - '0';
    }
    if (wellFormed) {
        const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
        const unsigned month = unsigned(digits[4] * 10 + digits[5]);
        const unsigned day = unsigned(digits[6] * 10 + digits[7]);
        const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                               std::chrono::day(day)};
        // Refuses days that no calendar has, such as "20230230".
        if (date.ok()) return date;
    }
    throw engine::Error(fmt::format("\"{}\" is not a day of the form yyyyMMdd", text));
}

}  // namespace

std::int64_t Util::GetNowTime() {
    return clock().now();
}

std::string Util::GetTimeStamp() {
    return std::to_string(GetNowTime());
}

std::string Util::GetNowTime_Day() {
    const bool editor = DataManager::Instance().platform() == platform::PlatformId::Desktop;
    // The network day wins once it is set, except on the desktop, which keeps to its own clock.
    if (!editor && !networkDay().empty()) return networkDay();
    return clock().day();
}

std::string Util::GetLast_Day() {
    // Starts from the clock's local date, not the network day; "20240301" gives "20240229".
    return dayText(std::chrono::sys_days(today()) - std::chrono::days(1));
}

int Util::GetNowTime_FF() {
    const double now = clock().nowExact();
    const auto parts = platform::WallClock::localParts(std::int64_t(std::floor(now)));
    const int milliseconds = std::min(999, int((now - std::floor(now)) * 1000));
    // Reads as minutes, seconds, milliseconds: 12 min 34.567 s gives 1234567. It starts again from
    // 0 every hour, so it suits no longer spans.
    return parts.minute * 100000 + parts.second * 1000 + milliseconds;
}

std::string Util::getInterNetTime() {
    // May be empty on Android, as long as no network day has been set.
    if (DataManager::Instance().platform() == platform::PlatformId::Android) return networkDay();
    return clock().day();
}

int Util::DaysBetween(std::string_view fromDay, std::string_view toDay) {
    // Negative when `toDay` is the earlier one; "20240228" to "20240301" gives 2. Either text
    // throws if malformed.
    return int((readDay(toDay) - readDay(fromDay)).count());
}

void Util::setNetworkDay(std::string day) {
    networkDaySlot() = std::move(day);
}

const std::string& Util::networkDay() {
    return networkDaySlot();
}

}  // namespace foundation
