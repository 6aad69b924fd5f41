#pragma once
/// The drawn frames of the world map while a returning player scrolls it: slow drags, flings that carry it on over
/// pages rebuilt under the clouds, and turns of the wheel, all through the driver's pointer, each step drawn in the
/// same window as the bare program's frames.
#include "app/driver.h"
#include "engine/host/host.h"
#include "engine/world.h"
#include "level_frames.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

/// A seeded game on a fresh save of its own below the temporary folder, named after the run.
inline app::Options freshRun(std::uint64_t seed, const std::string& name) {
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.save = std::filesystem::temp_directory_path() / ("bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.save);
    return options;
}

/// Makes the save a returning player's who has passed `passed` levels, and lets the map open.
inline void returningPlayer(app::Driver& driver, int passed) {
    for (const char* key : {"DB_FirstLogin", "DB_FirstLogin1"}) ask(driver, std::string("set ") + key + " 1");
    ask(driver, "set FIRSTTIMETOPLAYZZZ 0");  // no privacy note over the map
    ask(driver, "set DB_iNowPassLevelID " + std::to_string(passed));
    ask(driver, "settle");
}

/// The milliseconds of each drawn frame while the map scrolls up and down again.
inline std::vector<double> mapScrollFrames(std::uint64_t seed, std::chrono::steady_clock::time_point launched) {
    const app::Options options = freshRun(seed, "map");
    app::Driver driver(options);
    FrameRecorder recorder(driver, launched);
    returningPlayer(driver, 35);
    if (driver.app().world().sceneName() != "LevelScene") throw std::runtime_error("the map did not open");

    recorder.begin();
    const auto drag = [&](int from, int to, int steps) {
        ask(driver, "press 360 " + std::to_string(from));
        for (int step = 1; step <= steps; ++step)
            ask(driver, "drag 360 " + std::to_string(from + (to - from) * step / steps));
        ask(driver, "release");
    };
    for (int slow = 0; slow < 3; ++slow) drag(1000, 300, 40), ask(driver, "settle");    // up the map slowly
    for (int fling = 0; fling < 4; ++fling) drag(1100, 200, 4), ask(driver, "settle");  // on in flings
    for (int turn = 0; turn < 30; ++turn) ask(driver, "wheel 360 640 -3"), ask(driver, "wait 0.05");
    for (int fling = 0; fling < 4; ++fling) drag(200, 1100, 4), ask(driver, "settle");  // and back down
    ask(driver, "settle");
    recorder.end();
    return recorder.frames;
}

}  // namespace bench
