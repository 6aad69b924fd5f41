#pragma once
/// Pointer and keys, one step at a time. Raw events are queued, and each step takes them up to the next press or
/// release, so that even the fastest press, drag and release are each seen for a whole step.
#include "engine/core/geometry.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

struct InputEvent {
    enum class Kind { press, move, release, key, text, wheel };
    Kind kind = Kind::move;
    Vec2 pixel{0, 0};   // pointer events: in game-screen pixels, origin at the top left, y down
    std::string value;  // key: its name ("Escape", "Return", "a"); text: what was typed
    float wheel = 0;    // wheel: lines, positive away from the player
};

class Input {
public:
    void queue(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Takes this step's events.
    void beginStep();

    /// The pointer in game-screen pixels.
    Vec2 pointerPixel() const { return pixel_; }
    bool held() const { return held_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    bool keyPressed(std::string_view name) const;
    const std::vector<std::string>& keys() const { return keys_; }
    const std::string& typed() const { return typed_; }
    float wheel() const { return wheel_; }
    bool idle() const { return queue_.empty(); }

    /// The pointer is hidden from all below the overlay that now covers it (cards, full-screen overlays).
    void setShielded(bool shielded) { shielded_ = shielded; }
    bool shielded() const { return shielded_; }

    /// A text field has the keyboard: the window then takes typed text (and a phone would show its keyboard).
    void setTextWanted(bool wanted) { textWanted_ = wanted; }
    bool textWanted() const { return textWanted_; }

private:
    std::deque<InputEvent> queue_;
    Vec2 pixel_{-1, -1};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool shielded_ = false;
    bool textWanted_ = false;
    std::vector<std::string> keys_;
    std::string typed_;
    float wheel_ = 0;
};

}  // namespace engine
