#pragma once
/// The callbacks that the game adds to a widget ("on click", "on change"). Each is called on its own: one that
/// throws is logged and the others still run, and a listener added during a call hears from the next call on.
#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

template <typename... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void call(const Component& owner, std::string_view event, Args... args) const {
        const std::vector<Listener> calling = listeners_;
        for (const Listener& listener : calling) {
            try {
                listener(args...);
            } catch (const std::exception& error) {
                log::error("{} listener of {} on {}: {}", event, owner.typeName(), owner.node().path(), error.what());
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
