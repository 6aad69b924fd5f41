#pragma once
/// A board being composed: a drawn shape with its six layers, which cells already hold an obstacle, and the
/// placing of obstacles by a drawn layout (mirrored with the board) or by a symmetric rule.
#include "make_draft.h"
#include "make_drawings.h"

#include <string>
#include <vector>

namespace levels {

/// A cell by file row (0 at the top) and column.
struct Spot {
    int row = 0, col = 0;
    bool operator==(const Spot&) const = default;
};

class DraftBoard {
public:
    explicit DraftBoard(const Drawing& shape);

    int width() const { return width_; }
    int height() const { return height_; }
    bool cell(int row, int col) const;
    /// A cell on which nothing is placed yet.
    bool free(int row, int col) const;
    bool free(Spot spot) const { return free(spot.row, spot.col); }
    int cellCount() const;

    /// The board's cells under the marks of a 9 x 9 layout laid centred over it, with each mark's strength (1 to 3);
    /// only free cells count.
    std::vector<std::pair<Spot, int>> marked(const Drawing& layout) const;
    /// The cell that mirrors `spot` left to right.
    Spot mirror(Spot spot) const { return {spot.row, width_ - 1 - spot.col}; }
    /// The highest and the lowest cell of a column, or -1 when it has none.
    int highest(int col) const;
    int lowest(int col) const;

    void setObj(Spot spot, const std::string& text) { at(draft_.obj, spot) = text, take(spot); }
    void setTop(Spot spot, const std::string& text) { at(draft_.top, spot) = text, take(spot); }
    void setBarrier(Spot spot, const std::string& text) { at(draft_.barrier, spot) = text, take(spot); }
    void setIce(Spot spot, const std::string& text) { at(draft_.ice, spot) = text, take(spot); }
    void setTransfer(Spot spot, const std::string& text) { at(draft_.transfer, spot) = text, take(spot); }
    void setSub(Spot spot, const std::string& text) { at(draft_.sub, spot) = text; }
    /// Makes a cell a one-cell wall: no piece stands there and nothing falls through it.
    void setWall(Spot spot);
    const std::string& obj(Spot spot) const { return draft_.obj[std::size_t(spot.row)][std::size_t(spot.col)]; }

    /// The level draft with these layers; the caller fills in goals, moves and stars.
    LevelDraft& draft() { return draft_; }

private:
    static std::string& at(Layer& layer, Spot spot) { return layer[std::size_t(spot.row)][std::size_t(spot.col)]; }
    void take(Spot spot) { taken_[std::size_t(spot.row)][std::size_t(spot.col)] = true; }
    int layoutIndex(int index, int size) const;

    int width_, height_;
    std::vector<std::string> shape_;
    std::vector<std::vector<bool>> taken_;
    LevelDraft draft_;
};

}  // namespace levels
