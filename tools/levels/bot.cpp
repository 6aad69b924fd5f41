#include "bot.h"

#include <algorithm>
#include <set>
#include <utility>

namespace levels {
namespace {

// What a move is worth: a unit of an open goal counts far more than a piece merely cleared, and a special made
// or fired counts for the blasts it brings later or now.
constexpr double perPiece = 1;
constexpr double perGoalUnit = 10;
constexpr double perCoverHit = 2;  // a cover struck opens the board, even when no goal counts it
constexpr double madeBall = 45;
constexpr double madeArea = 28;
constexpr double madeStripe = 20;
constexpr double firedSpecial = 8;
constexpr double specialPair = 60;
constexpr double ballPair = 100;
constexpr double ballWithSpecial = 80;
constexpr double ballWithColour = 25;
constexpr double tieBreak = 0.5;  // below any real difference between two moves
constexpr int ballLine = 5;
constexpr int stripeLine = 4;
constexpr int line = 3;

using Cell = std::pair<int, int>;

std::string familyOf(const std::string& key) {
    std::size_t end = key.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(key[end - 1]))) --end;
    return key.substr(0, end);
}

bool colourKey(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
}

bool machineGoal(const std::string& key) {
    return key.size() == 2 && key[1] == 'F' && key[0] >= 'A' && key[0] <= 'F';
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

/// What the open goals give for a removal: `piece` for the piece that goes (a goal colour, a wrapped candy), `cell`
/// for the cell it goes from (the barrier under it, the cover over it, a cake above it), `beside` for an obstacle
/// that a removal next to it hits.
class GoalMap {
public:
    explicit GoalMap(const BoardView& view) : view_(view), cell_(size(view)), beside_(size(view)) {
        for (const Goal& goal : view.goals)
            if (goal.left > 0) add(goal.key);
        for (int r = 0; r < view.rows(); ++r)
            for (int c = 0; c < view.cols(); ++c) {
                const std::string& cover = view.at(r, c).cover;
                if (cover.empty() || cover == "I" || cover == "O" || cover == "S") continue;
                cellAt(r, c) += perCoverHit;
                if (cover != "Z") besideAt(r, c) += perCoverHit;
            }
    }

    double cell(int r, int c) const { return cell_[index(r, c)]; }
    double beside(int r, int c) const { return beside_[index(r, c)]; }
    /// What the goals give for `piece` removed at (r, c), wherever it stood before the swap.
    double piece(const ViewCell& piece, int r, int c) const {
        double worth = 0;
        for (const std::string& key : pieceGoals_) {
            if (piece.colour == 0) continue;
            if (colourKey(key) && piece.colour == key[0] - 'A' + 1) worth += perGoalUnit;
            if (machineGoal(key) && piece.colour == key[0] - 'A' + 1 && besideKey(r, c, "FM")) worth += perGoalUnit;
            if (!colourKey(key) && piece.key == key) worth += perGoalUnit;  // a wrapped candy
        }
        return worth;
    }
    bool floorGoal() const { return floor_; }

private:
    static std::size_t size(const BoardView& view) { return std::size_t(view.rows() * view.cols()); }
    std::size_t index(int r, int c) const { return std::size_t(r * view_.cols() + c); }
    double& cellAt(int r, int c) { return cell_[index(r, c)]; }
    double& besideAt(int r, int c) { return beside_[index(r, c)]; }

    void add(const std::string& key) {
        if (key == "PDB") {
            floor_ = true;
            return;
        }
        pieceGoals_.push_back(key);
        const std::string family = familyOf(key);
        for (int r = 0; r < view_.rows(); ++r)
            for (int c = 0; c < view_.cols(); ++c) addCell(key, family, r, c);
    }

    void addCell(const std::string& key, const std::string& family, int r, int c) {
        const ViewCell& cell = view_.at(r, c);
        if (!cell.exists) return;
        if (startsWith(key, "IC") && !cell.barrier.empty()) cellAt(r, c) += perGoalUnit;
        if (!cell.barrier.empty() && familyOf(cell.barrier) == family) cellAt(r, c) += perGoalUnit;
        if (key == "DG" && belowKey(r, c, "DG")) cellAt(r, c) += perGoalUnit / 2;
        const bool obstacle = cell.piece && cell.colour == 0 && !colourKey(key) && !machineGoal(key) && key != "DG" &&
                              cell.key != "GDFSQ" &&
                              (cell.key == key || (!family.empty() && startsWith(cell.key, family)));
        if (obstacle) besideAt(r, c) += perGoalUnit;
    }

    bool besideKey(int r, int c, const std::string& key) const {
        static constexpr int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int nr = r + step[0], nc = c + step[1];
            if (view_.inside(nr, nc) && view_.at(nr, nc).key == key) return true;
        }
        return false;
    }

    bool belowKey(int r, int c, const std::string& key) const {
        for (int above = r + 1; above < view_.rows(); ++above)
            if (view_.at(above, c).key == key) return true;
        return false;
    }

    const BoardView& view_;
    std::vector<double> cell_, beside_;
    std::vector<std::string> pieceGoals_;
    bool floor_ = false;
};

