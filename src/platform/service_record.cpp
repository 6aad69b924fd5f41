/*
 * Each kind of report becomes one text line led by its own word, and keep both logs that line and
 * stores it. Looking reports up again is therefore plain prefix matching on the stored text.
 */
#include "platform/service_record.h"

#include "engine/core/log.h"

#include <algorithm>

namespace platform {

void ServiceRecord::keep(std::string line) {
    engine::log::info("{}", line);
    // Dropping the older half at once keeps the cost of a report constant on average.
    if (lines_.size() >= keptLines) lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(keptLines / 2));
    lines_.push_back(std::move(line));
}

void ServiceRecord::analytics(std::string_view event, std::string_view parameter, std::string_view value) {
    std::string line = "analytics " + std::string(event);
    // A value without a parameter keeps its equals sign, as in "analytics Rate =4"; with both
    // empty the line ends after the event.
    if (!parameter.empty() || !value.empty()) line += " " + std::string(parameter) + "=" + std::string(value);
    keep(std::move(line));
}

void ServiceRecord::gameService(std::string_view report) {
    keep("game-service " + std::string(report));
}

void ServiceRecord::activity(std::string_view method, std::string_view argument) {
    keep("activity " + std::string(method) + (argument.empty() ? "" : " " + std::string(argument)));
}

void ServiceRecord::notification(std::string_view text, std::int64_t atUnixSeconds) {
    keep("notify " + std::to_string(atUnixSeconds) + " " + std::string(text));
}

int ServiceRecord::count(std::string_view prefix) const {
    // "analytics Rate" also matches "analytics RateUs", and lines already dropped by keep no
    // longer count.
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [prefix](const std::string& line) { return line.starts_with(prefix); }));
}

}  // namespace platform
