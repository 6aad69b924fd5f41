#include "commands.h"

#include "play.h"

#include <CLI/CLI.hpp>

namespace levels {

void addCommands(CLI::App& app, Command& chosen) {
    // One line a command, each from its own file.
    addPlayCommand(app, chosen);
}

}  // namespace levels
