#pragma once
/// Real seconds for the frame-rate displays, which measure the frames that are drawn, not the game's fixed steps.
/// Tests move it by hand.
#include <functional>

namespace engine::frame_clock {

/// Seconds on a steady clock, or on the clock that `use` gave.
double now();
/// Replaces the clock; an empty function puts the steady clock back.
void use(std::function<double()> clock);

}  // namespace engine::frame_clock
