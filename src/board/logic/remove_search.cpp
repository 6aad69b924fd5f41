// The searches over a resting board: is any move left, which move the hint shows, and does a deal already hold a
// line. They only read the board. Each search first reads every cell once into a flat picture of the board (its
// number, whether it takes part, whether it may move), framed by a border of locked cells as wide as the farthest
// pattern reaches, so that the pattern walks need no bounds tests; a reshuffle runs them thousands of times a frame.
#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"
#include "session/skill_level.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace board {
namespace {

using foundation::DataManager;
using foundation::Table;
using foundation::TableRow;

/// The number of a cell under a freezing cover: such cells never pair.
constexpr int frozenType = 6666;
constexpr int colourBallType = 100;
/// Where the numbers for cells that cannot take part start again, well below the int limit.
constexpr int unmatchedBase = 100;
constexpr int unmatchedWrap = std::numeric_limits<int>::max() - 1;
/// The "specialtype" of pieces that never make a line among themselves.
constexpr std::string_view neverLinesSpecial = "100";
/// Colour-changing pieces are kept in the table at their colour plus 46.
constexpr int recolouredFirst = 47;
constexpr int recolouredLast = 52;
constexpr int recolourShift = 46;
/// Pieces that count as a colour are kept at their colour plus 28, as the pieces themselves read them.
constexpr int countingFirst = 29;
constexpr int countingLast = 34;
constexpr int countingShift = 28;
constexpr int lastColour = 6;
/// The farthest any pattern looks from its anchor, in cells.
constexpr int reach = 3;
/// The number of the border cells; nothing is ever compared with a border cell's own number.
constexpr int borderType = std::numeric_limits<int>::min();

// What the searches read of an object kind, taken once from its row of the object table.
struct PieceKind {
    int type = 0;
    bool remove = false;
    bool move = false;
    bool hintRemove = false;
    bool neverLines = false;
};

/// The kinds met so far, by key, read again when the object table is replaced. A board uses a handful of keys,
/// nearly all of one letter, so those are found by their letter and the rest in a short list.
class PieceKinds {
public:
    /// Reads the table again if it was replaced; called once for each search, not for each cell.
    void refreshIfReplaced() {
        const Table& current = table();
        if (&current == source_ && current.size() == rows_) return;
        source_ = &current;
        rows_ = current.size();
        entries_.clear();
        byLetter_.fill(nullptr);
        missing_.clear();
        types_.clear();
        for (const TableRow& row : current) {
            if (!row.has("type")) continue;
            try {
                types_.push_back(row.integer("type"));
            } catch (const engine::Error&) {
                // A bad number is reported when a piece of that kind is met; it names no type meanwhile.
            }
        }
        types_.push_back(colourBallType);
        types_.push_back(frozenType);
        std::sort(types_.begin(), types_.end());
    }

    const PieceKind* find(std::string_view key) {
        const Entry* entry = key.size() == 1 ? byLetter_[static_cast<unsigned char>(key[0])] : nullptr;
        if (!entry)
            for (const Entry& known : entries_)
                if (known.key == key) entry = &known;
        if (!entry) entry = &add(key);
        return entry->known ? &entry->kind : nullptr;
    }

    /// Whether `number` is the "type" of some row of the object table.
    bool isRealType(int number) const {
        return number <= types_.back() && std::binary_search(types_.begin(), types_.end(), number);
    }

private:
    struct Entry {
        std::string key;
        bool known = false;
        PieceKind kind;
    };

    const Entry& add(std::string_view key) {
        Entry entry{std::string(key), false, {}};
        if (const TableRow* row = table().find(key)) {
            try {
                entry.kind = PieceKind{row->integer("type"), yes(*row, "remove"), yes(*row, "move"),
                                       yes(*row, "hintRemove"), text(*row, "specialtype") == neverLinesSpecial};
                entry.known = true;
            } catch (const engine::Error& error) {
                engine::log::error("the board cannot read the object {}: {}", key, error.what());
            }
        }
        entries_.push_back(std::move(entry));
        const Entry& added = entries_.back();
        if (key.size() == 1) byLetter_[static_cast<unsigned char>(key[0])] = &added;
        return added;
    }

