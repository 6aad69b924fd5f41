/*
 * Checks that pieces covering two or four cells are complete on the obj layer. Each cell is
 * visited once: a first part looks for its other parts, and any other part looks back for its
 * first. Together the two directions catch both a missing part and a stray one, and neither needs
 * a record of cells already seen. The shape in the object table decides which list of offsets
 * applies.
 */
#include "board/level/cell_strings.h"
#include "board/level/level_check.h"
#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "foundation/data_manager.h"

#include <algorithm>
#include <span>

namespace board {
namespace {

// Place of one part relative to the first, and the number its cell must hold in field 2.
struct Part {
    int index;
    int dRow, dCol;  // from the first part; rows count upwards
};

// The parts of a two-cell and of a four-cell object, after the first.
constexpr Part wideParts[] = {{1, 0, 1}};
// The first part is the upper left one, and -1 is the row below. A first part at row 3, column 2
// has part 1 at (3, 3), part 2 at (2, 2) and part 3 at (2, 3).
constexpr Part squareParts[] = {{1, 0, 1}, {2, -1, 0}, {3, -1, 1}};

// Keeps references to the level and the file name, so it must not outlive the call that makes it.
class ObjectCheck {
public:
    ObjectCheck(const LevelManager& level, const std::string& file)
        : level_(level), file_(file), height_(level.GribVisibleSize.height), width_(level.GribVisibleSize.width) {}

    // Sends a cell to the check for its role; "@" and shapes other than 2 and 4 have no parts to
    // look for.
    void cell(int r, int c) const {
        const std::string& text = at(r, c);
        const std::string key = GetObjKeyByID(text);
        const foundation::TableRow* row =
            key == "@" ? nullptr : foundation::DataManager::Instance().dDataGameObj.find(key);
        if (!row) return;
        const int shape = row->integer("shape");
        if (shape != 2 && shape != 4) return;
        const std::span<const Part> parts = shape == 2 ? std::span<const Part>(wideParts) : squareParts;
        if (GetObjPicByID(text) == "0")
            firstPart(r, c, key, parts);
        else
            otherPart(r, c, key, parts);
    }

private:
    // Indexes without a range test, so a computed position must pass onBoard first.
    const std::string& at(int r, int c) const { return level_.obj[std::size_t(r)][std::size_t(c)]; }
    std::string where(int r, int c) const {
        return "board.obj[" + std::to_string(height_ - 1 - r) + "][" + std::to_string(c) + "]";
    }
    [[noreturn]] void fail(int r, int c, const std::string& problem) const {
        throw engine::DataError(file_ + ": \"" + where(r, c) + "\" holds \"" + at(r, c) + "\": " + problem);
    }
    bool onBoard(int r, int c) const { return r >= 0 && c >= 0 && r < height_ && c < width_; }

    // Every other part stands in its cell with its number.
    void firstPart(int r, int c, const std::string& key, std::span<const Part> parts) const {
        for (const Part& part : parts) {
            const int pr = r + part.dRow, pc = c + part.dCol;
            if (!onBoard(pr, pc)) fail(r, c, "the " + key + " reaches off the board");
            // The fault is reported at the cell that should hold the part, whereas a block leaving
            // the board is reported at its first part, since there is no other cell to name.
            if (GetObjKeyByID(at(pr, pc)) != key || GetObjPicByID(at(pr, pc)) != std::to_string(part.index))
                fail(pr, pc,
                     "part " + std::to_string(part.index) + " of the " + key + " at \"" + where(r, c) +
                         "\" belongs there");
        }
    }

    // A part finds its first part, which checks the rest.
    void otherPart(int r, int c, const std::string& key, std::span<const Part> parts) const {
        const std::string index = GetObjPicByID(at(r, c));
        // Numbers are compared as text, so "01" is not part 1.
        const auto part =
            std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return std::to_string(p.index) == index; });
        if (part == parts.end()) fail(r, c, "the " + key + " has no part " + index);
        // Going back subtracts the offset: part 3 at row 2, column 3 leads to row 2 + 1 = 3 and
        // column 3 - 1 = 2.
        const int fr = r - part->dRow, fc = c - part->dCol;
        if (!onBoard(fr, fc)) fail(r, c, "the " + key + " reaches off the board");
        if (GetObjKeyByID(at(fr, fc)) != key || GetObjPicByID(at(fr, fc)) != "0")
            fail(r, c, "its first part belongs at \"" + where(fr, fc) + "\"");
    }

    const LevelManager& level_;
    const std::string& file_;
    int height_, width_;
};

}  // namespace

void checkMultiCellObjects(const LevelManager& level, const std::string& file) {
    const ObjectCheck check(level, file);
    for (int r = 0; r < level.GribVisibleSize.height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width && c < int(level.obj[std::size_t(r)].size()); ++c)
            check.cell(r, c);
}

}  // namespace board
