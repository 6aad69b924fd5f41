// vantrope-bench: measures the game's figures beside the bare program's, in the same run, and prints both with
// their ratio (or, with --json, one object from row name to figure).
//
// The bare program opens the same window and draws one backdrop, 81 cells, 81 pieces and four texts. It runs as
// a child process of the bench, so that its launch, its memory and its frames are its own; so does each of the
// game's measured runs (the level's frames, the reshuffle, the bot), since the game's managers live as long as the
// process.
#include "app/game_app.h"
#include "bot.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "level_frames.h"
#include "map_frames.h"
#include "memory_tour.h"
#include "reshuffle.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int boardSide = 9;
constexpr float cellUnits = 0.76f;
constexpr const char* candies[] = {"A", "B", "C", "D", "E", "F"};

/// The bare program's picture: what every frame of a level draws at the least.
void buildBareScene(engine::World& world) {
    engine::Node& canvas = world.createRoot("Canvas");
    canvas.add<engine::Canvas>();
    engine::Node& backdrop = canvas.addChild("Backdrop");
    backdrop.setOrder(-100);
    backdrop.setStretch(true, true);
    backdrop.setSize({0, 0});
    backdrop.add<engine::Image>().setPicture("backdrops/title/title");

    engine::Node& board = world.createRoot("Board");
    board.setPosition({-(boardSide - 1) * cellUnits / 2, -(boardSide - 1) * cellUnits / 2});
    for (int row = 0; row < boardSide; ++row) {
        for (int col = 0; col < boardSide; ++col) {
            engine::Node& cell = board.addChild("Cell");
            cell.setPosition({col * cellUnits, row * cellUnits});
            cell.setOrder(-10);
            cell.setSize({76, 76});
            cell.add<engine::Image>().setPicture("board/candies/cell");
            engine::Node& piece = board.addChild("Piece");
            piece.setPosition({col * cellUnits, row * cellUnits});
            piece.setOrder(2);
            piece.setSize({80, 80});
            piece.add<engine::Image>().setPicture(std::string("board/candies/") + candies[(row * 7 + col * 3) % 6]);
        }
    }
    const char* words[] = {"Moves", "23", "Level 42", "18,420"};
    for (int i = 0; i < 4; ++i) {
        engine::Node& label = canvas.addChild("Text");
        label.setPosition({i % 2 ? 200.0f : -200.0f, i < 2 ? 560.0f : 480.0f});
        label.setSize({260, 70});
        auto& text = label.add<engine::Text>();
        text.setText(words[i]);
        text.setSize(40);
        text.setOutline(engine::Color::parse("#a3185a"));
    }
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

/// A measured run: a tool's world (a save of its own and no sound) in the same window, with the same drawing, as
/// the game's.
struct Run {
    app::GameApp game;
    std::unique_ptr<engine::Host> host;

    explicit Run(Clock::time_point launched) : game(seeded(), app::GameApp::Mode::tool) {
        auto opened = engine::Host::open(game.world(), {.vsync = false, .launched = launched});
        if (!opened.host) throw std::runtime_error(opened.error);
        host = std::move(opened.host);
    }
    /// One frame, shown; answers its milliseconds.
    double frame() {
        const auto begun = Clock::now();
        host->pumpEvents();
        game.step([this] { host->drawFrame(); });
        host->present();
        return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    }
    static app::Options seeded() {
        app::Options options;
        options.seeded = true;
        return options;
    }
};

/// The child: plays the bare program for `frames` frames and prints its figures as one JSON line.
int runBare(int frames, Clock::time_point launched) {
    Run run(launched);
    buildBareScene(run.game.world());
    std::vector<double> frameMs;
    for (int i = 0; i < frames && !run.host->quitRequested(); ++i) frameMs.push_back(run.frame());
    engine::Host& host = *run.host;
    // The first frames upload every texture; the steady state is what a level sees.
    frameMs.erase(frameMs.begin(), frameMs.begin() + std::min<std::size_t>(frameMs.size(), 10));
    Json figures = {{"frame_median", percentile(frameMs, 0.5)},
                    {"frame_p99", percentile(frameMs, 0.99)},
                    {"first_frame", host.firstFrameSeconds() * 1000},
                    {"memory_mb", peakMegabytes()}};
    std::cout << figures.dump() << std::endl;
    return 0;
}

/// The child: starts the real game and prints the time from its launch to its first picture.
int runGameStart(Clock::time_point launched) {
    Run run(launched);
    run.game.start();
    while (run.host->framesShown() == 0 && !run.host->quitRequested()) run.frame();
    std::cout << Json{{"first_frame", run.host->firstFrameSeconds() * 1000}}.dump() << std::endl;
    return 0;
}

/// The child: plays two colour balls clearing the level's board, drawn, and prints each frame's milliseconds.
int runLevelFrames(std::uint64_t seed, Clock::time_point launched) {
    std::cout << Json{{"frames", bench::colourBallClearFrames(seed, launched)}}.dump() << std::endl;
    return 0;
}

/// The child: scrolls the map, drawn, and prints each frame's milliseconds.
int runMapFrames(std::uint64_t seed, Clock::time_point launched) {
    std::cout << Json{{"frames", bench::mapScrollFrames(seed, launched)}}.dump() << std::endl;
    return 0;
}

/// The child: tours the map, the shop and twenty levels, drawn, and prints its peak resident memory.
int runMemoryTour(std::uint64_t seed, Clock::time_point launched) {
    bench::memoryTour(seed, launched);
    std::cout << Json{{"memory_mb", peakMegabytes()}}.dump() << std::endl;
    return 0;
}

/// The child: times the reshuffle's refused deals, the game's and the flat array's.
int runReshuffle(std::uint64_t seed) {
    const bench::ReshuffleFigures figures = bench::measureReshuffle(session::PassLevel::maxDeals, seed);
    std::cout << Json{{"reshuffle", figures.gameMs}, {"flat", figures.flatMs}}.dump() << std::endl;
    return 0;
}

/// The child: lets the bot play undrawn on one core and prints the game seconds it played per second.
int runUndrawn(double gameSeconds, std::uint64_t seed) {
    const bench::BotFigures figures = bench::measureUndrawnSpeed(gameSeconds, seed);
    std::cout << Json{{"undrawn_speed", figures.gameSeconds / figures.processorSeconds},
                      {"game_seconds", figures.gameSeconds},
                      {"levels", figures.levels},
                      {"swipes", figures.swipes}}
                     .dump()
              << std::endl;
    return 0;
}

/// Runs a child of this program and reads the JSON line it prints; a child that opens a window gets a virtual
/// display when there is no real one.
Json runChild(const std::string& self, const std::string& arguments, bool window = true) {
    const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    const std::string command = (display || !window ? "" : "xvfb-run -a -s '-screen 0 1280x1440x24' ") + self + " " +
                                arguments + " 2>/dev/null";
    std::FILE* out = ::popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, read);
    if (::pclose(out) != 0 || text.empty()) throw std::runtime_error("the child run failed: " + command);
    return Json::parse(text.substr(text.rfind('{')));
}

