#pragma once
/// `vantrope-levels make`: composes levels 41 to 800 from the drawn shapes and layouts, writes them in the level
/// editor's layout, and rewrites the level-select and hint tables from all 800 level files.
#include "commands.h"

namespace levels {

void addMakeCommand(CLI::App& app, Command& chosen);

}  // namespace levels
