#include "commands.h"

#include <CLI/CLI.hpp>

namespace levels {

void addCommands(CLI::App& app, Command& chosen) {
    // One line a command, each from its own file.
    (void)app;
    (void)chosen;
}

}  // namespace levels