/// The level's frames over as many clears, each on a board of its own seed, as it takes to reach `frames`.
std::vector<double> levelFrames(const std::string& self, int frames, std::uint64_t seed) {
    std::vector<double> pooled;
    for (std::uint64_t run = 0; int(pooled.size()) < frames; ++run) {
        const Json child = runChild(self, "--level-frames --seed " + std::to_string(seed + run));
        const auto some = child["frames"].get<std::vector<double>>();
        if (some.empty()) throw std::runtime_error("a clear of the level's board drew no frame");
        pooled.insert(pooled.end(), some.begin(), some.end());
    }
    return pooled;
}

/// The least undrawn speed, in game seconds a second.
constexpr double minimumSpeed = 1000;
/// The runs of the bot, of the launch and of the reshuffle: the fastest counts, as the one least disturbed by the
/// rest of the machine.
constexpr int fastestOf = 3;

double undrawnSpeed(const std::string& self, std::uint64_t seed, double botSeconds) {
    double fastest = 0;
    for (int run = 0; run < fastestOf; ++run) {
        const Json bot = runChild(
            self, "--undrawn --seed " + std::to_string(seed) + " --bot-seconds " + std::to_string(botSeconds), false);
        fastest = std::max(fastest, bot["undrawn_speed"].get<double>());
    }
    return fastest;
}

struct Row {
    std::string name;
    std::string what;
    double figure;
    double baseline;
};

}  // namespace

