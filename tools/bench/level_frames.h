#pragma once
/// The drawn frames of the real level scene while two colour balls clear a 9x9 board: the level is written by the
/// bench, played through the driver's own swipe and settle, and every step is drawn in the same window, with the
/// same drawing, as the bare program's frames, and timed from the end of one frame to the end of the next.
#include "app/driver.h"
#include "app/game_app.h"
#include "bench_level.h"
#include "board/spawn/top_spawner.h"
#include "engine/host/host.h"
#include "engine/world.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

/// A board dealt at random around two colour balls side by side in its middle row, with obstacles of every layer
/// round them: machines and the wheel in the top corners, jelly, chocolate, covers, chains, barriers and a belt. The
/// goal is out of reach, so the level goes on after the clear.
inline DrawnLevel colourBallsLevel() {
    DrawnLevel level;
    level.rows = std::vector<std::string>(9, "?????????");
    level.rows[4] = "???**????";  // the middle row, cells (4, 3) and (4, 4)
    for (int part = 0; part < 4; ++part) {
        const std::string index = "#@#" + std::to_string(part) + "#@#";
        level.cells.push_back({"obj", part / 2, part % 2, "FM" + index});
        level.cells.push_back({"obj", part / 2, 7 + part % 2, "QP" + index});
    }
    const app::TextLevel::Cell obstacles[] = {
        {"obj", 0, 4, "FSQ#@#0#@#"},   {"obj", 2, 0, "GD#@#0#@#"},   {"obj", 2, 8, "CHO#@#0#@#"},
        {"obj", 6, 8, "cake8#@#0#@#"}, {"top", 3, 2, "X2#0#0#"},     {"top", 5, 6, "bgdj3#0#0#"},
        {"top", 6, 3, "T#0#0#"},       {"top", 5, 1, "SZ2#0#1111#"}, {"barrier", 6, 4, "BI3#0#"},
        {"barrier", 6, 5, "CO3#0#"},   {"barrier", 6, 6, "BI2#0#"},  {"barrier", 3, 6, "PDB#0#"},
        {"transfer", 7, 0, "LHLR#1#"}, {"transfer", 7, 1, "CUR#0#"}, {"transfer", 8, 1, "LHRL#0#"},
        {"transfer", 8, 0, "CDL#2#"},
    };
    level.cells.insert(level.cells.end(), std::begin(obstacles), std::end(obstacles));
    return level;
}

/// The swipe that moves one colour ball onto the other.
constexpr const char* colourBallSwipe = "swipe 4 3 right";

inline nlohmann::json ask(app::Driver& driver, const std::string& command) {
    auto answer = nlohmann::json::parse(driver.run(command));
    if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

/// Opens the window over the driver's game and draws and shows every step, the first ones too, so that the measured
/// frames find their textures up; while measuring, each frame's milliseconds, from the end of one frame to the end of
/// the next, join `frames`. It stays where it was made: the world's hook holds it.
class FrameRecorder {
public:
    using Clock = std::chrono::steady_clock;

    FrameRecorder(app::Driver& driver, Clock::time_point launched) {
        auto opened = engine::Host::open(driver.app().world(), {.vsync = false, .launched = launched});
        if (!opened.host) throw std::runtime_error(opened.error);
        host_ = std::move(opened.host);
        driver.app().world().onEndOfStep([this] {
            host_->drawFrame();
            host_->present();
            const auto now = Clock::now();
            if (measuring_) frames.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
    }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    void begin() {
        measuring_ = true;
        last_ = Clock::now();
    }
    void end() { measuring_ = false; }

    std::vector<double> frames;

private:
    std::unique_ptr<engine::Host> host_;
    bool measuring_ = false;
    Clock::time_point last_ = Clock::now();
};

/// The milliseconds of each drawn frame from the swipe until the board rests again.
inline std::vector<double> colourBallClearFrames(std::uint64_t seed, std::chrono::steady_clock::time_point launched) {
    DataFolder data("frames");
    data.writeLevel(colourBallsLevel());
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.data = data.path();
    options.save = data.save();
    options.level = 1;
    app::Driver driver(options);
    FrameRecorder recorder(driver, launched);
    ask(driver, "settle");
    const auto before = ask(driver, "board");
    if (before["rows"][4].get<std::string>().substr(3, 2) != "**")
        throw std::runtime_error("the bench's level has no colour balls where it put them");

    recorder.begin();
    ask(driver, colourBallSwipe);
    ask(driver, "settle");
    recorder.end();

    // The clear takes every piece that no cover shields, so the goal counts at least every such A that stood
    // before it.
    const auto after = ask(driver, "board");
    int standing = 0;
    const board::TopSpawner* covers = board::TopSpawner::spawn.get();
    const int height = int(before["rows"].size());
    for (int fromTop = 0; fromTop < height; ++fromTop) {
        const std::string row = before["rows"][std::size_t(fromTop)].get<std::string>();
        for (int col = 0; col < int(row.size()); ++col)
            standing += (row[std::size_t(col)] == 'A' || row[std::size_t(col)] == 'a') &&
                        !(covers && covers->at(height - 1 - fromTop, col));
    }
    const int taken = before["goals"][0]["value"].get<int>() - after["goals"][0]["value"].get<int>();
    if (standing == 0 || taken < standing)
        throw std::runtime_error("the colour balls did not clear the board: " + after.dump());
    return recorder.frames;
}

}  // namespace bench
