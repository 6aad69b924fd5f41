// Writes a composed level in the layout of the shipped level files.
#include "make_draft.h"

#include <nlohmann/json.hpp>

namespace levels {
namespace {

constexpr const char* animals[] = {"owl", "dog", "penguin", "cow"};
// This goes into the output unquoted, so it must itself stay valid JSON.
constexpr const char* finale = R"({"C_5_SKILL": 80, "V_SKILL": 120, "H_SKILL": 150})";
constexpr int pandaScore = 50000;

// The library adds the quotes and escapes what JSON requires. It throws on text that is not valid
// UTF-8.
std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

// JSON allows no comma after the last element, so the last row and, through the flag, the last
// layer go without one.
void writeLayer(std::string& out, const char* name, const Layer& layer, bool last) {
    out += "    " + quoted(name) + ": [\n";
    for (std::size_t r = 0; r < layer.size(); ++r) {
        out += "      [";
        for (std::size_t c = 0; c < layer[r].size(); ++c) out += (c ? ", " : "") + quoted(layer[r][c]);
        out += r + 1 < layer.size() ? "],\n" : "]\n";
    }
    out += last ? "    ]\n" : "    ],\n";
}

}  // namespace

// The text is put together by hand, which fixes the key order and line breaks; each comma and
// bracket here has to be kept in balance by whoever adds a key.
std::string levelText(const LevelDraft& level) {
    std::string out = "{\n  \"name\": " + quoted(level.name) + ",\n  \"Objective\": {\n";
    out += "    \"levelTpye\": " + std::to_string(level.levelType) + ",\n";
    out += "    \"imove\": " + std::to_string(level.moves) + ",\n    \"target\": [";
    std::string people;
    for (std::size_t i = 0; i < level.goals.size(); ++i) {
        out += (i ? ", {" : "{") + quoted(level.goals[i].first) + ": " + std::to_string(level.goals[i].second) + "}";
        // The people are numbered from 1 and the animals repeat after the fourth, so goal 5 gets
        // the owl again.
        people += (i ? ", " : "") + quoted(std::to_string(i + 1)) + ": " + quoted(animals[i % std::size(animals)]);
    }
    out += "],\n    \"targetPeople\": {" + people + "},\n";
    out += std::string("    \"RemainMoveChangeSkill\": ") + finale + "\n  },\n";
    out += "  \"levelMasteryScore1\": " + std::to_string(level.star1) + ",\n";
    out += "  \"levelMasteryScore2\": " + std::to_string(level.star2) + ",\n";
    out += "  \"levelMasteryScore3\": " + std::to_string(level.star3) + ",\n";
    out += "  \"iPandaScore\": " + std::to_string(pandaScore) + ",\n  \"gemSpawnChance\": {";
    // Each colour gets the same weight of 1.
    for (std::size_t i = 0; i < level.colours.size(); ++i) out += (i ? ", " : "") + quoted(level.colours[i]) + ": 1";
    // The size comes from the draft's width and height, but writeLayer goes by the size of the
    // layer itself, so a draft must keep the two equal.
    out += "},\n  \"board\": {\n    \"visibleSize\": {\"width\": " + std::to_string(level.width) +
           ", \"height\": " + std::to_string(level.height) + "},\n";
    writeLayer(out, "ice", level.ice, false);
    writeLayer(out, "transfer", level.transfer, false);
    writeLayer(out, "sub", level.sub, false);
    writeLayer(out, "barrier", level.barrier, false);
    writeLayer(out, "obj", level.obj, false);
    // Only this call passes true: a layer added after it must take the flag over.
    writeLayer(out, "top", level.top, true);
    out += "  }\n}\n";
    return out;
}

}  // namespace levels
