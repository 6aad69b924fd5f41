/*
 * Boils each level file's text down to a summary and builds two comma-separated tables from a list
 * of summaries, below header lines the caller supplies. Rows follow from the summaries alone, so
 * the files are parsed once for both tables. The hint table depends on which level shows an
 * obstacle first, so the list has to come in level order.
 */
#include "make_tables.h"

#include "make_catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace levels {
namespace {

constexpr int floorKind = 6, floorLevelType = 4;
constexpr int lastVariantLevel = 100;
constexpr const char* hintSeconds = "3";
const char* const layers[] = {"sub", "obj", "top", "ice", "transfer", "barrier"};

// The prefix goes before each part and the glue only between parts: a and b with Hint_ and | give
// Hint_a|Hint_b. An empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts, const std::string& prefix, const std::string& glue) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? glue : "") + prefix + parts[i];
    return text;
}

std::string table(const std::vector<std::string>& header, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = header;
    lines.insert(lines.end(), rows.begin(), rows.end());
    return joined(lines, "", "\n");
}

}  // namespace

LevelSummary summarise(int number, const std::string& text, const std::string& file) {
    LevelSummary level;
    level.number = number;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const nlohmann::json& objective = json.at("Objective");
        level.moves = objective.at("imove").get<int>();
        for (const auto& entry : objective.at("target"))
            for (const auto& [key, count] : entry.items()) level.goals.push_back(key);
        // The floor type overrules whatever the goals say. The key's spelling is the one levelText
        // writes, so the two must stay the same.
        level.kind = objective.at("levelTpye").get<int>() == floorLevelType ? floorKind : kindOfGoals(level.goals);
        std::set<std::string> keys;
        for (const char* layer : layers) {
            for (const auto& row : json.at("board").at(layer)) {
                for (const auto& cell : row) {
                    const std::string cellText = cell.get<std::string>();
                    // Without a # find gives npos, and substr then keeps the whole cell.
                    keys.insert(cellText.substr(0, cellText.find('#')));
                    // The board keeps the full cell text, so boards that differ only after the #
                    // still differ here, though their keys are equal.
                    level.board += cellText + "|";
                }
                level.board += "\n";
            }
        }
        level.keys.assign(keys.begin(), keys.end());
    } catch (const nlohmann::json::exception& error) {
        // Bad syntax, a missing key and a value of the wrong type all arrive here as the library's
        // own exceptions.
        throw std::runtime_error(file + ": " + error.what());
    }
    return level;
}

std::string levelSelectTable(const std::vector<std::string>& header, const std::vector<LevelSummary>& levels) {
    std::vector<std::string> rows;
    for (const LevelSummary& level : levels) {
        const std::string values = "," + std::to_string(level.kind) + "," + std::to_string(level.moves) + ",";
        // Levels of the first hundred are read by their number or, in the variant set, number_1: both rows agree.
        rows.push_back(std::to_string(level.number) + values);
        // Level 7 of kind 1 with 20 moves gives the rows 7,1,20, and 7_1,1,20, while level 101
        // gives one row.
        if (level.number <= lastVariantLevel) rows.push_back(std::to_string(level.number) + "_1" + values);
    }
    return table(header, rows);
}

std::map<int, std::vector<std::string>> firstAppearances(const std::vector<LevelSummary>& levels) {
    std::set<std::string_view> seen;
    std::map<int, std::vector<std::string>> firsts;
    for (const LevelSummary& level : levels) {
        for (const std::string& key : level.keys) {
            const Obstacle* obstacle = obstacleOfKey(key);
            // Several keys may lead to one obstacle, so it is the name that counts as seen, not
            // the key.
            if (!obstacle || !seen.insert(obstacle->name).second) continue;
            // The entry is made only once something new is found, so a level without a new
            // obstacle gets no hint row.
            std::vector<std::string>& clips = firsts[level.number];
            if (std::find(clips.begin(), clips.end(), obstacle->clip) == clips.end())
                clips.emplace_back(obstacle->clip);
        }
    }
    return firsts;
}

std::string hintTable(const std::vector<std::string>& header, const std::vector<LevelSummary>& levels) {
    std::vector<std::string> rows;
    for (const auto& [number, clips] : firstAppearances(levels)) {
        const std::vector<std::string> seconds(clips.size(), hintSeconds);
        // Level 5 with clips a and b gives 5,0,a|b,Hint_a|Hint_b,3|3, with one time for each clip.
        rows.push_back(std::to_string(number) + ",0," + joined(clips, "", "|") + "," + joined(clips, "Hint_", "|") +
                       "," + joined(seconds, "", "|") + ",");
    }
    return table(header, rows);
}

}  // namespace levels
