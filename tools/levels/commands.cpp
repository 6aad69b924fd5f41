#include "commands.h"

#include "check.h"
#include "make_command.h"
#include "play.h"
#include "sheet.h"

#include <CLI/CLI.hpp>

namespace levels {

void addCommands(CLI::App& app, Command& chosen) {
    // One line a command, each from its own file.
    addMakeCommand(app, chosen);
    addCheckCommand(app, chosen);
    addPlayCommand(app, chosen);
    addSheetCommand(app, chosen);
}

}  // namespace levels