    std::string_view text(const TableRow& row, std::string_view column) {
        if (const std::string* cell = row.find(column)) return *cell;
        if (std::find(missing_.begin(), missing_.end(), column) == missing_.end()) {
            missing_.emplace_back(column);
            engine::log::error("{} has no column \"{}\"; the board reads it as empty", table().file(), column);
        }
        return {};
    }
    bool yes(const TableRow& row, std::string_view column) { return text(row, column) == "Y"; }

    static const Table& table() { return DataManager::Instance().dDataGameObj; }

    const Table* source_ = nullptr;
    std::size_t rows_ = 0;
    std::deque<Entry> entries_;  // kinds keep their place while more are added
    std::array<const Entry*, 256> byLetter_{};
    std::vector<std::string> missing_;
    std::vector<int> types_{colourBallType, frozenType};
};

// Made with the program rather than on first use, so that the searches' every cell skips the first-use test.
PieceKinds knownKinds;

PieceKinds& kinds() {
    return knownKinds;
}

/// A fresh number for a cell that cannot take part: never a real type, never the frozen number, never an overflow.
int takeUnmatchedNumber() {
    int& next = RemoveControlle::CandyCoungIndex;
    for (;;) {
        if (next < unmatchedBase) next = unmatchedBase;
        const int number = next;
        next = number >= unmatchedWrap ? unmatchedBase : number + 1;
        if (!kinds().isRealType(number)) return number;
    }
}

/// One cell as the searches see it, read from the grid in use.
struct CellRead {
    bool inside = false;
    bool passes = false;    // the neighbour test, as the match pass asks it
    bool occupied = false;  // a piece, or a key on the trial grid
    const PieceKind* kind = nullptr;
    int candyType = 0;
    bool frozen = false;  // under a flea or a cage
    bool pinned = false;  // under a cover that pins its piece
};

struct BoardRead {
    const RemoveControlle& controller;
    const CandySpawner* spawner;
    const GribSpawner* cells;
    int width;
    int height;

    explicit BoardRead(const RemoveControlle& rc)
        : controller(rc),
          spawner(CandySpawner::spawn.get()),
          cells(GribSpawner::spawn.get()),
          width(LevelManager::Instance().GribVisibleSize.width),
          height(LevelManager::Instance().GribVisibleSize.height) {
        kinds().refreshIfReplaced();
    }

    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < height && col < width; }

    /// The cell; `neighbourTest` also asks whether it passes the neighbour test, which the lock test never needs.
    CellRead cell(int row, int col, bool neighbourTest = true) const {
        CellRead read;
        read.inside = inside(row, col);
        if (!read.inside || !spawner) return read;
        read.frozen = covers::freezes(row, col);
        read.pinned = covers::pins(row, col);
        if (spawner->b_CandyObjArray) {
            if (neighbourTest) read.passes = controller.CheckCandyNull(row, col, false);
            const Grid<std::string>& keys = spawner->_CandyObjArray;
            if (!keys.inside(row, col) || keys.at(row, col).empty()) return read;
            read.occupied = true;
            read.kind = kinds().find(keys.at(row, col));
            if (read.kind) read.candyType = trialType(read.kind->type);
        } else if (const CandyObj* piece = spawner->at(row, col)) {
            read.occupied = true;
            read.kind = kinds().find(piece->candy.Key);
            read.candyType = piece->candy.CandyType;
            // The neighbour test of the live grid, asked here for every cell of every trial deal: a piece on a cell.
            read.passes = cells && cells->cellAt(row, col);
        }
        return read;
    }

