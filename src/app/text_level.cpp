/*
 * Turns a drawn board into the JSON text of a level file. Each character becomes a "#"-separated
 * cell string in each of six equally sized layers, then single cells are overwritten, and last the
 * goals, colours and objective, given as JSON texts, are parsed and joined on. A text that does
 * not parse throws from the JSON library.
 */
#include "app/text_level.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace app {
namespace {

using Json = nlohmann::json;

// The range of a mark gives the kind of piece and its offset in the range the colour. So "c"
// becomes "C#1#0#@#", "3" becomes "C#2#0#@#", "t" becomes "C#3#0#@#" and "m" becomes "C#4#0#@#".
std::string cellOf(char c) {
    const auto colour = [](char base, char c) { return std::string(1, char(c - base + 'A')); };
    if (c >= 'A' && c <= 'F') return std::string(1, c) + "#@#0#@#";
    if (c >= 'a' && c <= 'f') return colour('a', c) + "#1#0#@#";
    if (c >= '1' && c <= '6') return colour('1', c) + "#2#0#@#";
    if (c >= 'r' && c <= 'w') return colour('r', c) + "#3#0#@#";
    if (c >= 'k' && c <= 'p') return colour('k', c) + "#4#0#@#";
    if (c == '*') return "G#7#0#@#";
    static const char* const chocolates[] = {"CHO",    "CHO_HONG", "CHO_HUANG", "CHO_LAN",
                                             "CHO_LV", "CHO_ZI",   "CHO_CHENG"};
    // Seven letters index seven names: "Q" is 0 and gives "CHO", "S" is 2 and gives "CHO_HUANG".
    if (c >= 'Q' && c <= 'W') return std::string(chocolates[c - 'Q']) + "#@#0#@#";
    if (c == 'X') return "RES#@#0#@#";
    if (c == '.') return "@#@#0#G#";
    // Reached by "?", by the two marks without a cell, and by any character not listed above,
    // which is not an error.
    return "@#@#0#@#";
}

// Barriers have an alphabet of their own: "c" here is a cookie, while in the rows it is a special
// piece. Unlisted characters mean no barrier.
std::string barrierOf(char c) {
    switch (c) {
        case 'i': return "BI1#0#";
        case 'j': return "BI2#0#";
        case 'I': return "BI3#0#";
        case 'c': return "CO1#0#";
        case 'C': return "CO3#0#";
        case 'p': return "PDB#0#";
        default: return "N#0#";
    }
}

// `block` outlives the call, so a "+" belongs to the last anchor met in reading order, even one in
// an earlier row. "h+" gives "IC2H#0#N#" and "IC2H#1#N#". Cells must therefore be passed row by
// row from the left.
std::string iceOf(char c, std::string& block) {
    if (c == '1') block = "IC1";
    if (c == 'h') block = "IC2H";
    if (c == 'v') block = "IC2V";
    if (c == '4') block = "IC4";
    if (c == '+') return block + "#1#N#";
    return c == '.' || block.empty() ? "X#0#N#" : block + "#0#N#";
}

// Cells outside the drawing read as ".", so barriers and ices can be left empty or drawn short.
char at(const std::vector<std::string>& rows, std::size_t r, std::size_t c) {
    return r < rows.size() && c < rows[r].size() ? rows[r][c] : '.';
}

}  // namespace

std::string levelFileText(const TextLevel& level) {
    if (level.rows.empty()) throw std::runtime_error("a drawn level has no rows");
    const std::size_t width = level.rows.front().size();
    Json sub = Json::array(), top = Json::array(), obj = Json::array(), ice = Json::array(), none = Json::array(),
         barrier = Json::array();
    std::string block;                                     // the ice cream whose covered cells a "+" stands for
    for (std::size_t r = 0; r < level.rows.size(); ++r) {  // the file lists the rows from the top, as the text does
        const std::string& text = level.rows[r];
        // Spaces count towards the width, since each one stands for a place on the board.
        if (text.size() != width) throw std::runtime_error("a drawn level's rows differ in width");
        Json s = Json::array(), t = Json::array(), o = Json::array(), i = Json::array(), n = Json::array(),
             b = Json::array();
        for (std::size_t c = 0; c < width; ++c) {
            const char mark = text[c];
            s.push_back(mark == ' ' ? "S0#@#0#@#" : mark == '#' ? "S2#@#0#@#" : "S1#@#0#@#");
            t.push_back("@#0#0#");
            o.push_back(cellOf(mark));
            i.push_back(iceOf(at(level.ices, r, c), block));
            // The text has no mark for this layer; only `cells` can put something in it.
            n.push_back("N#0#");
            b.push_back(barrierOf(at(level.barriers, r, c)));
        }
        sub.push_back(s), top.push_back(t), obj.push_back(o), ice.push_back(i), none.push_back(n), barrier.push_back(b);
    }
    Json layers = {{"sub", sub}, {"top", top}, {"obj", obj}, {"ice", ice}, {"transfer", none}, {"barrier", barrier}};
    for (const TextLevel::Cell& cell : level.cells) {
        // The layer and both indexes are checked first because indexing a JSON value for writing
        // would add a missing key or lengthen the row instead of failing.
        if (!layers.contains(cell.layer) || cell.rowFromTop < 0 || cell.rowFromTop >= int(level.rows.size()) ||
            cell.col < 0 || cell.col >= int(width))
            throw std::runtime_error("a drawn level's cell " + cell.layer + " " + std::to_string(cell.rowFromTop) +
                                     "," + std::to_string(cell.col) + " is off its board");
        // Entries apply in order, so the later of two for the same cell wins.
        layers[cell.layer][cell.rowFromTop][cell.col] = cell.value;
    }
    Json objective = {{"imove", level.moves},
                      {"levelTpye", level.kind},
                      {"target", Json::parse(level.goals)},
                      {"targetPeople", Json::object()}};
    // Keys given here replace those set above: an "imove" in the objective beats `moves`.
    objective.update(Json::parse(level.objective));
    const Json file = {{"name", 1},
                       {"isOpenGuide", 0},
                       {"Objective", objective},
                       {"levelMasteryScore1", 1000},
                       {"levelMasteryScore2", 2000},
                       {"levelMasteryScore3", 3000},
                       {"gemSpawnChance", Json::parse(level.colours)},
                       {"board",
                        {{"visibleSize", {{"width", int(width)}, {"height", int(level.rows.size())}}},
                         {"sub", layers["sub"]},
                         {"top", layers["top"]},
                         {"obj", layers["obj"]},
                         {"ice", layers["ice"]},
                         {"transfer", layers["transfer"]},
                         {"barrier", layers["barrier"]}}}};
    return file.dump();
}

// Missing folders are made and an existing lv1_1.txt is replaced. The stream is a temporary, so
// the file is closed when the statement ends.
void writeTextLevel(const TextLevel& level, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Data" / "level");
    std::ofstream(folder / "Data" / "level" / "lv1_1.txt") << levelFileText(level);
}

}  // namespace app
