/*
 * Moves queued events into the state that the game reads for one step. Keys, text, wheel and the
 * press and release flags start afresh each step, while the pointer's place and `held_` carry
 * over.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::beginStep() {
    pressed_ = released_ = false;
    keys_.clear();
    typed_.clear();
    wheel_ = 0;
    while (!queue_.empty()) {
        const InputEvent& event = queue_.front();
        using Kind = InputEvent::Kind;
        // A press or release is the last event of its step, and waits for the next step if one came already.
        if ((event.kind == Kind::press || event.kind == Kind::release) && (pressed_ || released_)) break;
        switch (event.kind) {
            case Kind::press:
                pixel_ = event.pixel;
                pressed_ = held_ = true;
                break;
            case Kind::release:
                pixel_ = event.pixel;
                released_ = true;
                held_ = false;
                break;
            case Kind::move: pixel_ = event.pixel; break;
            case Kind::key: keys_.push_back(event.value); break;
            case Kind::text: typed_ += event.value; break;
            case Kind::wheel:
                pixel_ = event.pixel;
                // Wheel events of one step add up: 1 and then 0.5 give 1.5.
                wheel_ += event.wheel;
                break;
        }
        // Noted before the pop, as `event` refers to the queue's front and dies with it.
        const bool edge = event.kind == Kind::press || event.kind == Kind::release;
        queue_.pop_front();
        if (edge) break;
    }
}

bool Input::keyPressed(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

}  // namespace engine
