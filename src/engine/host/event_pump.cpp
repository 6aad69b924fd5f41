/*
 * Drains SDL's event queue and turns each event into an `InputEvent` queued on the world's input,
 * a pause or resume of the world, or a request to quit. Mouse and touch share one pointer:
 * `mouseHeld_` and `finger_` are never both set, and whichever comes first keeps the pointer until
 * its release. Positions go through the `PointMapping` given to the call, so it has to match the
 * window's present size.
 */
#include "engine/host/event_pump.h"

#include "engine/host/key_names.h"
#include "engine/input/input.h"
#include "engine/world.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

bool fromMouse(Uint32 which) {
    // SDL also reports touches as a mouse; those arrive as touches already.
    return which != SDL_TOUCH_MOUSEID;
}

}  // namespace

void EventPump::pump(const PointMapping& mapping) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, mapping);
}

void EventPump::pointer(Kind kind, Vec2 point, const PointMapping& mapping) {
    world_.input().queue({.kind = kind, .pixel = mapping.toScreenPixel(point)});
}

void EventPump::handle(const SDL_Event& event, const PointMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press is refused while a touch is down; its release is then dropped too, as
            // `mouseHeld_` stays false.
            if (event.button.button != SDL_BUTTON_LEFT || !fromMouse(event.button.which) || finger_) break;
            mouseHeld_ = true;
            // Keeps the release coming when the pointer leaves the window during a drag.
            SDL_CaptureMouse(SDL_TRUE);
            pointer(Kind::press, {float(event.button.x), float(event.button.y)}, mapping);
            break;
        case SDL_MOUSEMOTION:
            // Hovering queues nothing: the pointer moves only between a press and its release.
            if (!mouseHeld_ || !fromMouse(event.motion.which)) break;
            pointer(Kind::move, {float(event.motion.x), float(event.motion.y)}, mapping);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseHeld_ || !fromMouse(event.button.which)) break;
            mouseHeld_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            pointer(Kind::release, {float(event.button.x), float(event.button.y)}, mapping);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (event.type == SDL_FINGERDOWN) {
                if (finger_ || mouseHeld_) break;
                finger_ = touch.fingerId;
            } else if (finger_ != touch.fingerId) {
                // An empty `finger_` differs from every id, so the moves and lift of a touch that
                // was refused end here as well.
                break;
            }
            // Cleared before the release is queued below, so the next touch can take over.
            if (event.type == SDL_FINGERUP) finger_.reset();
            // Touches come in 0..1 of the window.
            int width = 0, height = 0;
            // If the window is gone, the size stays 0 and the touch lands on point 0, 0. Otherwise
            // x = 0.5 in a window 400 points wide gives 200.
            if (SDL_Window* window = SDL_GetWindowFromID(touch.windowID)) SDL_GetWindowSize(window, &width, &height);
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::press
                              : event.type == SDL_FINGERUP ? Kind::release
                                                           : Kind::move;
            pointer(kind, {touch.x * float(width), touch.y * float(height)}, mapping);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (!fromMouse(event.wheel.which)) break;
            // With the flipped direction SDL reports the opposite sign, so 1.5 lines become -1.5
            // and positive stays away from the player.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            world_.input().queue(
                {.kind = Kind::wheel,
                 .pixel = mapping.toScreenPixel({float(event.wheel.mouseX), float(event.wheel.mouseY)}),
                 .wheel = event.wheel.preciseY * flip});
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats pass only for editing and arrow keys, so a held Escape is queued once.
            if (event.key.repeat && !keyRepeats(key)) break;
            if (auto name = keyName(key)) world_.input().queue({.kind = Kind::key, .value = std::move(*name)});
            break;
        }
        case SDL_TEXTINPUT: world_.input().queue({.kind = Kind::text, .value = event.text.text}); break;
        case SDL_WINDOWEVENT: windowEvent(event); break;
        case SDL_QUIT: quit_ = true; break;
        default: break;
    }
}

void EventPump::windowEvent(const SDL_Event& event) {
    // Events of windows that are gone may still wait in SDL's queue; a closed window's hiding is not ours.
    if (window_ != 0 && event.window.windowID != window_) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: world_.setApplicationPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: world_.setApplicationPaused(false); break;
        // SDL sends `SDL_QUIT` by itself only when the last window closes, so this window's own
        // closing is taken here.
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        default: break;
    }
}

}  // namespace engine
