#pragma once
/// Turns the window's events into the game's, as a phone would give them: the left mouse button or one touch is
/// the finger (press, moves while held, release, in game-screen pixels through the letterbox), the wheel scrolls,
/// keys arrive by name and typing as text. Minimising the window sends the game to the background and restoring
/// brings it back; closing the window asks to quit.
#include "engine/core/geometry.h"
#include "engine/input/input.h"
#include "engine/render/letterbox.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace engine {

class World;

/// From window points (what SDL's mouse reports) to game-screen pixels.
struct PointMapping {
    /// Output pixels per window point: above 1 on a high-density display.
    Vec2 pixelsPerPoint{1, 1};
    Letterbox box;

    Vec2 toScreenPixel(Vec2 point) const { return box.toScreenPixel(point * pixelsPerPoint); }
};

class EventPump {
public:
    /// For the window of that SDL id; 0 takes the events of any window.
    EventPump(World& world, std::uint32_t window) : world_(world), window_(window) {}

    /// Handles every event that waits.
    void pump(const PointMapping& mapping);
    /// Handles one event.
    void handle(const SDL_Event& event, const PointMapping& mapping);

    /// The window's close button was pressed, or the app asked.
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

private:
    void pointer(InputEvent::Kind kind, Vec2 point, const PointMapping& mapping);
    void windowEvent(const SDL_Event& event);

    World& world_;
    std::uint32_t window_;
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;  // the touch that is the finger, while it is down
    bool quit_ = false;
};

}  // namespace engine