    static int trialType(int type) {
        if (type >= countingFirst && type <= countingLast) return type - countingShift;
        return type >= recolouredFirst && type <= recolouredLast ? type - recolourShift : type;
    }
    /// The cell's number: its colour when it can be matched, `frozenType` under a flea or a cage, else a number
    /// no other cell has.
    static int typeOf(const CellRead& read) {
        if (!read.passes) return takeUnmatchedNumber();
        if (read.frozen) return frozenType;
        if (!read.kind || !read.kind->remove) return takeUnmatchedNumber();
        return read.candyType;
    }
    static bool lockedOf(const CellRead& read) {
        return !read.inside || read.pinned || !read.occupied || !read.kind || !read.kind->move;
    }
};

struct Offset {
    int row = 0;
    int col = 0;
};

constexpr Offset step(OrientationType dir) {
    switch (dir) {
        case OrientationType::Up: return {1, 0};
        case OrientationType::Down: return {-1, 0};
        case OrientationType::Left: return {0, -1};
        case OrientationType::Right: return {0, 1};
        case OrientationType::NONE: break;
    }
    return {0, 0};
}

/// The flat picture of the board that the pattern walks read: row-major with a border of `reach` cells.
class Snapshot {
public:
    void read(const RemoveControlle& rc) {
        const BoardRead board(rc);
        width_ = std::max(board.width, 0);
        height_ = std::max(board.height, 0);
        stride_ = width_ + 2 * reach;
        const std::size_t cells = std::size_t(stride_) * std::size_t(height_ + 2 * reach);
        // Kept between searches: only a larger board allocates.
        type_.assign(cells, borderType);
        locked_.assign(cells, 1);
        passes_.assign(cells, 0);
        neverLines_.assign(cells, 0);
        readChains();
        for (int col = 0; col < width_; ++col)
            for (int row = 0; row < height_; ++row) {
                const CellRead cell = board.cell(row, col);
                const std::size_t at = index(row, col);
                type_[at] = BoardRead::typeOf(cell);
                locked_[at] = BoardRead::lockedOf(cell);
                passes_[at] = cell.passes;
                neverLines_[at] = cell.kind && cell.kind->neverLines;
            }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t index(int row, int col) const {
        return std::size_t(row + reach) * std::size_t(stride_) + std::size_t(col + reach);
    }
    int type(int row, int col) const { return type_[index(row, col)]; }
    bool passes(int row, int col) const { return passes_[index(row, col)]; }
    bool locked(int row, int col) const { return locked_[index(row, col)]; }
    bool neverLines(int row, int col) const { return neverLines_[index(row, col)]; }
    /// The piece cannot move one cell that way: a chain lies on that edge, or the cell it would go to is off the
    /// board or locked.
    bool blocked(int row, int col, OrientationType dir) const {
        const Offset by = step(dir);
        return dir == OrientationType::NONE || (chains_[index(row, col)] & sideBit(dir)) ||
               locked(row + by.row, col + by.col);
    }

private:
    static char sideBit(OrientationType dir) { return char(1 << int(dir)); }

    /// Each cell's chained edges, drawn by the cell's own cover or by its neighbour's.
    void readChains() {
        chains_.assign(type_.size(), 0);
        const TopSpawner* spawner = TopSpawner::spawn.get();
        if (!spawner) return;
        const Grid<TopObj*>& grid = spawner->TopObjArray;
        static constexpr std::pair<Side, OrientationType> sides[] = {{Side::Up, OrientationType::Up},
                                                                     {Side::Down, OrientationType::Down},
                                                                     {Side::Left, OrientationType::Left},
                                                                     {Side::Right, OrientationType::Right}};
        static constexpr OrientationType facing[] = {OrientationType::NONE, OrientationType::Down, OrientationType::Up,
                                                     OrientationType::Right, OrientationType::Left};
        for (int r = 0; r < std::min(grid.height(), height_); ++r)
            for (int c = 0; c < std::min(grid.width(), width_); ++c) {
                const TopObj* cover = grid.at(r, c);
                if (!cover || !cover->isChain()) continue;
                for (const auto& [side, dir] : sides) {
                    if (!cover->hasChain(side)) continue;
                    const Offset by = step(dir);
                    chains_[index(r, c)] |= sideBit(dir);
                    chains_[index(r + by.row, c + by.col)] |= sideBit(facing[int(dir)]);
                }
            }
    }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<int> type_;
    std::vector<char> locked_;
    std::vector<char> passes_;
    std::vector<char> neverLines_;
    std::vector<char> chains_;
};

Snapshot& readBoard(const RemoveControlle& rc) {
    static Snapshot snapshot;
    snapshot.read(rc);
    return snapshot;
}

BoardPosition at(int row, int col) {
    return {float(row), float(col)};
}

// The three-in-a-line moves: a pair of one colour, and a piece that can step next to it to make three.
struct Candidate {
    Offset at;
    OrientationType dir;
};
struct PairShape {
    Offset second;
    int count;
    std::array<Candidate, 6> candidates;
};

using O = OrientationType;
constexpr std::array<PairShape, 4> pairShapes{{
    {{0, 1},
     6,
     {{{{1, -1}, O::Down},
       {{0, -2}, O::Right},
       {{-1, -1}, O::Up},
       {{1, 2}, O::Down},
       {{0, 3}, O::Left},
       {{-1, 2}, O::Up}}}},
    {{1, 0},
     6,
     {{{{-1, -1}, O::Right},
       {{-2, 0}, O::Up},
       {{-1, 1}, O::Left},
       {{2, -1}, O::Right},
       {{2, 1}, O::Left},
       {{3, 0}, O::Down}}}},
    {{2, 0}, 2, {{{{1, -1}, O::Right}, {{1, 1}, O::Left}}}},
    {{0, 2}, 2, {{{{1, 1}, O::Down}, {{-1, 1}, O::Up}}}},
}};

/// One three-in-a-line move found by the walk: the pair and the piece that completes it.
struct LineMove {
    Offset first;
    Offset second;
    Offset mover;
    OrientationType dir;
};

/// Walks every anchor and pair shape in board order and offers each move that the snapshot allows to `take`; the
/// walk stops when `take` says so.
template <typename Take>
void walkLineMoves(const Snapshot& board, bool skipFrozen, Take take) {
    for (int col = 0; col < board.width(); ++col)
        for (int row = 0; row < board.height(); ++row) {
            if (!board.passes(row, col)) continue;
            const int t = board.type(row, col);
            if (skipFrozen && t == frozenType) continue;
            for (const PairShape& shape : pairShapes) {
                if (board.type(row + shape.second.row, col + shape.second.col) != t) continue;
                for (int i = 0; i < shape.count; ++i) {
                    const Candidate& candidate = shape.candidates[std::size_t(i)];
                    const int r = row + candidate.at.row;
                    const int c = col + candidate.at.col;
                    if (board.type(r, c) != t || board.locked(r, c) || board.blocked(r, c, candidate.dir)) continue;
                    if (take(LineMove{
                            {row, col}, {row + shape.second.row, col + shape.second.col}, {r, c}, candidate.dir}))
                        return;
                }
            }
        }
}

/// Pieces that never make a line among themselves make no move when they are all the line has.
bool onlyNeverLines(const Snapshot& board, std::initializer_list<Offset> cells) {
    return std::all_of(cells.begin(), cells.end(), [&](Offset cell) { return board.neverLines(cell.row, cell.col); });
}

MoveMap lineMap(const LineMove& move) {
    return {{at(move.first.row, move.first.col), O::NONE},
            {at(move.second.row, move.second.col), O::NONE},
            {at(move.mover.row, move.mover.col), move.dir}};
}

// The moves that make a special: the piece that moves and the cells that must share its colour.
struct Pattern {
    OrientationType dir;
    int count;
    std::array<Offset, 4> cells;
};

constexpr std::array<Pattern, 4> fivePatterns{{
    {O::Left, 4, {{{-2, -1}, {-1, -1}, {1, -1}, {2, -1}}}},
    {O::Right, 4, {{{-2, 1}, {-1, 1}, {1, 1}, {2, 1}}}},
    {O::Down, 4, {{{-1, -2}, {-1, -1}, {-1, 1}, {-1, 2}}}},
    {O::Up, 4, {{{1, -2}, {1, -1}, {1, 1}, {1, 2}}}},
}};
constexpr std::array<Pattern, 4> tPatterns{{
    {O::Up, 4, {{{1, -1}, {1, 1}, {2, 0}, {3, 0}}}},
    {O::Down, 4, {{{-1, -1}, {-1, 1}, {-2, 0}, {-3, 0}}}},
    {O::Right, 4, {{{1, 1}, {-1, 1}, {0, 2}, {0, 3}}}},
    {O::Left, 4, {{{-1, -1}, {1, -1}, {0, -2}, {0, -3}}}},
}};
constexpr std::array<Pattern, 8> lPatterns{{
    {O::Left, 4, {{{1, -1}, {2, -1}, {0, -2}, {0, -3}}}},
    {O::Up, 4, {{{2, 0}, {3, 0}, {1, -1}, {1, -2}}}},
    {O::Right, 4, {{{1, 1}, {2, 1}, {0, 2}, {0, 3}}}},
    {O::Up, 4, {{{2, 0}, {3, 0}, {1, 1}, {1, 2}}}},
    {O::Down, 4, {{{-2, 0}, {-3, 0}, {-1, 1}, {-1, 2}}}},
    {O::Right, 4, {{{0, 2}, {0, 3}, {-1, 1}, {-2, 1}}}},
    {O::Down, 4, {{{-1, -1}, {-1, -2}, {-2, 0}, {-3, 0}}}},
    {O::Left, 4, {{{0, -2}, {0, -3}, {-1, -1}, {-2, -1}}}},
}};
constexpr std::array<Pattern, 4> columnFourPatterns{{
    {O::Right, 3, {{{1, 1}, {-1, 1}, {-2, 1}}}},
    {O::Left, 3, {{{-1, -1}, {1, -1}, {2, -1}}}},
    {O::Right, 3, {{{-1, 1}, {1, 1}, {2, 1}}}},
    {O::Left, 3, {{{1, -1}, {-1, -1}, {-2, -1}}}},
}};
constexpr std::array<Pattern, 4> rowFourPatterns{{
    {O::Up, 3, {{{1, -1}, {1, 1}, {1, 2}}}},
    {O::Down, 3, {{{-1, -2}, {-1, -1}, {-1, 1}}}},
    {O::Down, 3, {{{-1, -1}, {-1, 1}, {-1, 2}}}},
    {O::Up, 3, {{{1, -2}, {1, -1}, {1, 1}}}},
}};

struct PatternSet {
    const Pattern* patterns;
    std::size_t count;
    bool moverFirst;  // the line of five lists the moving piece first
};

/// The special-making searches in the order the hint prefers them.
enum class SpecialShape { five = 0, t = 1, l = 2, columnFour = 3, rowFour = 4 };
constexpr std::array<SpecialShape, 5> specialShapes{SpecialShape::five, SpecialShape::t, SpecialShape::l,
                                                    SpecialShape::columnFour, SpecialShape::rowFour};

PatternSet patternsOf(int shape) {
    switch (SpecialShape(shape)) {
        case SpecialShape::five: return {fivePatterns.data(), fivePatterns.size(), true};
        case SpecialShape::t: return {tPatterns.data(), tPatterns.size(), false};
        case SpecialShape::l: return {lPatterns.data(), lPatterns.size(), false};
        case SpecialShape::columnFour: return {columnFourPatterns.data(), columnFourPatterns.size(), false};
        case SpecialShape::rowFour: return {rowFourPatterns.data(), rowFourPatterns.size(), false};
    }
    throw engine::Error("there is no special shape " + std::to_string(shape));
}

bool matches(const Snapshot& board, int row, int col, const Pattern& pattern) {
    const int t = board.type(row, col);
    bool neverLines = board.neverLines(row, col);
    for (int i = 0; i < pattern.count; ++i) {
        const Offset cell = pattern.cells[std::size_t(i)];
        if (board.type(row + cell.row, col + cell.col) != t) return false;
        neverLines = neverLines && board.neverLines(row + cell.row, col + cell.col);
    }
    return !neverLines && !board.blocked(row, col, pattern.dir);
}

MoveMap patternMap(int row, int col, const Pattern& pattern, bool moverFirst) {
    MoveMap map;
    map.reserve(std::size_t(pattern.count) + 1);
    if (moverFirst) map.emplace_back(at(row, col), pattern.dir);
    for (int i = 0; i < pattern.count; ++i) {
        const Offset cell = pattern.cells[std::size_t(i)];
        map.emplace_back(at(row + cell.row, col + cell.col), O::NONE);
    }
    if (!moverFirst) map.emplace_back(at(row, col), pattern.dir);
    return map;
}

bool hasPieceGrid() {
    const CandySpawner* spawner = CandySpawner::spawn.get();
    return spawner && !spawner->CandyObjArray.empty();
}

}  // namespace

