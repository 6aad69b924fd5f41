#pragma once
/// The phone's reporting services as the desktop gives them: analytics events, the game service's achievements and
/// leaderboards, calls into the app's activity and planned local notifications. Nothing leaves the machine: each
/// report is logged and the latest ones are kept in memory, for tests, so that a long game does not grow with them.
///
///     record.analytics("Rate", "star", "4");          // "analytics Rate star=4"
///     record.notification("Have a check!", 1798000000); // "notify 1798000000 Have a check!"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ServiceRecord {
public:
    /// One analytics event with one parameter (both may be empty).
    void analytics(std::string_view event, std::string_view parameter = {}, std::string_view value = {});
    /// A report to the game service: an achievement unlocked, a score posted.
    void gameService(std::string_view report);
    /// A method called on the app's activity, with its argument as text.
    void activity(std::string_view method, std::string_view argument = {});
    /// A local notification planned for the given Unix second.
    void notification(std::string_view text, std::int64_t atUnixSeconds);

    /// The most reports kept; once there are as many, the older half goes.
    static constexpr std::size_t keptLines = 4096;
    /// The reports kept, one line each, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The number of lines that begin with `prefix`.
    int count(std::string_view prefix) const;
    void clear() { lines_.clear(); }

private:
    void keep(std::string line);

    std::vector<std::string> lines_;
};

}  // namespace platform
