/*
 * Keeps one replaceable clock function for the whole program and reads the steady clock while that
 * function is empty.
 */
#include "engine/debug/frame_clock.h"

#include <chrono>

namespace engine::frame_clock {
namespace {

// Built on first use, whatever the order of static initialisation.
std::function<double()>& chosen() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

double now() {
    if (chosen()) return chosen()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void use(std::function<double()> clock) {
    chosen() = std::move(clock);
}

}  // namespace engine::frame_clock
