// vantrope-drive: reads one command a line from standard input and answers each with one line of JSON.
#include "app/driver.h"
#include "app/game_app.h"
#include "engine/core/log.h"

#include <iostream>
#include <string>

// The exit status is the parser's own code when it sets one, 0 when input ends and the driver has
// not failed, 1 when it has, and 2 when a StartError is caught.
int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv, "vantrope-drive", "Vantrope without a window, driven by commands.");
    if (parsed.exitCode) return *parsed.exitCode;
    try {
        app::Driver driver(parsed.options);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // The flush in std::endl lets a program on the other end of a pipe read this answer
            // before it sends its next command.
            std::cout << driver.run(line) << std::endl;
        }
        if (!driver.failed()) return 0;
        for (const auto& error : engine::log::errors()) std::cerr << "recorded error: " << error << "\n";
        return 1;
    } catch (const app::StartError& error) {
        std::cerr << "vantrope-drive: " << error.what() << "\n";
        return 2;
    }
}