// The cell tests.

BoardPosition RemoveControlle::GetOrientationTypePos(int x, int y, OrientationType dir) {
    if (dir == OrientationType::NONE) return {0, 0};
    const Offset by = step(dir);
    return at(x + by.row, y + by.col);
}

bool RemoveControlle::isLockMove(int x, int y) const {
    return BoardRead::lockedOf(BoardRead(*this).cell(x, y, false));
}

bool RemoveControlle::CheckOrientationMove(int x, int y, OrientationType dir) const {
    if (dir == OrientationType::NONE) return true;
    const Offset by = step(dir);
    return covers::chainStopsStep(x, y, by.row, by.col) != 0 || isLockMove(x + by.row, y + by.col);
}

int RemoveControlle::GetCandyType(int x, int y) {
    return BoardRead::typeOf(BoardRead(*this).cell(x, y));
}

bool RemoveControlle::CheckRoundisBarrier(BoardPosition pos) const {
    const CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return false;
    for (const O dir : {O::Up, O::Down, O::Left, O::Right}) {
        const Offset by = step(dir);
        const CandyObj* piece = spawner->at(int(pos.x) + by.row, int(pos.y) + by.col);
        if (!piece) continue;
        if (const PieceKind* kind = kinds().find(piece->candy.Key); kind && kind->hintRemove) return true;
    }
    return false;
}

