#pragma once
/// `vantrope-levels check [FILE...]`: reads each level file with the game's own loader and tables, then checks that
/// its goals can be met and that no cell stays empty for good; without files it checks the shipped level folder and
/// the campaign it holds. Prints one line a fault, naming the file and the cell or key, and answers non-zero when
/// any file fails; otherwise prints a one-line summary and answers 0.
#include "commands.h"

namespace levels {

void addCheckCommand(CLI::App& app, Command& chosen);

}  // namespace levels
