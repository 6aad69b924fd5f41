/*
 * Each of the four report functions makes two forms of its message, a call on the service record
 * and a line of text, and the shared template picks one by whether a record is lent at that
 * moment. Nothing is queued, so a report made before `lend` is not passed on later.
 */
#include "foundation/analytics.h"

#include "engine/core/log.h"
#include "platform/service_record.h"

#include <string>

namespace foundation::analytics {
namespace {

// Borrowed and never deleted here: whoever lends it must lend null before destroying it.
platform::ServiceRecord* lent = nullptr;

// Without the app's record a report is only logged.
template <typename Report>
void report(Report&& toRecord, std::string_view line) {
    // Checked anew for each report, so a change through `lend` takes effect at once.
    if (lent)
        toRecord(*lent);
    else
        engine::log::info("{}", line);
}

}  // namespace

platform::ServiceRecord* record() {
    return lent;
}

void lend(platform::ServiceRecord* record) {
    lent = record;
}

void event(std::string_view name, std::string_view parameter, std::string_view value) {
    report([&](platform::ServiceRecord& kept) { kept.analytics(name, parameter, value); },
           "analytics " + std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
}

void gameService(std::string_view text) {
    report([&](platform::ServiceRecord& kept) { kept.gameService(text); }, "game-service " + std::string(text));
}

void activity(std::string_view method, std::string_view argument) {
    report([&](platform::ServiceRecord& kept) { kept.activity(method, argument); },
           "activity " + std::string(method) + " " + std::string(argument));
}

void notification(std::string_view text, std::int64_t atUnixSeconds) {
    report([&](platform::ServiceRecord& kept) { kept.notification(text, atUnixSeconds); },
           "notify " + std::to_string(atUnixSeconds) + " " + std::string(text));
}

}  // namespace foundation::analytics
