#pragma once
/// The developer page of the maker's server, which answers the unlock word to the maker's own devices. A gift-code
/// screen asks it before its console may run a command. Both the page and the word come from the host settings;
/// the word is never written to the log, and an empty word unlocks nothing.
#include "engine/routine/routine.h"

#include <functional>
#include <string>

namespace settings {

struct DeveloperPage {
    static inline std::string address;
    static inline std::string word;

    /// Asks the page once and calls `unlocked` when its answer is exactly the word; any other answer, a failure, or
    /// no page or word does nothing. Started by the asking component, so it ends with it.
    static engine::Routine ask(std::function<void()> unlocked);
    /// Whether a reply is the unlock word.
    static bool unlocks(const std::string& reply);
};

}  // namespace settings
