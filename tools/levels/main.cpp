// vantrope-levels: the level designer's tool. `make` composes the campaign's levels and their tables, `check`
// validates level files as the game and a player would need them, `play` has a bot play levels in the real game.
// Each command lives in a file of its own and adds itself to the command line here.
#include "commands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) try {
    CLI::App app{"Vantrope's level tool: make, check and play the campaign's levels.", "vantrope-levels"};
    app.require_subcommand(1);
    levels::Command command;
    levels::addCommands(app, command);
    CLI11_PARSE(app, argc, argv);
    return command ? command() : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vantrope-levels: %s\n", error.what());
    return 2;
}