/// The colours of the board with one swap made, for finding the lines it makes.
class Swapped {
public:
    Swapped(const BoardView& view, Cell a, Cell b) : view_(view), a_(a), b_(b) {}

    int colourAt(int r, int c) const {
        Cell cell{r, c};
        if (cell == a_)
            cell = b_;
        else if (cell == b_)
            cell = a_;
        if (!view_.inside(r, c)) return 0;
        const ViewCell& seen = view_.at(cell.first, cell.second);
        // The moved pieces line up where they land; a cover that freezes its cell stays where it is.
        return seen.lines && !view_.at(r, c).frozen ? seen.colour : 0;
    }

    /// The cells of the line through (r, c) along (dr, dc), (r, c) included, when its colour lines up.
    std::vector<Cell> run(int r, int c, int dr, int dc) const {
        const int colour = colourAt(r, c);
        std::vector<Cell> cells{{r, c}};
        if (colour == 0) return cells;
        for (int k = 1; colourAt(r + k * dr, c + k * dc) == colour; ++k) cells.push_back({r + k * dr, c + k * dc});
        for (int k = 1; colourAt(r - k * dr, c - k * dc) == colour; ++k) cells.push_back({r - k * dr, c - k * dc});
        return cells;
    }

private:
    const BoardView& view_;
    Cell a_, b_;
};

/// The cells a special's blast reaches from (r, c).
std::vector<Cell> blastOf(const BoardView& view, Special special, int r, int c) {
    std::vector<Cell> cells;
    const auto add = [&](int rr, int cc) {
        if (view.inside(rr, cc) && view.at(rr, cc).exists) cells.push_back({rr, cc});
    };
    switch (special) {
        case Special::row:
            for (int cc = 0; cc < view.cols(); ++cc) add(r, cc);
            break;
        case Special::column:
            for (int rr = 0; rr < view.rows(); ++rr) add(rr, c);
            break;
        case Special::area:
        case Special::other:
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) add(r + dr, c + dc);
            break;
        case Special::diagonal:
            for (int k = -std::max(view.rows(), view.cols()); k <= std::max(view.rows(), view.cols()); ++k) {
                add(r + k, c + k);
                if (k != 0) add(r + k, c - k);
            }
            break;
        default: break;
    }
    return cells;
}

class Valuer {
public:
    explicit Valuer(const BoardView& view) : view_(view), goals_(view) {}

