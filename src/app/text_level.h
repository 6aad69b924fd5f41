#pragma once
/// Levels drawn as text, for the board's tests and the bench: a board given top row first, one character a cell,
/// written as a level file. "A" to "F" a candy, "a" to "f" a row special of that colour, "1" to "6" a column special,
/// "r" to "w" an area special, "k" to "p" a diagonal special, "*" a colour ball, "Q" a chocolate, "R" to "W" the
/// chocolates that only a red, yellow, blue, green, purple or orange removal beside them breaks, "X" the piece that
/// stops a blast, "." an empty cell that the refill fills, "?" a cell dealt at random, " " no cell (pieces fall
/// through), "#" a wall (no cell, and nothing falls through it).
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct TextLevel {
    std::vector<std::string> rows;  // top row first
    std::string goals = R"([{"A": 30}])";
    int moves = 20;
    std::string colours = R"({"A": 1, "B": 1, "C": 1, "D": 1})";
    int kind = 1;  // the level file's "levelTpye": 1 common, 2 tiger, 3 wolf, 4 floor-covering
    /// More keys of the level file's "Objective", as a JSON object: a wolf level's "wolfHp", "wolfbout",
    /// "wolfskill" and "wolftarget".
    std::string objective = "{}";
    /// Barriers, the same size as `rows` when given: "." none, "i", "j", "I" ice of one, two and three stages,
    /// "c", "C" a cookie of one and three, "p" laid floor.
    std::vector<std::string> barriers;
    /// Ice creams, the same size when given: "." none, "1", "h" (two across), "v" (two down), "4" an ice cream's
    /// anchor, "+" a cell that its block covers.
    std::vector<std::string> ices;
    /// Cell strings written as they stand over what the text gives, for objects that have no character: the layer
    /// ("sub", "top", "obj", "ice", "transfer" or "barrier"), the cell counted from the top row as in `rows`, and
    /// the whole cell string, as in "GD#@#0#@#" or "X2#0#0#".
    struct Cell {
        std::string layer;
        int rowFromTop = 0;
        int col = 0;
        std::string value;
    };
    std::vector<Cell> cells;
};

/// The level file of `level`; throws when its rows differ in width.
std::string levelFileText(const TextLevel& level);
/// Writes `level` as level 1 of the data folder `folder` ("Data/level/lv1_1.txt").
void writeTextLevel(const TextLevel& level, const std::filesystem::path& folder);

}  // namespace app
