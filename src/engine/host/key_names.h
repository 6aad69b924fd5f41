#pragma once
/// The names the game knows keys by: "Escape", "Return", "Backspace", "Tab", "Space", "Delete", the arrows
/// ("Left", "Right", "Up", "Down"), "F1" to "F12", letters in lower case and digits.
#include <optional>
#include <string>

namespace engine {

/// The name of an SDL key code, or nothing for keys the game does not use.
std::optional<std::string> keyName(int sdlKeycode);
/// Keys that repeat while held: those that edit or move through text. A held Escape is one back press.
bool keyRepeats(int sdlKeycode);

}  // namespace engine
