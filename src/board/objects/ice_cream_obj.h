#pragma once
/// An ice cream hidden under barriers: a block of one to twelve cells from its anchor down and to the right, taken
/// and counted when the last barrier over it goes.
#include "board/level/records.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace board {

class IceCreamObj final : public engine::Component {
public:
    IceCream ice;
    std::vector<glm::ivec2> pos;  // (row, col) of every cell of the block, the anchor first

    void InitIceCream(int row, int col, const std::string& key);
    /// The block's cells from anchor (row, col): `direction` 1 stacks it downwards, any other lays it to the right.
    static std::vector<glm::ivec2> GetPosList(int row, int col, int shape, int direction);
    /// Rows and columns of a block of `shape` cells.
    static glm::ivec2 extent(int shape, int direction);
    void checkRemove();
};

}  // namespace board
