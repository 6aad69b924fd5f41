/*
 * Prints log lines, records the errors among them and hands both kinds to the listeners. info and
 * error finish with the log's mutex before calling tell, which copies the listener list under a
 * second mutex and calls the copies with no lock held. A listener may therefore log, or add and
 * remove listeners, without deadlock.
 */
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
    std::mutex listenersMutex;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Log& theLog() {
    static Log log;
    return log;
}

// Set while this thread tells the listeners, so that a line that one of them logs is not told again.
thread_local bool telling = false;

void tell(Kind kind, std::string_view line) {
    auto& log = theLog();
    if (telling) return;
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(log.listenersMutex);
        if (log.listeners.empty()) return;
        // Because a copy is called, a listener removed meanwhile may still hear this line.
        listeners = log.listeners;
    }
    // The catch below swallows every exception, so the reset after the loop is reached; otherwise
    // this thread's later lines would go unheard.
    telling = true;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(kind, line);
        } catch (...) {
            // A listener that fails must not take the line's caller down with it.
        }
    }
    telling = false;
}

}  // namespace

void info(std::string_view line) {
    auto& log = theLog();
    {
        std::lock_guard lock(log.mutex);
        if (log.printed) fmt::print(stderr, "{}\n", line);
    }
    tell(Kind::info, line);
}

void error(std::string_view line) {
    auto& log = theLog();
    {
        std::lock_guard lock(log.mutex);
        log.errors.emplace_back(line);
        if (log.printed) fmt::print(stderr, "error: {}\n", line);
    }
    tell(Kind::error, line);
}

int addListener(Listener listener) {
    auto& log = theLog();
    std::lock_guard lock(log.listenersMutex);
    // Ids start at 1, which lets a holder such as Console use 0 for "not listening".
    const int id = log.nextListener++;
    log.listeners.emplace_back(id, std::move(listener));
    return id;
}

void removeListener(int id) {
    auto& log = theLog();
    std::lock_guard lock(log.listenersMutex);
    std::erase_if(log.listeners, [id](const auto& entry) { return entry.first == id; });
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
    // Reading and emptying under one lock means an error logged by another thread cannot be lost
    // between the two.
    return std::exchange(log.errors, {});
}

}  // namespace engine::log
