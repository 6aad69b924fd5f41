#pragma once
/// `vantrope-levels play`: the bot plays a range of levels, each with a range of seeds, one process a play and as
/// many at once as asked, and prints one JSON line a play in level and seed order; progress goes to stderr. The
/// exit code is 1 when any play stalled or recorded an error.
#include "commands.h"

namespace levels {

void addPlayCommand(CLI::App& app, Command& chosen);

}  // namespace levels
