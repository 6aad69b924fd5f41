#pragma once
/// What a player sees of the level in play, taken at a moment when the board rests: each cell's piece (its colour,
/// its special, whether it can be swapped and lined up), the cover over it, the barrier under it, the chains on its
/// edges, and the goals still open. The bot chooses its moves from this picture alone.
#include <string>
#include <vector>

namespace levels {

/// A special as the board shows it.
enum class Special { none, row, column, area, diagonal, ball, other };

struct ViewCell {
    bool exists = false;  // a cell of the board, not a gap
    bool piece = false;   // something stands in the cell
    std::string key;      // the piece's key ("A", "CHO", "GD", "FM", ...)
    int colour = 0;       // 1 to 6 when the piece is a candy of a colour, else 0
    Special special = Special::none;
    bool swappable = false;   // the player can pick it and swap it
    bool lines = false;       // the piece lines up with its colour
    bool frozen = false;      // the cell's cover holds its piece out of every line
    std::string cover;        // the cover's key, empty for none
    std::string barrier;      // the barrier's key, empty for none
    bool chainUp = false;     // a chain on the edge towards the row above
    bool chainRight = false;  // a chain on the edge towards the column to the right
};

struct Goal {
    std::string key;
    int left = 0;
};

class BoardView {
public:
    BoardView() = default;
    BoardView(int rows, int cols) : rows_(rows), cols_(cols), cells_(std::size_t(rows * cols)) {}

    /// The board and goals of the level in play; an empty view when no board is built.
    static BoardView capture();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    /// Row 0 is the bottom row, as the swipe counts it.
    const ViewCell& at(int row, int col) const { return cells_[std::size_t(row * cols_ + col)]; }
    ViewCell& at(int row, int col) { return cells_[std::size_t(row * cols_ + col)]; }
    /// A chain lies between two neighbouring cells.
    bool chained(int row, int col, int row2, int col2) const;

    std::vector<Goal> goals;

private:
    int rows_ = 0, cols_ = 0;
    std::vector<ViewCell> cells_;
};

}  // namespace levels
