#pragma once
/// One thing wrong with a level file, where it is and what is wrong, in the words the check prints.
#include <string>
#include <vector>

namespace levels {

struct Fault {
    std::string where;  // a key ("Objective.target.A") or a cell ("board.sub[2][4]")
    std::string what;
};

using Faults = std::vector<Fault>;

/// A cell's name as the level file and the loader give it: the layer, then the row counted from the top.
std::string cellName(const char* layer, int row, int col, int height);

}  // namespace levels
