/*
 * Finds cells that can never be refilled by growing a set of fed cells until a pass adds nothing.
 * Each pass marks what falls, slides and doors reach, from the top row down, then lets tracks and
 * belts carry pieces further. Passes repeat because a door or a belt may feed a cell whose
 * neighbours were looked at earlier. Whatever needs feeding and is still unmarked becomes a fault.
 * Rows count from the bottom here, so r + 1 is the row above r.
 */
#include "feed_check.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/logic/transfer_cells.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace levels {
namespace {

using board::LevelManager;
using foundation::DataManager;

constexpr const char* ironChain = "SZB";
constexpr const char* doorEntrance = "I";
constexpr const char* doorExit = "O";
// The machines and launchers stand where they are laid for the whole level: their cells are never empty and
// nothing falls past them.
constexpr std::array<int, 4> lastingKinds = {200, 202, 204, 208};
// The order is part of the meaning: each value is the index of that side's digit in a chain's four
// flags, so "0100" is iron on the lower side only.
enum Side { up, down, left, right };

using Grid = std::vector<std::vector<char>>;

// Marks in fed_ are only added, never removed, and that is what lets the search end. The level is
// referred to, not copied, so it must stay loaded and unchanged until unfed returns.
class Feeding {
public:
    explicit Feeding(const LevelManager& level)
        : level_(level),
          height_(level.GribVisibleSize.height),
          width_(level.GribVisibleSize.width),
          fed_(std::size_t(height_), std::vector<char>(std::size_t(width_), 0)) {}

    Faults unfed() {
        // A pass that answers true has marked at least one new cell, so a 9 x 9 board needs at
        // most 82 passes, the last of them adding nothing.
        for (bool grew = true; grew;) grew = spread();
        Faults faults;
        for (int r = height_ - 1; r >= 0; --r)
            for (int c = 0; c < width_; ++c)
                if (needsFeeding(r, c) && !fed(r, c))
                    faults.push_back({cellName("sub", r, c, height_),
                                      "is never fed: no fall from the top, slide, door, track or belt reaches it"});
        return faults;
    }

private:
    bool onBoard(int r, int c) const { return r >= 0 && c >= 0 && r < height_ && c < width_; }
    // Has no bounds check: (r, c) must be on the board, which exists, passes and ironSide test
    // before they read.
    const std::string& layer(const board::LayerGrid& grid, int r, int c) const {
        return grid[std::size_t(r)][std::size_t(c)];
    }
    const foundation::TableRow& cellRow(int r, int c) const {
        return DataManager::Instance().dDataGameSub.at(board::GetSubKeyByID(layer(level_.sub, r, c)));
    }
    bool exists(int r, int c) const { return onBoard(r, c) && !cellRow(r, c).flag("isnull"); }
    bool passes(int r, int c) const { return onBoard(r, c) && cellRow(r, c).flag("ismovedown"); }
    bool lasting(int r, int c) const {
        const foundation::TableRow* row =
            DataManager::Instance().dDataGameObj.find(board::GetObjKeyByID(layer(level_.obj, r, c)));
        // A piece without a special type has no number to compare and counts as one that can
        // leave.
        if (!row || row->text("specialtype").empty()) return false;
        const int kind = row->integer("specialtype");
        for (const int lastingKind : lastingKinds)
            if (kind == lastingKind) return true;
        return false;
    }
    // The order matters: exists rules out places off the board before lasting reads the layer.
    bool needsFeeding(int r, int c) const { return exists(r, c) && !lasting(r, c); }
    bool fed(int r, int c) const { return onBoard(r, c) && fed_[std::size_t(r)][std::size_t(c)]; }
    std::string cover(int r, int c) const { return board::GetTopKeyByID(layer(level_.top, r, c)); }

    bool ironSide(int r, int c, Side side) const {
        if (!onBoard(r, c) || cover(r, c) != ironChain) return false;
        const std::string flags = board::GetTopTransferByID(layer(level_.top, r, c));
        return flags.size() == 4 && flags[std::size_t(side)] == '1';
    }
    /// An iron chain, which never breaks, on the edge between two neighbouring cells.
    bool ironBetween(int r, int c, int r2, int c2) const {
        // The chain may lie on either cell, so the edge is asked from both sides. For rows 3 and 4
        // of one column, row 4 is the upper: its down flag or row 3's up flag closes the edge.
        if (c == c2) {
            const int upper = std::max(r, r2), lower = std::min(r, r2);
            return ironSide(upper, c, down) || ironSide(lower, c, up);
        }
        const int leftCol = std::min(c, c2), rightCol = std::max(c, c2);
        return ironSide(r, rightCol, left) || ironSide(r, leftCol, right);
    }

