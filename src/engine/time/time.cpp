/*
 * At scale 0 the step count still rises while game time stands still.
 */
#include "engine/time/time.h"

namespace engine {

void Time::advance() {
    ++step_;
    gameTime_ += stepSeconds * scale_;
}

}  // namespace engine
