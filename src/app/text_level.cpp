#include "app/text_level.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace app {
namespace {

using Json = nlohmann::json;

std::string cellOf(char c) {
    const auto colour = [](char base, char c) { return std::string(1, char(c - base + 'A')); };
    if (c >= 'A' && c <= 'F') return std::string(1, c) + "#@#0#@#";
    if (c >= 'a' && c <= 'f') return colour('a', c) + "#1#0#@#";
    if (c >= '1' && c <= '6') return colour('1', c) + "#2#0#@#";
    if (c >= 'r' && c <= 'w') return colour('r', c) + "#3#0#@#";
    if (c >= 'k' && c <= 'p') return colour('k', c) + "#4#0#@#";
    if (c == '*') return "G#7#0#@#";
    if (c == '.') return "@#@#0#G#";
    return "@#@#0#@#";
}

}  // namespace

std::string levelFileText(const TextLevel& level) {
    if (level.rows.empty()) throw std::runtime_error("a drawn level has no rows");
    const std::size_t width = level.rows.front().size();
    Json sub = Json::array(), top = Json::array(), obj = Json::array(), ice = Json::array(), none = Json::array();
    for (const std::string& text : level.rows) {  // the file lists the rows from the top, as the text does
        if (text.size() != width) throw std::runtime_error("a drawn level's rows differ in width");
        Json s = Json::array(), t = Json::array(), o = Json::array(), i = Json::array(), n = Json::array();
        for (const char mark : text) {
            s.push_back(mark == ' ' ? "S0#@#0#@#" : mark == '#' ? "S2#@#0#@#" : "S1#@#0#@#");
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
    return file.dump();
}

void writeTextLevel(const TextLevel& level, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Data" / "level");
    std::ofstream(folder / "Data" / "level" / "lv1_1.txt") << levelFileText(level);
}

}  // namespace app
