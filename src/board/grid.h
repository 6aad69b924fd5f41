#pragma once
/// A board-sized grid, indexed [row, col] with row 0 at the bottom. Reading a cell off the grid throws, so callers
/// test `inside` first; the board skips a cell off the board rather than read it.
#include "engine/core/error.h"

#include <string>
#include <vector>

namespace board {

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int height, int width, T fill = T{})
        : height_(height), width_(width), cells_(std::size_t(height) * std::size_t(width), fill) {}

    int height() const { return height_; }
    int width() const { return width_; }
    bool empty() const { return cells_.empty(); }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < height_ && col < width_; }

    T& at(int row, int col) { return cells_[index(row, col)]; }
    const T& at(int row, int col) const { return cells_[index(row, col)]; }
    /// The cell's value, or `fallback` off the grid.
    T get(int row, int col, T fallback = T{}) const { return inside(row, col) ? cells_[offset(row, col)] : fallback; }

private:
    // The board reads its grids thousands of times a step: the test stays inline, the message out of the way.
    std::size_t index(int row, int col) const {
        if (!inside(row, col)) [[unlikely]]
            throwOffGrid(row, col);
        return offset(row, col);
    }
    std::size_t offset(int row, int col) const { return std::size_t(row) * std::size_t(width_) + std::size_t(col); }
    [[noreturn, gnu::noinline, gnu::cold]] void throwOffGrid(int row, int col) const {
        throw engine::Error("board cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is off a " +
                            std::to_string(height_) + " x " + std::to_string(width_) + " grid");
    }

    int height_ = 0;
    int width_ = 0;
    std::vector<T> cells_;
};

}  // namespace board
