/*
 * Composes a level draft's layers and keeps two records beside them: the shape, which says where
 * cells are, and the taken marks, which say where something already stands. Callers look for a
 * spot with free or marked and then set it, which takes it, so later layouts pass it by. Layouts
 * are read through layoutIndex, which fits their nine lines to a smaller board.
 */
#include "make_board.h"

namespace levels {
namespace {

constexpr int layoutSide = 9;
const std::string emptyObj = "@#@#0#@#", emptyTop = "@#0#0#", emptyIce = "X#0#N#", emptyLink = "N#0#";

std::string subOf(char mark) {
    switch (mark) {
        case '#': return "S1#@#0#@#";
        case 'x': return "S2#@#0#@#";
        default: return "S0#@#0#@#";
    }
}

}  // namespace

DraftBoard::DraftBoard(const Drawing& shape)
    : width_(shape.width()),
      height_(shape.height()),
      shape_(shape.rows),
      taken_(std::size_t(height_), std::vector<bool>(std::size_t(width_), false)) {
    const auto filled = [&](const std::string& text) {
        return Layer(std::size_t(height_), std::vector<std::string>(std::size_t(width_), text));
    };
    draft_.width = width_;
    draft_.height = height_;
    draft_.obj = filled(emptyObj);
    draft_.top = filled(emptyTop);
    draft_.ice = filled(emptyIce);
    draft_.transfer = filled(emptyLink);
    draft_.barrier = filled(emptyLink);
    draft_.sub = filled("");
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) draft_.sub[std::size_t(r)][std::size_t(c)] = subOf(shape.at(r, c));
}

bool DraftBoard::cell(int row, int col) const {
    // The bounds come first, so asking about a neighbour off the board is allowed. A wall does not
    // count as a cell.
    return row >= 0 && col >= 0 && row < height_ && col < width_ && shape_[std::size_t(row)][std::size_t(col)] == '#';
}

bool DraftBoard::free(int row, int col) const {
    return cell(row, col) && !taken_[std::size_t(row)][std::size_t(col)];
}

void DraftBoard::setWall(Spot spot) {
    // The shape changes along with the layer because cell, cellCount, highest and lowest go by the
    // shape, while the draft carries the text. The spot must be on the board, as nothing checks it
    // here.
    shape_[std::size_t(spot.row)][std::size_t(spot.col)] = 'x';
    at(draft_.sub, spot) = subOf('x');
    take(spot);
}

int DraftBoard::cellCount() const {
    int count = 0;
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) count += cell(r, c);
    return count;
}

// A board narrower than the layout takes the layout's middle; an even one skips the layout's middle line, so that a
// layout mirrored left to right stays mirrored on the board.
int DraftBoard::layoutIndex(int index, int size) const {
    const int offset = (layoutSide - size) / 2;
    if (size % 2 == 0 && index >= size / 2) return index + offset + 1;
    return index + offset;
}

std::vector<std::pair<Spot, int>> DraftBoard::marked(const Drawing& layout) const {
    std::vector<std::pair<Spot, int>> spots;
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const char mark = layout.at(layoutIndex(r, height_), layoutIndex(c, width_));
            if (mark >= '1' && mark <= '3' && free(r, c)) spots.push_back({{r, c}, mark - '0'});
        }
    }
    return spots;
}

int DraftBoard::highest(int col) const {
    // Row 0 is the top, so the first cell met is the highest.
    for (int r = 0; r < height_; ++r)
        if (cell(r, col)) return r;
    return -1;
}

int DraftBoard::lowest(int col) const {
    for (int r = height_ - 1; r >= 0; --r)
        if (cell(r, col)) return r;
    return -1;
}

}  // namespace levels
