#pragma once
/// The game's time helpers over the wall clock that the app lent the data manager: instants in Unix seconds and
/// local days written "yyyyMMdd", as the saved keys keep them.
///
/// Days stay texts in the saves. To count the days between two of them, use `DaysBetween`: it counts calendar days,
/// so 31 December to 2 January is 2, where subtracting the two numbers would give 8,871.
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

class Util {
public:
    /// Unix seconds now (UTC).
    static std::int64_t GetNowTime();
    /// The same as decimal text.
    static std::string GetTimeStamp();
    /// Today's local date, or the network day where the platform takes it (not on the desktop editor platform).
    static std::string GetNowTime_Day();
    /// Yesterday's local date: the calendar day before today.
    static std::string GetLast_Day();
    /// The local minutes, seconds and milliseconds "mmssfff" as a number, at most 5,959,999.
    static int GetNowTime_FF();
    /// On a phone, the network day (empty while there is none); elsewhere today's local date. Callers take an
    /// empty text as "no network day".
    static std::string getInterNetTime();

    /// Calendar days from `fromDay` to `toDay`, both "yyyyMMdd"; negative when `toDay` comes first. Throws
    /// `engine::Error` for a text that is not a real day.
    static int DaysBetween(std::string_view fromDay, std::string_view toDay);

    /// The day that a network time service gave, or empty. Nothing in this edition asks a service, so it stays
    /// empty unless a later feature sets it.
    static void setNetworkDay(std::string day);
    static const std::string& networkDay();
};

}  // namespace foundation
