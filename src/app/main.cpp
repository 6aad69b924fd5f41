// Vantrope: the game in its window.
#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/world.h"
#include "platform/app_services.h"

#include <chrono>
#include <cstdio>

// Returns the parser's own code when it ends the run, 1 when the window cannot open and 2 when the
// game cannot start. The game is made first because the host opens on its world, and is destroyed
// after it for the same reason.
int main(int argc, char** argv) {
    // Taken before the options are read, so the host's launch time includes that work.
    const auto launched = std::chrono::steady_clock::now();
    auto parsed = app::parseOptions(argc, argv, "vantrope", "Vantrope, a match-three puzzle game.");
    if (parsed.exitCode) return *parsed.exitCode;
    try {
        app::GameApp game(parsed.options, app::GameApp::Mode::window);
        auto opened = engine::Host::open(game.world(), {.launched = launched});
        if (!opened.host) {
            std::fprintf(stderr, "vantrope: %s\n", opened.error.c_str());
            return 1;
        }
        game.start();
        engine::Host& host = *opened.host;
        host.run([&](const std::function<void()>& draw) {
            game.step(draw);
            // Asked after the step, so a quit requested during it is passed on at once.
            if (game.services().quitRequested()) host.requestQuit();
        });
        return 0;
    } catch (const app::StartError& error) {
        std::fprintf(stderr, "vantrope: %s\n", error.what());
        return 2;
    }
}