bool RemoveControlle::isTargetCandy(BoardPosition pos) const {
    const CandySpawner* spawner = CandySpawner::spawn.get();
    const session::PassLevel* level = session::PassLevel::action.get();
    if (!spawner || !level) return false;
    const CandyObj* piece = spawner->at(int(pos.x), int(pos.y));
    return piece && piece->candy.CandyType <= lastColour && level->isTargetCandy(piece->candy.CandyType);
}

int RemoveControlle::CheckSkill(BoardPosition pos) const {
    const int row = int(pos.x);
    const int col = int(pos.y);
    if (!CheckCandyNull(row, col, false)) return 0;
    const CandySpawner* spawner = CandySpawner::spawn.get();
    const CandyObj* piece = spawner ? spawner->at(row, col) : nullptr;
    return piece ? int(piece->candy.skillType) : 0;
}

int RemoveControlle::getWeightForData(const MoveMap& map) const {
    int weight = 0;
    for (const auto& [cell, dir] : map) weight += CheckSkill(cell);
    return weight;
}

// The searches.

std::optional<MoveMap> RemoveControlle::CheckStalemate(bool isLock, bool isTask, bool bBarrier) {
    if (session::PassLevel::isWinFlag) return MoveMap{{at(0, 0), O::NONE}};
    const Snapshot& board = readBoard(*this);
    std::optional<MoveMap> found;
    walkLineMoves(board, true, [&](const LineMove& move) {
        // The locked search wants a pair with a piece under a cover that pins it.
        if (isLock && !covers::pins(move.first.row, move.first.col) && !covers::pins(move.second.row, move.second.col))
            return false;
        if (onlyNeverLines(board, {move.first, move.second, move.mover})) return false;
        if (isTask && !isTargetCandy(at(move.mover.row, move.mover.col))) return false;
        if (bBarrier) {
            const BoardPosition into = GetOrientationTypePos(move.mover.row, move.mover.col, move.dir);
            if (!CheckRoundisBarrier(into) && !CheckRoundisBarrier(at(move.first.row, move.first.col)) &&
                !CheckRoundisBarrier(at(move.second.row, move.second.col)))
                return false;
        }
        found = lineMap(move);
        return true;
    });
    return found;
}

