#pragma once
/// The wall clock of the game: Unix seconds, local and UTC calendar parts, and the day strings that saves keep.
///
/// By default it follows the system clock. The app can start it at a chosen local time instead (the `--time`
/// option, or a tool's virtual clock); from then on it moves only by what the app feeds it through `advance`
/// (real elapsed time in the window, game steps in tools). Either way `move` shifts it by whole seconds.
/// The time zone is the process's (`TZ`).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A moment split into calendar parts. `weekday` counts from Sunday = 0.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;
};

class WallClock {
public:
    /// A clock that follows the system clock.
    WallClock() = default;

    /// Stops following the system clock: the clock reads `unixSeconds` and moves only through `advance`.
    void startAt(double unixSeconds);
    /// The same from a local time such as "2027-01-31T23:59:00"; false, with the error logged, for a bad text.
    bool startAtLocal(std::string_view localTime);
    bool followsSystem() const { return !start_; }

    /// Feeds elapsed time to a clock that was started; a clock that follows the system ignores it.
    void advance(double seconds);
    /// Shifts the clock by `seconds`, forward or back.
    void move(std::int64_t seconds) { moved_ += seconds; }

    /// Unix seconds now, whole and exact.
    std::int64_t now() const;
    double nowExact() const;

    DateTime local() const { return localParts(now()); }
    DateTime utc() const { return utcParts(now()); }
    /// Seconds that local time is ahead of UTC now (3600 in Paris in winter).
    std::int64_t utcOffset() const { return utcOffsetAt(now()); }
    /// Today's local date as "yyyyMMdd".
    std::string day() const { return formatDay(now()); }
    /// The local time now as "yyyy-MM-dd HH:mm:ss".
    std::string stamp() const { return formatStamp(now()); }

    static DateTime localParts(std::int64_t unixSeconds);
    static DateTime utcParts(std::int64_t unixSeconds);
    static std::int64_t utcOffsetAt(std::int64_t unixSeconds);
    static std::string formatDay(std::int64_t unixSeconds);
    static std::string formatStamp(std::int64_t unixSeconds);
    /// Reads "yyyy-MM-ddTHH:mm:ss" (a space may stand for the T) as LOCAL time. Nothing for a text that is not a
    /// real date and time.
    static std::optional<std::int64_t> parseLocal(std::string_view text);

private:
    std::optional<double> start_;  // empty while following the system clock
    double advanced_ = 0;
    std::int64_t moved_ = 0;
};

}  // namespace platform
