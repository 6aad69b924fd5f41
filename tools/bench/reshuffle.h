#pragma once
/// The dead-board reshuffle's search, measured: refused deals of a 9x9 board as the level session runs them (take
/// the plain pieces up, deal them anew, ask for a ready-made line and for a move), beside the same deals and the same
/// legal-move search written over a plain array of 81 numbers.
#include "app/driver.h"
#include "bench_level.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/random.h"
#include "level_frames.h"
#include "session/pass_level.h"

#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

constexpr int side = 9;

/// The board on which every deal is refused. The plain pieces (colours A to C) stand three cells apart along every
/// row and column, so no two of them can ever pair, whatever the deal; every other cell holds a row or a column
/// special (colours D to F, which are not dealt anew) coloured so that no two of one colour stand one or two cells
/// apart along a row or a column. No pair, so no line and no move, in any deal.
inline bool deadPlain(int row, int col) {
    return (col - row + side) % 3 == 0;
}
inline char deadColour(int row, int col) {
    return deadPlain(row, col) ? "ABC"[(row + col / 3) % 3] : "DEF"[(row + col) % 3];
}
/// The placed-special id of a cell: none for a plain piece, else a row (1) or a column (2) special.
inline int deadSpecial(int row, int col) {
    return deadPlain(row, col) ? -1 : 1 + (row * side + col) % 2;
}

/// Lays the dead board over the dealt one, piece by piece, as the level file would have placed it.
inline void layDeadBoard() {
    board::CandySpawner& spawner = *board::CandySpawner::spawn;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            board::CandyObj* piece = spawner.at(row, col);
            if (!piece) throw std::runtime_error("the reshuffle's board has an empty cell");
            piece->InitCandyObj(row, col, std::string(1, deadColour(row, col)), deadSpecial(row, col), "0");
        }
}

struct ReshuffleFigures {
    double gameMs = 0;
    double flatMs = 0;
};

/// The level session's own loop: a refused deal is taken up again and dealt anew.
inline double timeSessionDeals(int deals) {
    session::PassLevel& level = *session::PassLevel::action;
    level.CandyShuffle(false, true);
    int accepted = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (int deal = 0; deal < deals; ++deal) {
        level.CandyDeal(false, false);
        accepted += level.ReadCandyDeal(deal);
        level.CandyShuffle(false, true);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    level.CandyDeal(false, false);
    if (accepted) throw std::runtime_error("the dead board took " + std::to_string(accepted) + " deals");
    return ms;
}

/// The same deals and searches over a plain array: a cell's number is its colour, every cell may move, and a cell
/// off the board is locked.
class FlatBoard {
public:
    explicit FlatBoard(const std::array<int, side * side>& types, const std::array<bool, side * side>& dealt)
        : type_(types), dealt_(dealt) {}

    /// Answers whether the deal was taken: no ready-made line in the first 1,000 deals, and a move.
    bool deal(int deal) {
        takeUp();
        for (const int cell : cells_) {
            const int pick = engine::random().range(0, int(deck_.size()) - 1);  // as the session draws
            type_[std::size_t(cell)] = deck_[std::size_t(pick)];
            deck_.erase(deck_.begin() + pick);
        }
        if (deal < session::PassLevel::strictDeals && hasLine()) return false;
        return hasMove();
    }

private:
    static constexpr int offBoard = std::numeric_limits<int>::min();

    void takeUp() {
        cells_.clear();
        deck_.clear();
        for (int col = 0; col < side; ++col)
            for (int row = 0; row < side; ++row)
                if (dealt_[std::size_t(row * side + col)]) {
                    cells_.push_back(row * side + col);
                    deck_.push_back(type_[std::size_t(row * side + col)]);
                }
    }
    int at(int row, int col) const {
        return row < 0 || col < 0 || row >= side || col >= side ? offBoard : type_[std::size_t(row * side + col)];
    }
    static bool inside(int row, int col) { return row >= 0 && col >= 0 && row < side && col < side; }

    bool hasLine() const {
        for (int col = 0; col < side; ++col)
            for (int row = 0; row < side; ++row) {
                const int t = at(row, col);
                const bool right = at(row, col + 1) == t, up = at(row + 1, col) == t;
                if ((right && at(row, col + 2) == t) || (up && at(row + 2, col) == t) || (up && right)) return true;
            }
        return false;
    }

    struct Step {
        int row, col, dRow, dCol;  // where the mover stands from the anchor, and the way it moves
    };
    struct Pair {
        int row, col, count;
        std::array<Step, 6> movers;
    };
    // A pair of one colour and each piece that can step next to it to make three, as the game's search lists them.
    static constexpr std::array<Pair, 4> pairs{{
        {0, 1, 6, {{{1, -1, -1, 0}, {0, -2, 0, 1}, {-1, -1, 1, 0}, {1, 2, -1, 0}, {0, 3, 0, -1}, {-1, 2, 1, 0}}}},
        {1, 0, 6, {{{-1, -1, 0, 1}, {-2, 0, 1, 0}, {-1, 1, 0, -1}, {2, -1, 0, 1}, {2, 1, 0, -1}, {3, 0, -1, 0}}}},
        {2, 0, 2, {{{1, -1, 0, 1}, {1, 1, 0, -1}}}},
        {0, 2, 2, {{{1, 1, -1, 0}, {-1, 1, 1, 0}}}},
    }};

    bool hasMove() const {
        for (int col = 0; col < side; ++col)
            for (int row = 0; row < side; ++row) {
                const int t = at(row, col);
                for (const Pair& pair : pairs) {
                    if (at(row + pair.row, col + pair.col) != t) continue;
                    for (int i = 0; i < pair.count; ++i) {
                        const Step& mover = pair.movers[std::size_t(i)];
                        const int r = row + mover.row, c = col + mover.col;
                        if (at(r, c) == t && inside(r + mover.dRow, c + mover.dCol)) return true;
                    }
                }
            }
        return false;
    }

    std::array<int, side * side> type_;
    std::array<bool, side * side> dealt_;
    std::vector<int> cells_;
    std::vector<int> deck_;
};

inline double timeFlatDeals(int deals) {
    std::array<int, side * side> types{};
    std::array<bool, side * side> dealt{};
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            types[std::size_t(row * side + col)] = 1 + deadColour(row, col) - 'A';
            dealt[std::size_t(row * side + col)] = deadPlain(row, col);
        }
    FlatBoard flat(types, dealt);
    int accepted = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (int deal = 0; deal < deals; ++deal) accepted += flat.deal(deal);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    if (accepted) throw std::runtime_error("the flat dead board took " + std::to_string(accepted) + " deals");
    return ms;
}

/// Plays a 9x9 level to rest, lays the dead board and times `deals` refused deals both ways.
inline ReshuffleFigures measureReshuffle(int deals, std::uint64_t seed) {
    DataFolder data("reshuffle");
    DrawnLevel level;
    level.rows = std::vector<std::string>(side, std::string(side, '?'));
    data.writeLevel(level);
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.data = data.path();
    options.save = data.save();
    options.level = 1;
    app::Driver driver(options);
    ask(driver, "settle");
    layDeadBoard();
    board::RemoveControlle& match = *board::RemoveControlle::Controlle;
    if (match.CheckThreeRemove() || match.CheckStalemate(false, false, false))
        throw std::runtime_error("the reshuffle's dead board holds a line or a move");
    ReshuffleFigures figures;
    figures.gameMs = timeSessionDeals(deals);
    figures.flatMs = timeFlatDeals(deals);
    return figures;
}

}  // namespace bench
