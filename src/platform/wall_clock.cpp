/*
 * Builds the current time from a base, either the system clock or a chosen start plus fed time,
 * and adds the whole-second shift on top. The static functions turn Unix seconds into calendar
 * parts and strings without touching that state. Text goes the other way through a strict reader
 * that checks the form and the calendar, after which mktime applies the time zone.
 */
#include "platform/wall_clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/log.h"

namespace platform {
namespace {

// std::tm counts years from 1900 and months from 0, so January 2027 is held there as 127 and 0.
// fromTm adds these offsets and parseLocal takes them off again.
constexpr int firstTmYear = 1900;

DateTime fromTm(const std::tm& parts) {
    return {.year = parts.tm_year + firstTmYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday};
}

std::tm localTm(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // The _r form fills the caller's own struct instead of a static one that other calls share.
    localtime_r(&time, &parts);
    return parts;
}

bool isLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be known to lie in 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

/// Reads exactly `width` digits at `position`, moving past them.
std::optional<int> readNumber(std::string_view text, std::size_t& position, std::size_t width) {
    // On failure the position stays where it was; it moves only once all digits have been read.
    if (position + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    position += width;
    return value;
}

bool readSeparator(std::string_view text, std::size_t& position, std::string_view allowed) {
    if (position >= text.size() || allowed.find(text[position]) == std::string_view::npos) return false;
    ++position;
    return true;
}

/// The calendar parts of "yyyy-MM-ddTHH:mm:ss", checked to be a real date and time of day.
std::optional<DateTime> readDateTime(std::string_view text) {
    std::size_t at = 0;
    // Each part after the year needs its separator first; -1 marks a part that is missing or malformed.
    auto part = [&](std::string_view separators, std::size_t digits) {
        if (!readSeparator(text, at, separators)) return -1;
        return readNumber(text, at, digits).value_or(-1);
    };
    const int year = readNumber(text, at, 4).value_or(-1);
    // The parts of one declaration are initialised from left to right, so they are read in the
    // order of the text. Each call starts where the one before it left the position.
    const int month = part("-", 2), day = part("-", 2), hour = part("T ", 2), minute = part(":", 2),
              second = part(":", 2);
    // The last test refuses anything after the seconds, such as a trailing "Z".
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || at != text.size())
        return std::nullopt;
    // The month is tested before daysInMonth uses it as an index. 2027-02-29 is refused here,
    // 2028-02-29 passes.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // The weekday keeps its default and does not follow the date; mktime does not need it.
    return DateTime{.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
}

double systemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void WallClock::startAt(double unixSeconds) {
    start_ = unixSeconds;
    // A new start also drops earlier shifts, so the clock reads exactly the given time.
    advanced_ = 0;
    moved_ = 0;
}

bool WallClock::startAtLocal(std::string_view localTime) {
    const auto start = parseLocal(localTime);
    if (!start) {
        engine::log::error("Not a local time of the form 2027-01-31T23:59:00: \"{}\"", localTime);
        // A bad text leaves the clock as it was, still following the system if it did before.
        return false;
    }
    startAt(double(*start));
    return true;
}

void WallClock::advance(double seconds) {
    if (start_) advanced_ += seconds;
}

double WallClock::nowExact() const {
    // The shift applies in both modes. Started at 100, advanced by 2.5 and moved by -10, the clock
    // reads 92.5.
    return (start_ ? *start_ + advanced_ : systemSeconds()) + double(moved_);
}

std::int64_t WallClock::now() const {
    // Rounds down rather than toward zero, so that seconds before 1970 behave alike: -0.5 becomes
    // -1, where a bare cast would give 0.
    return static_cast<std::int64_t>(std::floor(nowExact()));
}

DateTime WallClock::localParts(std::int64_t unixSeconds) {
    return fromTm(localTm(unixSeconds));
}

DateTime WallClock::utcParts(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fromTm(parts);
}

std::int64_t WallClock::utcOffsetAt(std::int64_t unixSeconds) {
    // The offset holds for the given moment, summer time included, so it can differ between two
    // dates in one zone.
    return localTm(unixSeconds).tm_gmtoff;
}

std::string WallClock::formatDay(std::int64_t unixSeconds) {
    const auto parts = localParts(unixSeconds);
    return fmt::format("{:04}{:02}{:02}", parts.year, parts.month, parts.day);
}

std::string WallClock::formatStamp(std::int64_t unixSeconds) {
    const auto p = localParts(unixSeconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

std::optional<std::int64_t> WallClock::parseLocal(std::string_view text) {
    const auto parts = readDateTime(text);
    if (!parts) return std::nullopt;
    std::tm tm{};
    tm.tm_year = parts->year - firstTmYear;
    tm.tm_mon = parts->month - 1;
    tm.tm_mday = parts->day;
    tm.tm_hour = parts->hour;
    tm.tm_min = parts->minute;
    tm.tm_sec = parts->second;
    tm.tm_isdst = -1;  // let the time zone say whether summer time applies on that day
    return static_cast<std::int64_t>(std::mktime(&tm));
}

}  // namespace platform
