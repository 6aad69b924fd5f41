#include "commands.h"

#include "make_command.h"

#include <CLI/CLI.hpp>

namespace levels {

void addCommands(CLI::App& app, Command& chosen) {
    // One line a command, each from its own file.
    addMakeCommand(app, chosen);
}

}  // namespace levels
