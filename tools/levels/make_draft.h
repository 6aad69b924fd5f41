#pragma once
/// A composed level before it is written: its goals, moves, stars, colours and the six layers of cell strings.
#include <string>
#include <utility>
#include <vector>

namespace levels {

/// Layers hold their rows top first, as the level file does.
using Layer = std::vector<std::vector<std::string>>;

struct LevelDraft {
    std::string name;
    int levelType = 1;  // 1 collect, 4 cover the floor
    int moves = 20;
    std::vector<std::pair<std::string, int>> goals;
    int star1 = 0, star2 = 0, star3 = 0;
    std::vector<std::string> colours;
    int width = 0, height = 0;
    Layer sub, obj, top, ice, transfer, barrier;
};

/// The level file's text: the editor's key order, one layer row a line.
std::string levelText(const LevelDraft& level);

}  // namespace levels
