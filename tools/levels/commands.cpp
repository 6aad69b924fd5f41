#include "commands.h"

#include "check.h"
#include "play.h"
#include "sheet.h"

#include <CLI/CLI.hpp>

namespace levels {

void addCommands(CLI::App& app, Command& chosen) {
    // One line a command, each from its own file.
    addCheckCommand(app, chosen);
    addSheetCommand(app, chosen);
    addPlayCommand(app, chosen);
}

}  // namespace levels