    /// The value of swapping a with b, or a negative value when the game would not take the swap.
    double value(Cell a, Cell b) const {
        const ViewCell& one = view_.at(a.first, a.second);
        const ViewCell& two = view_.at(b.first, b.second);
        if (one.special == Special::ball || two.special == Special::ball) return ballSwap(a, b);
        if (one.special != Special::none && two.special != Special::none) return specialSwap(a, b);
        return lineSwap(a, b);
    }

private:
    double ballSwap(Cell a, Cell b) const {
        const ViewCell& one = view_.at(a.first, a.second);
        const ViewCell& two = view_.at(b.first, b.second);
        const ViewCell& other = one.special == Special::ball ? two : one;
        if (other.special == Special::ball) return ballPair + everything();
        if (other.colour == 0) return -1;  // a colour ball takes only a candy or another ball
        double worth = ballWithColour;
        std::set<Cell> hit;
        for (int r = 0; r < view_.rows(); ++r)
            for (int c = 0; c < view_.cols(); ++c)
                if (view_.at(r, c).colour == other.colour && view_.at(r, c).lines) hit.insert({r, c});
        worth += removals(hit);
        if (other.special != Special::none) worth += ballWithSpecial;
        return worth;
    }

    double specialSwap(Cell a, Cell b) const {
        const Special s1 = view_.at(a.first, a.second).special, s2 = view_.at(b.first, b.second).special;
        const auto lineKind = [](Special s) { return s == Special::row || s == Special::column; };
        const bool known = (lineKind(s1) || s1 == Special::area || s1 == Special::diagonal) &&
                           (lineKind(s2) || s2 == Special::area || s2 == Special::diagonal);
        // Two of the same kind combine only when they are lines, areas or diagonals; other pairs need a line.
        if (!known) return lineSwap(a, b);
        std::set<Cell> hit;
        for (const Cell& at : {a, b}) {
            const Special s = at == a ? s1 : s2;
            for (const Cell& cell : blastOf(view_, s, b.first, b.second)) hit.insert(cell);
            if (lineKind(s)) {
                const Special across = s == Special::row ? Special::column : Special::row;
                for (const Cell& cell : blastOf(view_, across, b.first, b.second)) hit.insert(cell);
            }
        }
        return specialPair + blasted(hit);
    }

    double lineSwap(Cell a, Cell b) const {
        const Swapped board(view_, a, b);
        std::set<Cell> removed;
        double worth = 0;
        bool lined = false;
        for (const Cell& moved : {a, b}) {
            const auto across = board.run(moved.first, moved.second, 0, 1);
            const auto down = board.run(moved.first, moved.second, 1, 0);
            const int h = int(across.size()), v = int(down.size());
            if (h < line && v < line) continue;
            lined = true;
            if (h >= line) removed.insert(across.begin(), across.end());
            if (v >= line) removed.insert(down.begin(), down.end());
            if (h >= ballLine || v >= ballLine)
                worth += madeBall;
            else if (h >= line && v >= line)
                worth += madeArea;
            else if (h == stripeLine || v == stripeLine)
                worth += madeStripe;
        }
        if (!lined) return -1;
        return worth + removals(removed, a, b) + floorSpread(removed) + firedIn(removed, a, b);
    }

