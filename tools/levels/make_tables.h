#pragma once
/// The two tables that follow from the level files: the level-select table (each level's kind and moves, for its
/// map button and its level-start line) and the hint table (a hint page on the level where each obstacle first
/// appears).
#include <map>
#include <string>
#include <vector>

namespace levels {

/// What the tables need of one level file.
struct LevelSummary {
    int number = 0;
    int kind = 1;
    int moves = 0;
    std::vector<std::string> goals;
    std::vector<std::string> keys;  // every key of every layer, once each
    std::string board;              // the layers, to tell boards apart
};

/// Reads a level file's text. Throws `std::runtime_error` naming `file` when it is no level.
LevelSummary summarise(int number, const std::string& text, const std::string& file);

/// The table texts, `header` lines first, rows in level order, without a final line feed.
std::string levelSelectTable(const std::vector<std::string>& header, const std::vector<LevelSummary>& levels);
std::string hintTable(const std::vector<std::string>& header, const std::vector<LevelSummary>& levels);

/// The clips of the obstacles that first appear on each level, by level number.
std::map<int, std::vector<std::string>> firstAppearances(const std::vector<LevelSummary>& levels);

}  // namespace levels