bool RemoveControlle::CheckThreeRemove() {
    const Snapshot& board = readBoard(*this);
    for (int col = 0; col < board.width(); ++col)
        for (int row = 0; row < board.height(); ++row) {
            const int t = board.type(row, col);
            if (t == frozenType) continue;
            const bool right = board.type(row, col + 1) == t;
            const bool up = board.type(row + 1, col) == t;
            // Only the block's corner with the upper right cell missing counts.
            if ((right && board.type(row, col + 2) == t) || (up && board.type(row + 2, col) == t) || (up && right))
                return true;
        }
    return false;
}

std::optional<MoveMap> RemoveControlle::CheckRoundSkill(int x, int y) {
    if (CheckSkill(at(x, y)) == 0) return std::nullopt;
    // Each neighbour with the way it moves onto the centre.
    constexpr std::array<std::pair<Offset, O>, 4> neighbours{
        {{{1, 0}, O::Down}, {{-1, 0}, O::Up}, {{0, -1}, O::Right}, {{0, 1}, O::Left}}};
    int bestWeight = 0;
    std::optional<std::pair<BoardPosition, O>> best;
    for (const auto& [by, dir] : neighbours) {
        const int row = x + by.row;
        const int col = y + by.col;
        if (!CheckCandyNull(row, col, false) || isLockMove(row, col) || CheckOrientationMove(row, col, dir)) continue;
        const int weight = CheckSkill(at(row, col));
        if (weight > bestWeight) {
            bestWeight = weight;
            best.emplace(at(row, col), dir);
        }
    }
    if (!best) return std::nullopt;
    return MoveMap{{at(x, y), O::NONE}, *best};
}