    // The pieces at these cells go, the swapped pieces `a` and `b` where they landed: each counts, with the goals
    // on it and beside it.
    double removals(const std::set<Cell>& cells, Cell a = {-1, -1}, Cell b = {-1, -1}) const {
        double worth = 0;
        std::set<Cell> struck;
        static constexpr int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& [r, c] : cells) {
            const Cell from = Cell{r, c} == a ? b : Cell{r, c} == b ? a : Cell{r, c};
            worth += perPiece + goals_.cell(r, c) + goals_.piece(view_.at(from.first, from.second), r, c);
            for (const auto& step : steps) {
                const int nr = r + step[0], nc = c + step[1];
                if (view_.inside(nr, nc) && !cells.count({nr, nc}) && !view_.chained(r, c, nr, nc))
                    struck.insert({nr, nc});
            }
        }
        for (const auto& [r, c] : struck) worth += goals_.beside(r, c);
        return worth;
    }

    // A blast takes whatever it passes over, obstacles included.
    double blasted(const std::set<Cell>& cells) const {
        double worth = 0;
        for (const auto& [r, c] : cells)
            worth += perPiece + goals_.cell(r, c) + goals_.piece(view_.at(r, c), r, c) + goals_.beside(r, c);
        return worth;
    }

    double everything() const {
        std::set<Cell> all;
        for (int r = 0; r < view_.rows(); ++r)
            for (int c = 0; c < view_.cols(); ++c)
                if (view_.at(r, c).exists) all.insert({r, c});
        return blasted(all);
    }

    // A line that touches the laid floor lays it on all its cells.
    double floorSpread(const std::set<Cell>& removed) const {
        if (!goals_.floorGoal()) return 0;
        int laid = 0, bare = 0;
        for (const auto& [r, c] : removed) (view_.at(r, c).barrier == "PDB" ? laid : bare) += 1;
        return laid > 0 ? bare * perGoalUnit : 0;
    }

    // The specials already standing in the removed line go off. The moved pieces are read where they land.
    double firedIn(const std::set<Cell>& removed, Cell a, Cell b) const {
        double worth = 0;
        for (const Cell& cell : removed) {
            Cell from = cell == a ? b : cell == b ? a : cell;
            const Special s = view_.at(from.first, from.second).special;
            if (s == Special::none) continue;
            std::set<Cell> hit;
            for (const Cell& reached : blastOf(view_, s, cell.first, cell.second)) hit.insert(reached);
            worth += firedSpecial + blasted(hit);
        }
        return worth;
    }

    const BoardView& view_;
    GoalMap goals_;
};

bool canSwap(const BoardView& view, Cell a, Cell b) {
    if (!view.inside(b.first, b.second)) return false;
    const ViewCell& one = view.at(a.first, a.second);
    const ViewCell& two = view.at(b.first, b.second);
    return one.piece && two.piece && one.swappable && two.swappable &&
           !view.chained(a.first, a.second, b.first, b.second);
}

}  // namespace

int Move::toRow() const {
    return row + (direction == Direction::up ? 1 : direction == Direction::down ? -1 : 0);
}

int Move::toCol() const {
    return col + (direction == Direction::right ? 1 : direction == Direction::left ? -1 : 0);
}

std::string Move::swipe() const {
    static const char* const names[] = {"up", "down", "left", "right"};
    return "swipe " + std::to_string(row) + " " + std::to_string(col) + " " + names[int(direction)];
}

std::vector<Move> legalMoves(const BoardView& view) {
    const Valuer valuer(view);
    std::vector<Move> moves;
    for (int r = 0; r < view.rows(); ++r)
        for (int c = 0; c < view.cols(); ++c)
            for (const Direction direction : {Direction::up, Direction::right}) {
                Move move{r, c, direction, 0};
                const Cell a{r, c}, b{move.toRow(), move.toCol()};
                if (!canSwap(view, a, b)) continue;
                move.value = valuer.value(a, b);
                if (move.value >= 0) moves.push_back(move);
            }
    return moves;
}

std::optional<Move> chooseMove(const BoardView& view, std::mt19937_64& random, const std::vector<Move>& refused) {
    std::uniform_real_distribution<double> noise(0, tieBreak);
    std::optional<Move> best;
    double bestValue = -1;
    const auto same = [](const Move& a, const Move& b) {
        return a.row == b.row && a.col == b.col && a.direction == b.direction;
    };
    for (const Move& move : legalMoves(view)) {
        if (std::any_of(refused.begin(), refused.end(), [&](const Move& no) { return same(no, move); })) continue;
        const double value = move.value + noise(random);
        if (value > bestValue) {
            bestValue = value;
            best = move;
        }
    }
    return best;
}

}  // namespace levels
