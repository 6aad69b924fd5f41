#pragma once
/// The bench's own levels: a board drawn as text written as level 1 of a data folder that belongs to one measured
/// run and goes with it. A board is given top row first, one character a cell: "A" to "F" a candy, "*" a colour
/// ball, "?" a cell dealt at random.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

struct DrawnLevel {
    std::vector<std::string> rows;  // top row first
    std::string goals = R"([{"A": 999}])";
    int moves = 30;
    std::string colours = R"({"A": 1, "B": 1, "C": 1, "D": 1, "E": 1})";
};

/// A data folder of the bench's own in the temporary folder, removed when the run ends.
class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("vantrope-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Data" / "level");
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Where the run keeps its save, so that the player's own is never touched.
    std::filesystem::path save() const { return path_ / "save"; }

    /// Writes `level` as level 1 of this folder.
    void writeLevel(const DrawnLevel& level) const {
        using Json = nlohmann::json;
        const std::size_t width = level.rows.front().size();
        Json sub = Json::array(), top = Json::array(), obj = Json::array(), ice = Json::array(), none = Json::array();
        for (const std::string& text : level.rows) {  // the file lists the rows from the top, as the text does
            if (text.size() != width) throw std::runtime_error("a drawn level's rows differ in width");
            Json s = Json::array(), t = Json::array(), o = Json::array(), i = Json::array(), n = Json::array();
            for (const char mark : text) {
                s.push_back("S1#@#0#@#");
                t.push_back("@#0#0#");
                o.push_back(cellOf(mark));
                i.push_back("X#0#N#");
                n.push_back("N#0#");
            }
            sub.push_back(s), top.push_back(t), obj.push_back(o), ice.push_back(i), none.push_back(n);
        }
        const Json file = {{"name", 1},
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
                            {{"visibleSize", {{"width", int(width)}, {"height", int(level.rows.size())}}},
                             {"sub", sub},
                             {"top", top},
                             {"obj", obj},
                             {"ice", ice},
                             {"transfer", none},
                             {"barrier", none}}}};
        std::ofstream(path_ / "Data" / "level" / "lv1_1.txt") << file.dump();
    }

private:
    /// A cell's object string: its key, the special it is placed as, and its fixed refill colour.
    static std::string cellOf(char mark) {
        if (mark >= 'A' && mark <= 'F') return std::string(1, mark) + "#@#0#@#";
        if (mark == '*') return "A#7#0#@#";
        if (mark == '?') return "@#@#0#@#";
        throw std::runtime_error(std::string("a drawn level has no cell '") + mark + "'");
    }

    std::filesystem::path path_;
};

}  // namespace bench