std::optional<MoveMap> RemoveControlle::CheckStalemateTipSkillToSkill_Precedence() {
    if (!hasPieceGrid()) return std::nullopt;
    const BoardRead board(*this);
    std::optional<MoveMap> best;
    int bestWeight = 0;
    for (int col = 0; col < board.width; ++col)
        for (int row = 0; row < board.height; ++row) {
            if (!CheckCandyNull(row, col, false) || isLockMove(row, col)) continue;
            std::optional<MoveMap> map = CheckRoundSkill(row, col);
            if (!map) continue;
            if (const int weight = getWeightForData(*map); weight > bestWeight) {
                bestWeight = weight;
                best = std::move(map);
            }
        }
    if (bestWeight < 1) return std::nullopt;
    return best;
}

std::optional<MoveMap> RemoveControlle::CheckSkillForCai() {
    const CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return std::nullopt;
    const BoardRead board(*this);
    for (int col = 0; col < board.width; ++col)
        for (int row = 0; row < board.height; ++row) {
            if (!CheckCandyNull(row, col, false) || isLockMove(row, col)) continue;
            const CandyObj* ball = spawner->at(row, col);
            if (!ball || ball->candy.skillType != SkillType::C_SKILL) continue;
            for (const O dir : {O::Right, O::Down, O::Left, O::Up}) {
                const Offset by = step(dir);
                if (CheckCandyNull(row + by.row, col + by.col, true) && !CheckOrientationMove(row, col, dir))
                    return MoveMap{{at(row, col), dir}, {at(row + by.row, col + by.col), O::NONE}};
            }
        }
    return std::nullopt;
}

