#include "board/level/cell_strings.h"
#include "board/level/level_check.h"
#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "foundation/data_manager.h"

#include <span>

namespace board {
namespace {

struct Part {
    int index;
    int dRow, dCol;  // from the first part; rows count upwards
};

// The parts of a two-cell and of a four-cell object, after the first.
constexpr Part wideParts[] = {{1, 0, 1}};
constexpr Part squareParts[] = {{1, 0, 1}, {2, -1, 0}, {3, -1, 1}};

}  // namespace

void checkMultiCellObjects(const LevelManager& level, const std::string& file) {
    const auto& objects = foundation::DataManager::Instance().dDataGameObj;
    const int height = level.GribVisibleSize.height, width = level.GribVisibleSize.width;
    const auto cellAt = [&](int r, int c) -> const std::string& { return level.obj[std::size_t(r)][std::size_t(c)]; };
    const auto where = [&](int r, int c) {
        return "board.obj[" + std::to_string(height - 1 - r) + "][" + std::to_string(c) + "]";
    };
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width && c < int(level.obj[std::size_t(r)].size()); ++c) {
            const std::string& cell = cellAt(r, c);
            const std::string key = GetObjKeyByID(cell);
            const foundation::TableRow* row = key == "@" ? nullptr : objects.find(key);
            if (!row) continue;
            const int shape = row->integer("shape");
            if (shape != 2 && shape != 4) continue;
            if (GetObjPicByID(cell) != "0") continue;  // a part; its first part checks it
            for (const Part& part :
                 shape == 2 ? std::span<const Part>(wideParts) : std::span<const Part>(squareParts)) {
                const int pr = r + part.dRow, pc = part.dCol + c;
                if (pr < 0 || pc >= width)
                    throw engine::DataError(file + ": \"" + where(r, c) + "\" holds \"" + cell + "\": the " + key +
                                            " reaches off the board");
                const std::string& other = cellAt(pr, pc);
                if (GetObjKeyByID(other) != key || GetObjPicByID(other) != std::to_string(part.index))
                    throw engine::DataError(file + ": \"" + where(pr, pc) + "\" holds \"" + other + "\": part " +
                                            std::to_string(part.index) + " of the " + key + " at \"" + where(r, c) +
                                            "\" belongs there");
            }
        }
}

}  // namespace board
