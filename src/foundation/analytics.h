#pragma once
/// The game's reports to the phone's services: analytics events, the game service, the app's activity and local
/// notifications. They go to the app's service record when the app has lent one, and are only logged otherwise
/// (tests that run without the app).
///
///     foundation::analytics::event("Rate", "star", "4");
#include <cstdint>
#include <string_view>

namespace platform {
class ServiceRecord;
}

namespace foundation::analytics {

void event(std::string_view name, std::string_view parameter = {}, std::string_view value = {});
void gameService(std::string_view report);
void activity(std::string_view method, std::string_view argument = {});
void notification(std::string_view text, std::int64_t atUnixSeconds);

/// The record that the app lends for the run; null when there is none.
platform::ServiceRecord* record();
void lend(platform::ServiceRecord* record);

}  // namespace foundation::analytics