std::optional<MoveMap> RemoveControlle::CheckStalemateTipReleaseSkill_Precedence() {
    const Snapshot& board = readBoard(*this);
    std::optional<MoveMap> best;
    int bestWeight = 0;
    walkLineMoves(board, false, [&](const LineMove& move) {
        if (onlyNeverLines(board, {move.first, move.second, move.mover})) return false;
        const int weight = CheckSkill(at(move.first.row, move.first.col)) +
                           CheckSkill(at(move.second.row, move.second.col)) +
                           CheckSkill(at(move.mover.row, move.mover.col));
        if (weight > bestWeight) {
            bestWeight = weight;
            best = lineMap(move);
        }
        return false;
    });
    return best;
}

std::optional<MoveMap> RemoveControlle::createSearch(int shape) {
    const PatternSet set = patternsOf(shape);
    const Snapshot& board = readBoard(*this);
    for (int col = 0; col < board.width(); ++col)
        for (int row = 0; row < board.height(); ++row) {
            if (!board.passes(row, col) || board.locked(row, col)) continue;
            for (std::size_t i = 0; i < set.count; ++i)
                if (matches(board, row, col, set.patterns[i]))
                    return patternMap(row, col, set.patterns[i], set.moverFirst);
        }
    return std::nullopt;
}

std::optional<MoveMap> RemoveControlle::CheckStalemateTipCreateSkill_Precedence() {
    for (const SpecialShape shape : specialShapes)
        if (std::optional<MoveMap> found = createSearch(int(shape))) return found;
    return std::nullopt;
}

void RemoveControlle::CheckStalemateGoIEnumerator(bool bshuffle) {
    session::PassLevel* level = session::PassLevel::action.get();
    if (session::PassLevel::isWinFlag || (level && level->isRestChange) || !hasPieceGrid()) return;
    // No hint while a booster is being aimed: its marks are on the board.
    if (const session::SkillLevel* boosters = session::SkillLevel::action.get(); boosters && boosters->bskill_spoon)
        return;
    if (!foundation::DataManager::bRemindSwitch) return;  // a tutorial shows
    // Nothing is judged while a flea jumps or a cover is going.
    if (covers::anyJumpingOrGoing()) return;

    const bool moveLeft =
        CheckStalemateTipSkillToSkill_Precedence() || CheckSkillForCai() || CheckStalemate(false, false, false);
    if (!moveLeft) {
        if (level) level->StartCheckStalemate(true);
        return;
    }
    if (bshuffle) return;

    std::optional<MoveMap> hint = CheckStalemateTipReleaseSkill_Precedence();
    if (!hint) hint = CheckStalemateTipCreateSkill_Precedence();
    if (!hint) hint = CheckStalemate(true, false, false);
    if (!hint) hint = CheckStalemate(false, false, true);
    if (!hint) hint = CheckStalemate(false, true, false);
    if (!hint) hint = CheckStalemate(false, false, false);
    EffectSpawner* effects = EffectSpawner::spawn.get();
    const CandySpawner* spawner = CandySpawner::spawn.get();
    if (!hint || !effects || !spawner) return;
    for (const auto& [cell, dir] : *hint)
        if (CandyObj* piece = spawner->at(int(cell.x), int(cell.y))) effects->CandyTip(*piece, dir);
}

}  // namespace board
