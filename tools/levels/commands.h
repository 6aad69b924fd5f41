#pragma once
/// The tool's commands: each adds its subcommand to the command line and, when it is the one chosen, sets the
/// function that runs it and answers the exit code.
#include <functional>

namespace CLI {
class App;
}

namespace levels {

using Command = std::function<int()>;

/// Adds every command's subcommand to `app`; the chosen one stores its work in `chosen`.
void addCommands(CLI::App& app, Command& chosen);

}  // namespace levels
