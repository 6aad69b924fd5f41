#pragma once
// Levels drawn as text for the board's tests, played through the real game with real swipes. A board is given top
// row first, one character a cell: "A" to "F" a candy, "a" to "f" a row special of that colour, "1" to "6" a column
// special, "r" to "w" an area special, "k" to "p" a diagonal special, "*" a colour ball, "." an empty cell that the
// refill fills, "?" a cell dealt at random, " " no cell.
#include "app/driver.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace test {

struct TextLevel {
    std::vector<std::string> rows;  // top row first
    std::string goals = R"([{"A": 30}])";
    int moves = 20;
    std::string colours = R"({"A": 1, "B": 1, "C": 1, "D": 1})";
};

inline std::string cellOf(char c) {
    if (c >= 'A' && c <= 'F') return std::string(1, c) + "#@#0#@#";
    if (c >= 'a' && c <= 'f') return std::string(1, char(c - 'a' + 'A')) + "#1#0#@#";
    if (c >= '1' && c <= '6') return std::string(1, char(c - '1' + 'A')) + "#2#0#@#";
    if (c >= 'r' && c <= 'w') return std::string(1, char(c - 'r' + 'A')) + "#3#0#@#";  // an area special
    if (c >= 'k' && c <= 'p') return std::string(1, char(c - 'k' + 'A')) + "#4#0#@#";  // a diagonal special
    if (c == '*') return "G#7#0#@#";
    if (c == '.') return "@#@#0#G#";
    return "@#@#0#@#";
}

/// Writes level 1 of a data folder made for this test, and returns the folder.
inline std::filesystem::path writeLevel(const TextLevel& level, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Data" / "level");
    const int height = int(level.rows.size()), width = int(level.rows.front().size());
    using Json = nlohmann::json;
    Json sub = Json::array(), top = Json::array(), obj = Json::array(), ice = Json::array(), transfer = Json::array(),
         barrier = Json::array();
    for (int r = 0; r < height; ++r) {  // the file lists the rows from the top, as the text does
        const std::string& text = level.rows[std::size_t(r)];
        Json s = Json::array(), t = Json::array(), o = Json::array(), i = Json::array(), tr = Json::array(),
             b = Json::array();
        for (int c = 0; c < width; ++c) {
            const char ch = text[std::size_t(c)];
            s.push_back(ch == ' ' ? "S0#@#0#@#" : "S1#@#0#@#");
            t.push_back("@#0#0#");
            o.push_back(cellOf(ch));
            i.push_back("X#0#N#");
            tr.push_back("N#0#");
            b.push_back("N#0#");
        }
        sub.push_back(s), top.push_back(t), obj.push_back(o), ice.push_back(i), transfer.push_back(tr),
            barrier.push_back(b);
    }
    Json file = {{"name", 1},
                 {"isOpenGuide", 0},
                 {"Objective",
                  {{"imove", level.moves},
                   {"levelTpye", 1},
                   {"target", Json::parse(level.goals)},
                   {"targetPeople", Json::object()}}},
                 {"levelMasteryScore1", 1000},
                 {"levelMasteryScore2", 2000},
                 {"levelMasteryScore3", 3000},
                 {"gemSpawnChance", Json::parse(level.colours)},
                 {"board",
                  {{"visibleSize", {{"width", width}, {"height", height}}},
                   {"sub", sub},
                   {"top", top},
                   {"obj", obj},
                   {"ice", ice},
                   {"transfer", transfer},
                   {"barrier", barrier}}}};
    std::ofstream(folder / "Data" / "level" / "lv1_1.txt") << file.dump();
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

}  // namespace test
