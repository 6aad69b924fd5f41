#pragma once
// Levels drawn as text (see app/text_level.h) for the board's tests, played through the real game with real swipes.
#include "app/driver.h"
#include "app/text_level.h"
#include "board/logic/remove_controlle.h"
#include "engine/core/log.h"
#include "foundation/util.h"
#include "hud/guide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace test {

using TextLevel = app::TextLevel;

/// Writes level 1 of a data folder made for this test, and returns the folder.
inline std::filesystem::path writeLevel(const TextLevel& level, const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::writeTextLevel(level, folder);
    return folder;
}

/// A game on a fresh save, in level 1 of `data`.
inline app::Options levelOptions(const std::filesystem::path& data, std::uint64_t seed = 3) {
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.data = data;
    options.level = 1;
    options.save = data / "save";
    return options;
}

inline nlohmann::json ask(app::Driver& driver, const std::string& command) {
    auto answer = nlohmann::json::parse(driver.run(command));
    if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

/// The types of the panels open, the top one last.
inline std::vector<std::string> panels(app::Driver& driver) {
    std::vector<std::string> open;
    const nlohmann::json state = ask(driver, "state");
    for (const nlohmann::json& type : state["panels"]) open.push_back(type.get<std::string>());
    return open;
}

/// Taps the visible widget whose path ends with `name`, then lets `wait` seconds pass; false when there is none to
/// tap.
inline bool tap(app::Driver& driver, const std::string& name, double wait = 0.8) {
    const nlohmann::json answer = nlohmann::json::parse(driver.run("tap " + name));
    if (wait > 0) ask(driver, "wait " + std::to_string(wait));
    return answer["ok"].get<bool>();
}

/// Makes the save a returning player's who has passed `passed` levels: the first run's privacy note and first
/// logins are behind them, so the game opens on the map.
inline void returningPlayer(app::Driver& driver, int passed) {
    for (const char* line : {"set FIRSTTIMETOPLAYZZZ 0", "set DB_FirstLogin 1", "set DB_FirstLogin1 1"})
        ask(driver, line);
    ask(driver, "set DB_iNowPassLevelID " + std::to_string(passed));
}

/// Marks today's sign-in reward as taken, so that a returning player's map opens no sign-in of its own: for tests
/// of what the map does besides.
inline void signedInToday(app::Driver& driver) {
    ask(driver, "set DB_Sgin_" + foundation::Util::GetNowTime_Day() + " 1");
}

// The move that the board's own search finds: the piece to swipe and which way.
inline std::string botMove() {
    if (!board::RemoveControlle::Controlle) return "";  // no board on this screen
    const auto move = board::RemoveControlle::Controlle->CheckStalemate(false, false, false);
    if (!move) return "";
    static const char* names[] = {"", "up", "down", "left", "right"};
    for (const auto& [cell, direction] : *move)
        if (direction != board::OrientationType::NONE)
            return "swipe " + std::to_string(int(cell.x)) + " " + std::to_string(int(cell.y)) + " " +
                   names[int(direction)];
    return "";
}

/// Opens `level`, which the game must refuse as it loads: the player is back on the map, and the one error logged
/// says `says`.
inline void expectRefused(const TextLevel& level, const std::string& name, const std::string& says) {
    app::Driver driver(levelOptions(writeLevel(level, name)));
    ask(driver, "settle");
    const nlohmann::json after = ask(driver, "state");
    EXPECT_EQ(after["scene"], "LevelScene");
    ASSERT_EQ(after["errors"].size(), 1u) << after.dump();
    EXPECT_THAT(after["errors"][0].get<std::string>(), testing::HasSubstr(says));
    engine::log::takeErrors();
}

inline std::string direction(int fromRow, int fromCol, int toRow, int toCol) {
    if (toRow > fromRow) return "up";
    if (toRow < fromRow) return "down";
    return toCol > fromCol ? "right" : "left";
}

// Plays the tutorial as the player is shown: the guided swap where the hand points, the next button otherwise.
inline void followTutorial(app::Driver& driver) {
    for (int step = 0; step < 10; ++step) {
        const hud::Guide* guide = hud::Guide::action.get();
        if (!guide || !guide->isOpenGuide) return;
        if (guide->isguideCandyContr != 1) {
            ask(driver, "tap BtnObj");
        } else {
            std::vector<std::pair<int, int>> guided;
            for (int r = 0; r < int(guide->GuideObj->size()); ++r)
                for (int c = 0; c < int((*guide->GuideObj)[std::size_t(r)].size()); ++c)
                    if ((*guide->GuideObj)[std::size_t(r)][std::size_t(c)] == "2") guided.emplace_back(r, c);
            ASSERT_EQ(guided.size(), 2u);
            const auto [r1, c1] = guided[0];
            const auto [r2, c2] = guided[1];
            ask(driver, "swipe " + std::to_string(r1) + " " + std::to_string(c1) + " " + direction(r1, c1, r2, c2));
        }
        ask(driver, "settle");
    }
    FAIL() << "the tutorial did not end in ten steps";
}

}  // namespace test