// The command line's own setup is the last thing that could throw: the runs below catch their own failures.
int main(int argc, char** argv) try {
    const auto launched = Clock::now();
    CLI::App cli("Measures Vantrope's figures beside the bare program's.", "vantrope-bench");
    bool json = false, bare = false, gameStart = false, levelFramesChild = false, mapFrames = false, reshuffle = false,
         undrawn = false, memory = false;
    int frames = 600;
    std::uint64_t seed = 1;
    double botSeconds = 600;
    cli.add_flag("--json", json, "print one object from row name to figure");
    cli.add_option("--frames", frames, "frames to measure in each run")->check(CLI::Range(20, 100000));
    cli.add_option("--seed", seed, "the first seed of the game's measured runs");
    cli.add_option("--bot-seconds", botSeconds, "game seconds for the bot to play undrawn")
        ->check(CLI::Range(10.0, 100000.0));
    cli.add_flag("--bare", bare, "run the bare program and print its figures (used by the bench itself)");
    cli.add_flag("--game-start", gameStart, "start the game and print its first frame's time (used by the bench)");
    cli.add_flag("--level-frames", levelFramesChild, "print the frames of one colour-ball clear (used by the bench)");
    cli.add_flag("--map-frames", mapFrames, "print the frames of scrolling the map (used by the bench)");
    cli.add_flag("--memory", memory, "tour the map, the shop and twenty levels for their memory (used by the bench)");
    cli.add_flag("--reshuffle", reshuffle, "time the reshuffle's refused deals (used by the bench)");
    cli.add_flag("--undrawn", undrawn, "time the bot's undrawn play (used by the bench)");
    CLI11_PARSE(cli, argc, argv);
    try {
        if (bare) return runBare(frames, launched);
        if (gameStart) return runGameStart(launched);
        if (levelFramesChild) return runLevelFrames(seed, launched);
        if (mapFrames) return runMapFrames(seed, launched);
        if (memory) return runMemoryTour(seed, launched);
        if (reshuffle) return runReshuffle(seed);
        if (undrawn) return runUndrawn(botSeconds, seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantrope-bench: %s\n", error.what());
        return 1;
    }

    try {
        const std::string self = argv[0];
        Json baseline = runChild(self, "--bare --frames " + std::to_string(frames));
        // A launch and a short search are easily slowed by the rest of the machine: the fastest of a few runs
        // counts, for the game and for its baseline alike.
        double bareStart = baseline["first_frame"];
        double gameStart = std::numeric_limits<double>::max();
        for (int run = 0; run < fastestOf; ++run) {
            if (run > 0)
                bareStart = std::min(bareStart, runChild(self, "--bare --frames 20")["first_frame"].get<double>());
            gameStart = std::min(gameStart, runChild(self, "--game-start")["first_frame"].get<double>());
        }
        baseline["first_frame"] = bareStart;
        const std::vector<double> level = levelFrames(self, frames, seed);
        // The worst frames are those of a level's clear and of the map's scrolling together.
        std::vector<double> worst = level;
        const auto scrolling = runChild(self, "--map-frames --seed " + std::to_string(seed))["frames"];
        for (const double frame : scrolling.get<std::vector<double>>()) worst.push_back(frame);
        const Json tour = runChild(self, "--memory --seed " + std::to_string(seed));
        double dealsMs = std::numeric_limits<double>::max(), flatMs = dealsMs;
        for (int run = 0; run < fastestOf; ++run) {
            const Json deals = runChild(self, "--reshuffle --seed " + std::to_string(seed), false);
            dealsMs = std::min(dealsMs, deals["reshuffle"].get<double>());
            flatMs = std::min(flatMs, deals["flat"].get<double>());
        }
        const double speed = undrawnSpeed(self, seed, botSeconds);
        const double bareFrame = baseline["frame_median"];
        std::vector<Row> rows = {
            {"frame_median", "ms, a drawn frame while two colour balls clear a 9x9 board (budget 2 x the bare frame)",
             percentile(level, 0.5), bareFrame},
            {"frame_p99",
             "ms, the 99th percentile of the same frames and of scrolling the map (budget 5 x the bare frame)",
             percentile(worst, 0.99), bareFrame},
            {"first_frame", "ms, the game's launch to its first picture (budget 1.15 x the bare program)", gameStart,
             bareStart},
            {"memory_mb",
             "MB, peak resident memory above the bare program's, over the map, the shop and 20 levels (budget 64)",
             tour["memory_mb"].get<double>() - baseline["memory_mb"].get<double>(), baseline["memory_mb"]},
            {"reshuffle", "ms, 20,000 refused deals on 9x9 (budget 4 x the same search on a flat array)", dealsMs,
             flatMs},
            {"undrawn_speed",
             "game seconds a processor second, undrawn on one core, a bot playing (budget at least the baseline)",
             speed, minimumSpeed},
            {"bare_frame_median", "ms, a drawn frame of the bare program", baseline["frame_median"],
             baseline["frame_median"]},
            {"bare_frame_p99", "ms, its 99th percentile", baseline["frame_p99"], baseline["frame_p99"]},
            {"bare_first_frame", "ms, launch to the first picture", baseline["first_frame"], baseline["first_frame"]},
            {"bare_memory_mb", "MB, peak resident memory", baseline["memory_mb"], baseline["memory_mb"]},
        };
        if (json) {
            Json out;
            for (const auto& row : rows) out[row.name] = row.figure;
            std::cout << out.dump() << std::endl;
            return 0;
        }
        std::printf("%-20s %10s %10s %7s  %s\n", "row", "figure", "baseline", "ratio", "what");
        for (const auto& row : rows)
            std::printf("%-20s %10.2f %10.2f %7.2f  %s\n", row.name.c_str(), row.figure, row.baseline,
                        row.baseline > 0 ? row.figure / row.baseline : 0.0, row.what.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantrope-bench: %s\n", error.what());
        return 1;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "vantrope-bench: %s\n", error.what());
    return 1;
}
