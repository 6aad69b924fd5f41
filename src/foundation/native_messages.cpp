/*
 * Keeps one table of handlers by method name, which on fills and which answers and send search.
 */
#include "foundation/native_messages.h"

#include "engine/core/log.h"

#include <map>

namespace foundation::native {
namespace {

std::map<std::string, Handler, std::less<>>& handlers() {
    // Being local, the table is built on first use, so on also works while static objects
    // elsewhere are still being initialised.
    static std::map<std::string, Handler, std::less<>> table;
    return table;
}

}  // namespace

void on(std::string method, Handler handler) {
    handlers()[std::move(method)] = std::move(handler);
}

bool answers(std::string_view method) {
    return handlers().find(method) != handlers().end();
}

bool send(std::string_view method, const std::string& text) {
    const auto found = handlers().find(method);
    // An empty std::function would throw when called, so it counts as no receiver.
    if (found == handlers().end() || !found->second) {
        engine::log::info("No receiver for the native message {}", method);
        return false;
    }
    try {
        found->second(text);
    } catch (const std::exception& error) {
        engine::log::error("The native message {} failed: {}", method, error.what());
    }
    // A message whose handler threw still counts as delivered.
    return true;
}

}  // namespace foundation::native
