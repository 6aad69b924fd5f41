/*
 * Sends one request for the page, suspends the routine until it is done, and hands control to the
 * caller's callback only after the reply has passed unlocks. Every other path ends the routine
 * without calling it.
 */
#include "settings/developer_page.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "platform/http.h"

namespace settings {

bool DeveloperPage::unlocks(const std::string& reply) {
    // Without the first test an empty reply would equal an unset word and open the console.
    return !word.empty() && reply == word;
}

engine::Routine DeveloperPage::ask(std::function<void()> unlocked) {
    platform::Http* web = foundation::DataManager::web;
    if (address.empty() || word.empty() || !web) {
        engine::log::info("developer page: none set, the console stays shut");
        co_return;
    }
    engine::log::info("developer page: asking");
    const std::shared_ptr<const platform::HttpRequest> request = web->get(address);
    // The condition holds its own copy of the shared pointer, so the request outlives the wait.
    auto answered = engine::until([request] { return request->done(); });
    co_await answered;
    if (!request->ok()) {
        engine::log::info("developer page: no answer ({})", request->error());
        co_return;
    }
    if (!unlocks(request->body())) {
        engine::log::info("developer page: the answer does not open the console");
        co_return;
    }
    engine::log::info("developer page: the console is open");
    unlocked();
}

}  // namespace settings
