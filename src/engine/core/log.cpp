#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

struct Log {
    std::mutex mutex;
    bool printed = true;
    std::vector<std::string> errors;
};

Log& theLog() {
    static Log log;
    return log;
}

}  // namespace

void info(std::string_view line) {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    if (log.printed) fmt::print(stderr, "{}\n", line);
}

void error(std::string_view line) {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    log.errors.emplace_back(line);
    if (log.printed) fmt::print(stderr, "error: {}\n", line);
}

void setPrinted(bool printed) {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    log.printed = printed;
}

bool printed() {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    return log.printed;
}

std::vector<std::string> errors() {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    return log.errors;
}

std::vector<std::string> takeErrors() {
    auto& log = theLog();
    std::lock_guard lock(log.mutex);
    return std::exchange(log.errors, {});
}

}  // namespace engine::log
