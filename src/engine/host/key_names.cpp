/*
 * Maps SDL key codes to the names that queued key events carry, first through a small table and
 * then by ranges of codes. `EventPump` drops a key that gets no name.
 */
#include "engine/host/key_names.h"

#include <SDL2/SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<SDL_Keycode, const char*>, 11> namedKeys{{
    {SDLK_ESCAPE, "Escape"},
    {SDLK_RETURN, "Return"},
    {SDLK_KP_ENTER, "Return"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_SPACE, "Space"},
    {SDLK_DELETE, "Delete"},
    {SDLK_LEFT, "Left"},
    {SDLK_RIGHT, "Right"},
    {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},
}};

}  // namespace

std::optional<std::string> keyName(int sdlKeycode) {
    const auto key = SDL_Keycode(sdlKeycode);
    for (const auto& [code, name] : namedKeys)
        if (code == key) return name;
    // SDL's codes for letters and digits are their ASCII characters, so `SDLK_a` (97) becomes "a".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char(key));
    // The codes of F1 to F12 follow one another: F5 lies 4 after F1, and adding 1 gives "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    return std::nullopt;
}

bool keyRepeats(int sdlKeycode) {
    switch (SDL_Keycode(sdlKeycode)) {
        case SDLK_BACKSPACE:
        case SDLK_DELETE:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN: return true;
        default: return false;
    }
}

}  // namespace engine