    /// Whether a piece can come down out of (r, c) into the cell below: a cell passes on what it is fed, a gap
    /// what comes through it from above.
    bool supplies(int r, int c) const {
        if (!passes(r, c) || lasting(r, c)) return false;
        if (exists(r, c)) return fed(r, c);
        // Climbs through stacked gaps until it meets a cell, whose mark decides, the top row,
        // which supplies by itself, or something that blocks. With gaps in rows 5 and 6, row 4
        // asks row 5, that asks row 6, and that asks for the mark of row 7.
        return r == height_ - 1 || (supplies(r + 1, c) && !ironBetween(r + 1, c, r, c));
    }
    bool fedFromAbove(int r, int c) const {
        if (r == height_ - 1) return cover(r, c) != doorExit;  // new pieces are made at the top, except on exits
        return supplies(r + 1, c) && !ironBetween(r + 1, c, r, c);
    }
    bool fedBySlide(int r, int c) const {
        if (r == height_ - 1) return false;
        for (const int from : {c - 1, c + 1}) {
            // Only a fed cell gives a slide; a gap does not, even when pieces fall through it.
            if (!exists(r + 1, from) || !passes(r + 1, from) || !fed(r + 1, from) || lasting(r + 1, from)) continue;
            const bool downThenAcross = ironBetween(r + 1, from, r, from) || ironBetween(r, from, r, c);
            const bool acrossThenDown = ironBetween(r + 1, from, r + 1, c) || ironBetween(r + 1, c, r, c);
            // A diagonal step can go round the corner two ways, so iron stops it only when both
            // are closed. Iron just below the source cell still leaves the way across and then
            // down.
            if (!(downThenAcross && acrossThenDown)) return true;
        }
        return false;
    }
    bool fedByDoor(int r, int c) const {
        if (cover(r, c) != doorExit) return false;
        const std::string index = board::GetTopIndexByID(layer(level_.top, r, c));
        // Doors pair by index, and the entrance must itself be fed. An entrance lower down may be
        // marked only later, in which case the exit is found on the next pass.
        for (int r2 = 0; r2 < height_; ++r2)
            for (int c2 = 0; c2 < width_; ++c2)
                if (cover(r2, c2) == doorEntrance && board::GetTopIndexByID(layer(level_.top, r2, c2)) == index &&
                    fed(r2, c2))
                    return true;
        return false;
    }
    bool feedable(int r, int c) const {
        if (!needsFeeding(r, c)) return false;
        // A cell without "ismovedown" gets nothing from falls, slides or doors; only a track or a
        // belt can mark it.
        if (passes(r, c) && (fedFromAbove(r, c) || fedBySlide(r, c) || fedByDoor(r, c))) return true;
        return false;
    }

    /// The cells of a track or a belt from its first cell, as far as the cells of its kind lead.
    std::vector<glm::ivec2> pathFrom(glm::ivec2 start) const {
        std::vector<glm::ivec2> path{start};
        const board::TransferKind kind = board::transferCell(level_, start.x, start.y).kind;
        std::set<std::pair<int, int>> seen{{start.x, start.y}};
        for (;;) {
            const board::TransferCell cell = board::transferCell(level_, path.back().x, path.back().y);
            const auto step = board::transferStep(cell.key);
            // A belt stops at its end cell, but not before a first step, so a start that also
            // counts as an end is still followed.
            if (!step || (kind == board::TransferKind::conveyor && cell.ends() && path.size() > 1)) break;
            const glm::ivec2 next = path.back() + *step;
            if (!onBoard(next.x, next.y) || board::transferCell(level_, next.x, next.y).kind != kind) break;
            // A path that closes on itself stops at the first cell seen twice; otherwise the loop
            // would not end.
            if (!seen.insert({next.x, next.y}).second) break;
            path.push_back(next);
        }
        return path;
    }
    /// A track feeds each of its cells from its source; a belt carries pieces round all of its cells, so one fed
    /// cell feeds them all.
    bool spreadAlongTransfers() {
        bool grew = false;
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c) {
                const board::TransferCell cell = board::transferCell(level_, r, c);
                if (!cell.starts()) continue;
                const std::vector<glm::ivec2> path = pathFrom({r, c});
                bool feeds = cell.kind == board::TransferKind::track;
                for (const glm::ivec2 at : path) feeds = feeds || fed(at.x, at.y);
                if (!feeds) continue;
                for (const glm::ivec2 at : path)
                    if (needsFeeding(at.x, at.y) && !fed(at.x, at.y)) {
                        fed_[std::size_t(at.x)][std::size_t(at.y)] = 1;
                        grew = true;
                    }
            }
        return grew;
    }
    bool spread() {
        bool grew = false;
        // From the top down, so that one pass carries a fall down a whole column.
        for (int r = height_ - 1; r >= 0; --r)
            for (int c = 0; c < width_; ++c)
                if (!fed(r, c) && feedable(r, c)) {
                    fed_[std::size_t(r)][std::size_t(c)] = 1;
                    grew = true;
                }
        // The call stands first so that || cannot skip it when the falls have already marked
        // something.
        return spreadAlongTransfers() || grew;
    }

    // The order of these members matters: fed_ is sized from height_ and width_, which must be
    // initialised before it.
    const LevelManager& level_;
    int height_, width_;
    Grid fed_;
};

}  // namespace

Faults feedFaults(const LevelManager& level) {
    return Feeding(level).unfed();
}

}  // namespace levels
