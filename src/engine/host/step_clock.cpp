#include "engine/host/step_clock.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int StepClock::advance(double elapsedSeconds) {
    if (fresh_) {
        fresh_ = false;
        backlog_ = 0;
        return 1;
    }
    const double elapsed = std::max(0.0, elapsedSeconds);
    backlog_ += std::abs(elapsed - stepSeconds) < snapSeconds ? stepSeconds : elapsed;
    // The backlog is counted with a little slack, so that a frame of exactly one step gives exactly one.
    const int due = int(std::floor((backlog_ + timeTolerance) / stepSeconds));
    const int steps = std::min(due, maxStepsPerFrame);
    backlog_ = steps < due ? 0 : std::max(0.0, backlog_ - steps * stepSeconds);
    return steps;
}

double StepClock::untilNextStep() const {
    return fresh_ ? 0 : std::max(0.0, stepSeconds - backlog_);
}

void StepClock::reset() {
    fresh_ = true;
    backlog_ = 0;
}

}  // namespace engine
