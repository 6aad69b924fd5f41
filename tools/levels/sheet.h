#pragma once
/// `vantrope-levels sheet --levels A-B --out FILE.png [--columns N] [--data DIR] [--jobs N]`: a contact sheet of
/// the boards of levels A to B, each drawn by the game itself at its first rest, with its number under it. Each
/// level is shot in a child process of its own (the game's managers last as long as a process), several at once.
#include "commands.h"

namespace levels {

void addSheetCommand(CLI::App& app, Command& chosen);

}  // namespace levels
