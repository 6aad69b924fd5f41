// Laying each obstacle of the campaign: single cells by a drawn layout, objects of several cells, exits, belts
// and launchers by rules that mirror left to right.
#include "make_goals.h"

#include "editor/palettes.h"
#include "make_bottom_row.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {
namespace {

constexpr int gentleCount = 5;  // about how many of a new obstacle its first level holds

// Turns a layout's mark into a strength of at most `most`. Above difficulty 0.65 a mark counts one
// higher before the cap: with `most` 3 and difficulty 0.7, a mark of 2 gives 3 and a mark of 3
// stays 3. A gentle level flattens every mark to 1. Callers use the result minus one as an index,
// so marks have to start at 1.
int strengthOf(const GoalPlan& plan, int mark, int most) {
    if (plan.gentle) return 1;
    return std::min(most, mark + (plan.difficulty > 0.65 ? 1 : 0));
}

/// Whether marks run across the board or down most of it: pieces and covers laid so would wall the board into
/// strips where few lines can be made.
bool walls(const DraftBoard& board, const std::vector<std::pair<Spot, int>>& spots) {
    // Columns and rows are judged differently: a column walls the board at five marks on end, with
    // an unmarked cell starting the count afresh, while a row does so only when every cell it has
    // is marked.
    constexpr int longestRun = 4;
    std::vector<std::vector<bool>> marked(std::size_t(board.height()), std::vector<bool>(std::size_t(board.width())));
    for (const auto& [spot, mark] : spots) marked[std::size_t(spot.row)][std::size_t(spot.col)] = true;
    for (int c = 0; c < board.width(); ++c)
        for (int r = 0, run = 0; r < board.height(); ++r)
            if ((run = marked[std::size_t(r)][std::size_t(c)] ? run + 1 : 0) > longestRun) return true;
    for (int r = 0; r < board.height(); ++r) {
        // Counting the row's own cells instead of using the board's width lets a row that the
        // shape narrows to 5 cells be full at 5 marks. A row without cells is left out below,
        // since 0 marks would equal 0 cells.
        int cells = 0, marks = 0;
        for (int c = 0; c < board.width(); ++c) {
            cells += board.cell(r, c);
            marks += marked[std::size_t(r)][std::size_t(c)];
        }
        if (cells > 0 && marks == cells) return true;
    }
    return false;
}

/// The layout whose marks, on this board's free cells, come nearest `wanted`, among the nearest few. Pieces and
/// covers (`open`) take no layout that walls the board.
std::vector<std::pair<Spot, int>> chooseLayout(const GoalPlan& plan, Dice& dice, int wanted, bool open = true) {
    // Each layout is paired with its distance from `wanted`, measured by the marks that this board
    // leaves it. With 10 wanted and layouts of 4, 9, 12 and 20 marks, the distances are 6, 1, 2
    // and 10, so the draw is among 9, 12 and 4.
    std::vector<std::pair<int, std::vector<std::pair<Spot, int>>>> options;
    for (const Drawing& layout : plan.layouts) {
        auto spots = plan.board.marked(layout);
        if (spots.empty() || (open && walls(plan.board, spots))) continue;
        options.push_back({std::abs(int(spots.size()) - wanted), std::move(spots)});
    }
    // An empty result is how callers learn that no layout fits: they then lay nothing and report a
    // count of 0.
    if (options.empty()) return {};
    // Only the distance is compared, and the stable sort keeps equally near layouts in their given
    // order, so the same dice give the same layout everywhere.
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int near = std::min<int>(3, int(options.size()));
    return options[std::size_t(dice.below(near))].second;
}

int wantedCount(const GoalPlan& plan, double few, double many) {
    return plan.gentle ? gentleCount : int(std::lround(few + (many - few) * plan.difficulty));
}

/// A cover's cell string, with the index that the level editor gives the cover, so that a level saved again from
/// the editor reads back the same.
std::string coverText(const std::string& key, const std::string& sides) {
    // A key that the editor does not list comes back negative and is written with index 0.
    const int index = editor::coverIndex(key, 0);
    return key + "#" + std::to_string(index < 0 ? 0 : editor::writtenCoverIndex(key, index)) + "#" + sides + "#";
}

// `part` numbers the cells of a piece that covers several; a single-cell piece keeps 0, so "CHO"
// becomes "CHO#@#0#@#".
std::string pieceText(const std::string& key, int part = 0) {
    return key + "#@#" + std::to_string(part) + "#@#";
}

/// The colour letter that a fixed piece lines up as, or 0 for none.
char colourOf(const std::string& obj) {
    // Only the text before the first '#' counts: "A_B#@#0#@#" gives 'A', while "CHO#@#0#@#" and an
    // empty cell give 0.
    const std::string key = obj.substr(0, obj.find('#'));
    if (key.size() == 3 && (key[2] == 'B' || key[2] == 'S') && key[1] == '_') return key[0];
    return 0;
}

/// Whether a fixed piece of colour `colour` at `spot` would stand in a line of three fixed pieces of its colour.
bool wouldLine(const DraftBoard& board, Spot spot, char colour) {
    // The bounds come first so that the board is never asked for a cell outside it; the edge
    // simply ends a run.
    const auto same = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < board.height() && c < board.width() && colourOf(board.obj({r, c})) == colour;
    };
    // Counts outwards both ways from the spot, so a cell that closes a gap is caught too: with the
    // colour already at columns 2 and 4, column 3 gives 1 + 1 + 1 = 3.
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        int run = 1;
        for (int s = 1; same(spot.row + s * dr, spot.col + s * dc); ++s) ++run;
        for (int s = 1; same(spot.row - s * dr, spot.col - s * dc); ++s) ++run;
        if (run >= 3) return true;
    }
    return false;
}

/// The top-left cells of blocks `rows` x `cols` that fit on free cells, in mirrored pairs (or one on the middle),
/// nearest the board's middle row first; at most `most` blocks.
std::vector<Spot> blockSpots(const DraftBoard& board, int rows, int cols, int most) {
    const auto fits = [&](Spot s) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!board.free(s.row + r, s.col + c)) return false;
        return true;
    };
    std::vector<int> order;
    for (int r = 0; r + rows <= board.height(); ++r) order.push_back(r);
    // The middle is that of the block's top row, kept as a fraction: on 9 rows a block 2 high has
    // its middle at 3.5, so rows 3 and 4 tie and the stable sort tries 3 first, then 4, 2 and 5.
    const double middle = (board.height() - rows) / 2.0;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return std::abs(a - middle) < std::abs(b - middle); });
    std::vector<Spot> chosen;
    // The board stays unchanged while spots are gathered, so `fits` cannot see blocks chosen
    // earlier; this overlap test keeps them apart.
    const auto clashes = [&](Spot s) {
        for (const Spot& o : chosen)
            if (s.row < o.row + rows && o.row < s.row + rows && s.col < o.col + cols && o.col < s.col + cols)
                return true;
        return false;
    };
    for (int r : order) {
        for (int c = 0; 2 * c + cols <= board.width(); ++c) {
            if (int(chosen.size()) >= most) return chosen;
            // `right` is the left column of the mirrored block, hence the subtraction of `cols`:
            // on 9 columns a block 2 wide at column 2 is mirrored at column 5.
            const Spot left{r, c}, right{r, board.width() - cols - c};
            if (!fits(left) || !fits(right) || clashes(left) || clashes(right)) continue;
            // Both spots coincide when the block sits exactly on the middle, and it is then taken
            // once. Otherwise the two halves must not overlap and there must be room for both
            // under `most`. With `most` 1 only a block on the middle can be chosen, which needs
            // the width less `cols` to be even.
            if (left == right) {
                chosen.push_back(left);
            } else if (left.col + cols <= right.col && int(chosen.size()) + 2 <= most) {
                chosen.push_back(left);
                chosen.push_back(right);
            }
        }
    }
    return chosen;
}

/// Single cells on the middle row outwards, mirrored, never side by side: for pieces that never leave.
std::vector<Spot> mirroredSingles(const DraftBoard& board, int pairs) {
    std::vector<Spot> spots;
    const int middle = board.height() / 2;
    for (int step = 0; step < board.height() && int(spots.size()) < 2 * pairs; ++step) {
        // Alternates above and below the middle: steps 0, 1, 2, 3, 4 give offsets 0, -1, 1, -2, 2.
        // `step + 1` is even on odd steps, so the division is exact.
        const int r = middle + (step % 2 ? -(step + 1) / 2 : step / 2);
        if (r < 0 || r >= board.height()) continue;
        // Stays strictly left of the middle column, so a cell never mirrors onto itself. Steps of
        // three leave two columns between neighbouring picks on the same side.
        for (int c = 2; 2 * c < board.width() - 1 && int(spots.size()) < 2 * pairs; c += 3) {
            const Spot left{r, c}, right = board.mirror(left);
            if (board.free(left) && board.free(right) && board.free(r, c - 1) && board.free(r, c + 1)) {
                spots.push_back(left);
                spots.push_back(right);
            }
        }
    }
    return spots;
}

// Passes false for `open`, so barriers may take layouts that run across the board, which pieces
// and covers may not. The work grows with the summed strength, but the returned count is of cells,
// which is what the goals need. "PDB" has no strength in its key, whereas "BI" at strength 2
// becomes "BI2#0#".
int layBarriers(GoalPlan& plan, Dice& dice, const std::string& stem, int most, double few, double many) {
    const auto spots = chooseLayout(plan, dice, wantedCount(plan, few, many), false);
    int strength = 0;
    for (const auto& [spot, mark] : spots) {
        const int s = strengthOf(plan, mark, most);
        plan.board.setBarrier(spot, stem + (stem == "PDB" ? "" : std::to_string(s)) + "#0#");
        strength += s;
    }
    plan.work += 0.55 * strength;
    return int(spots.size());
}

// `byStrength` lists the keys weakest first and its length caps the strength. A key listed twice,
// as in X1, X2, X2, lets a mark of 3 fall back on the second key. Unlike barriers and pieces,
// covers add work by their number alone.
int layCovers(GoalPlan& plan, Dice& dice, const std::vector<std::string>& byStrength, const std::string& sides,
              double few, double many) {
    const auto spots = chooseLayout(plan, dice, wantedCount(plan, few, many));
    for (const auto& [spot, mark] : spots) {
        const int s = strengthOf(plan, mark, int(byStrength.size()));
        plan.board.setTop(spot, coverText(byStrength[std::size_t(s - 1)], sides));
    }
    plan.work += 0.3 * double(spots.size());
    return int(spots.size());
}

// Adds 1.4 of work for each step of strength, so ten pieces of strength 2 add 28, yet returns 10,
// the number of pieces.
int layPieces(GoalPlan& plan, Dice& dice, const std::vector<std::string>& byStrength, double few, double many) {
    const auto spots = chooseLayout(plan, dice, wantedCount(plan, few, many));
    int strength = 0;
    for (const auto& [spot, mark] : spots) {
        const int s = strengthOf(plan, mark, int(byStrength.size()));
        plan.board.setObj(spot, pieceText(byStrength[std::size_t(s - 1)]));
        strength += s;
    }
    plan.work += 1.4 * strength;
    return int(spots.size());
}

/// Chocolates that only break for their own colour, in colour bands mirrored about the middle column.
int layColourChocolate(GoalPlan& plan, Dice& dice) {
    static const std::map<char, std::string> keys = {{'A', "CHO_HONG"}, {'B', "CHO_HUANG"}, {'C', "CHO_LAN"},
                                                     {'D', "CHO_LV"},   {'E', "CHO_ZI"},    {'F', "CHO_CHENG"}};
    // The marks' strengths go unused here, since each colour has a single key. At least one colour
    // must be dealt, as the band is taken modulo their number, and each must be 'A' to 'F', or
    // `keys.at` throws.
    const auto spots = chooseLayout(plan, dice, wantedCount(plan, 6, 16));
    const int shift = dice.below(int(plan.colours.size()));
    for (const auto& [spot, mark] : spots) {
        // The band is the distance to the nearer side: on 9 columns, columns 1 and 7 are both band
        // 1 and get the same colour. The shift only changes which colour the outermost band starts
        // with.
        const int band = std::min(spot.col, plan.board.width() - 1 - spot.col);
        const char colour = plan.colours[std::size_t(band + shift) % plan.colours.size()];
        plan.board.setObj(spot, pieceText(keys.at(colour)));
    }
    plan.work += 1.6 * double(spots.size());
    return int(spots.size());
}

/// Pieces that line up as a colour (colour-changing or wrapped): `suffix` "_B" or "_S". With `oneColour` every piece
/// takes the same colour; a cell where it would make a line of fixed pieces is left out.
std::map<std::string, int> layColourPieces(GoalPlan& plan, Dice& dice, const std::string& suffix, bool oneColour) {
    const auto spots = chooseLayout(plan, dice, wantedCount(plan, 4, 12));
    const int shift = dice.below(int(plan.colours.size()));
    std::map<std::string, int> laid;
    for (const auto& [spot, mark] : spots) {
        // Starts from the band's colour and moves on to the next dealt one while the cell would
        // complete a line with pieces laid before it. If every colour would, the cell stays as it
        // was. With `oneColour` there is no second choice, so the first clash drops the cell.
        for (std::size_t k = 0; k < plan.colours.size(); ++k) {
            const int band = oneColour ? 0 : spot.row + std::min(spot.col, plan.board.width() - 1 - spot.col);
            const char colour = plan.colours[std::size_t(band + shift + int(k)) % plan.colours.size()];
            if (wouldLine(plan.board, spot, colour)) {
                if (oneColour) break;
                continue;
            }
            const std::string key = std::string(1, colour) + suffix;
            plan.board.setObj(spot, pieceText(key));
            ++laid[key];
            break;
        }
    }
    // Counts what was really laid, by key, which can be less than the layout's marks. With
    // `oneColour` the map has at most one entry, and the caller relies on that when it reads only
    // the first.
    return laid;
}

// Numbers the parts row by row from the top left, so a 2 x 2 block gets 0 and 1 above 2 and 3.
// Returns the number of blocks, not of cells.
int layBlocks(GoalPlan& plan, const std::string& key, int rows, int cols, int most) {
    const auto spots = blockSpots(plan.board, rows, cols, most);
    for (const Spot& at : spots) {
        int part = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) plan.board.setObj({at.row + r, at.col + c}, pieceText(key, part++));
    }
    return int(spots.size());
}

bool layIceCreams(GoalPlan& plan, Dice& dice) {
    struct Block {
        const char* key;
        int rows, cols;
    };
    static const std::vector<Block> gentle = {{"IC1", 1, 1}, {"IC2H", 1, 2}, {"IC2V", 2, 1}};
    static const std::vector<Block> bigger = {
        {"IC2H", 1, 2}, {"IC2V", 2, 1}, {"IC4", 2, 2}, {"IC6H", 2, 3}, {"IC6V", 3, 2}};
    // One kind of block is drawn for the whole level, because the goal is a single key with the
    // number of blocks as its count.
    const Block block = plan.gentle || plan.difficulty < 0.3 ? dice.pick(gentle) : dice.pick(bigger);
    const int most = plan.gentle ? 2 : 2 + 2 * (plan.difficulty > 0.5);
    const auto spots = blockSpots(plan.board, block.rows, block.cols, most);
    if (spots.empty()) return false;
    const int ice = plan.gentle || plan.difficulty < 0.6 ? 1 : 2;
    for (const Spot& at : spots) {
        for (int r = 0; r < block.rows; ++r) {
            for (int c = 0; c < block.cols; ++c) {
                const Spot cell{at.row + r, at.col + c};
                // Only the block's top-left cell is marked 0; its other cells are marked 1.
                plan.board.setIce(cell, std::string(block.key) + (r || c ? "#1#N#" : "#0#N#"));
                plan.board.setBarrier(cell, "BI" + std::to_string(ice) + "#0#");
                // Work is added for each cell by the thickness of its ice: two 2 x 2 blocks under
                // ice of 2 add 8 x 1.2 = 9.6.
                plan.work += 0.6 * ice;
            }
        }
    }
    plan.goals.push_back({block.key, int(spots.size())});
    return true;
}

/// Exits on the lowest cell of columns that run unbroken from their highest cell, the first cakes at their top;
/// every column's highest cell takes the editor's cell key, so that cakes may enter there.
bool layCakeExits(GoalPlan& plan, Dice& dice) {
    DraftBoard& board = plan.board;
    // A column qualifies when it spans at least four rows, has no hole between its ends and is
    // free at both, where the cake and the exit go. A negative `highest` stands for a column
    // without cells.
    const auto unbroken = [&](int col) {
        const int top = board.highest(col), bottom = board.lowest(col);
        if (top < 0 || bottom - top < 3 || !board.free(top, col) || !board.free(bottom, col)) return false;
        for (int r = top; r <= bottom; ++r)
            if (!board.cell(r, col)) return false;
        return true;
    };
    // Columns are chosen in sets that keep the board symmetric: 9 columns give {4}, {1, 7}, {2, 6}
    // and {3, 5}. The outermost columns are never used.
    std::vector<std::vector<int>> sets;
    if (board.width() % 2) sets.push_back({board.width() / 2});
    for (int c = 1; 2 * c < board.width() - 1; ++c) sets.push_back({c, board.width() - 1 - c});
    std::vector<int> exits;
    const int wantedSets = plan.gentle ? 1 : 1 + (plan.difficulty > 0.5);
    // The size is tested before a set is added, so the total can pass the limit by one: with one
    // set wanted, the middle column alone leaves 1 exit, and a pair after it makes 3.
    for (std::size_t i = 0; i < sets.size() && int(exits.size()) < 2 * wantedSets; ++i) {
        // The die shifts the pick by 0 or 1, so the same set can come up twice in succession; the
        // `none_of` below refuses a column that is already an exit.
        const auto& set = sets[(i + std::size_t(dice.below(2))) % sets.size()];
        if (std::all_of(set.begin(), set.end(), unbroken) &&
            std::none_of(set.begin(), set.end(), [&](int c) { return std::count(exits.begin(), exits.end(), c); }))
            exits.insert(exits.end(), set.begin(), set.end());
    }
    if (exits.empty()) return false;
    for (int col = 0; col < board.width(); ++col)
        if (const int top = board.highest(col); top >= 0) board.setSub({top, col}, "X#@#0#@#");
    for (int col : exits) {
        board.setTop({board.lowest(col), col}, coverText("S", "0"));
        board.setObj({board.highest(col), col}, pieceText("DG"));
    }
    // Gives 2 to 5 cakes, 4 at difficulty 0.5. The goal does not depend on the number of exits.
    const int cakes = plan.gentle ? 2 : 2 + int(std::lround(3 * plan.difficulty));
    plan.goals.push_back({"DG", cakes});
    plan.work += 4.0 * cakes;
    return true;
}

/// A belt running clockwise round a block in the middle of the board.
bool layBelt(GoalPlan& plan, Dice& dice) {
    DraftBoard& board = plan.board;
    static const std::vector<std::pair<int, int>> sizes = {{3, 3}, {3, 5}, {4, 5}, {5, 5}, {3, 7}, {4, 3}};
    const int first = dice.below(int(sizes.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [rows, cols] = sizes[(std::size_t(first) + i) % sizes.size()];
        // A block can only be centred when the columns left over split evenly. Rows are not held
        // to this: an odd remainder puts the belt half a row above the middle.
        if ((board.width() - cols) % 2) continue;
        const int r0 = (board.height() - rows) / 2, c0 = (board.width() - cols) / 2;
        const int r1 = r0 + rows - 1, c1 = c0 + cols - 1;
        // The order of this list is the belt's direction: along the top, down the right, back
        // along the bottom and up the left. Each side starts after the corner that the previous
        // one ended on, so a 3 x 3 belt has 3 + 2 + 2 + 1 = 8 cells, none twice.
        std::vector<std::pair<Spot, std::string>> loop;
        for (int c = c0; c <= c1; ++c) loop.push_back({{r0, c}, c == c0 ? "CUL" : c == c1 ? "CUR" : "LHLR"});
        for (int r = r0 + 1; r <= r1; ++r) loop.push_back({{r, c1}, r == r1 ? "CDR" : "LVUD"});
        for (int c = c1 - 1; c >= c0; --c) loop.push_back({{r1, c}, c == c0 ? "CDL" : "LHRL"});
        for (int r = r1 - 1; r > r0; --r) loop.push_back({{r, c0}, "LVDU"});
        // Only the ring has to be free, not the cells it encloses. The whole ring is tested before
        // anything is written, so a size that fails leaves the board untouched for the next.
        if (!std::all_of(loop.begin(), loop.end(), [&](const auto& cell) { return board.free(cell.first); })) continue;
        for (std::size_t k = 0; k < loop.size(); ++k) {
            // Marks the loop's ends: "1" on its first cell, the top-left corner, "2" on its last,
            // just below that corner, and "0" between.
            const char* marker = k == 0 ? "1" : k + 1 == loop.size() ? "2" : "0";
            board.setTransfer(loop[k].first, loop[k].second + "#" + marker + "#");
        }
        plan.work += 2;
        return true;
    }
    return false;
}

/// Doors through walls: a mirrored pair of one-cell walls across two columns near the middle row, each with a door's
/// entrance on the cell above it and its exit on the cell below, so that pieces still come down past the wall.
bool layDoors(GoalPlan& plan, int pairs) {
    DraftBoard& board = plan.board;
    const int middle = board.height() / 2;
    // Serves as the next door's number and, less one, as the count of doors laid. It rises by two
    // for each mirrored pair, which is why the loops compare it with `2 * pairs`.
    int index = 1;
    for (int step = 0; step < board.height() && index <= 2 * pairs; ++step) {
        const int r = middle + (step % 2 ? -(step + 1) / 2 : step / 2);
        if (r < 2 || r + 2 > board.height() - 1) continue;  // a cell above the entrance and one below the exit
        for (int c = 1; 2 * c < board.width() - 1 && index <= 2 * pairs; c += 2) {
            // Both columns need five free cells, two on each side of the wall, before either is
            // changed; a wall is never laid without its mirrored partner.
            bool room = true;
            for (const Spot side : {Spot{r, c}, board.mirror({r, c})})
                for (int dr = -2; dr <= 2; ++dr) room = room && board.free(side.row + dr, side.col);
            if (!room) continue;
            for (const Spot wall : {Spot{r, c}, board.mirror({r, c})}) {
                board.setWall(wall);
                // The entrance and exit of one wall share this number, which joins them; the
                // mirrored wall takes the next, so the first pair uses 1 and 2.
                const std::string pair = std::to_string(index++);
                board.setTop({wall.row - 1, wall.col}, "I#" + pair + "#0#");
                board.setTop({wall.row + 1, wall.col}, "O#" + pair + "#0#");
            }
            break;  // one pair a row
        }
    }
    if (index == 1) return false;
    plan.work += 1.5 * (index - 1);
    return true;
}

bool laySingles(GoalPlan& plan, const std::string& key, int pairs) {
    const auto spots = mirroredSingles(plan.board, pairs);
    for (const Spot& spot : spots) plan.board.setObj(spot, pieceText(key));
    return !spots.empty();
}

}  // namespace

// Draws colours without putting them back, so no two goals share one, and stops early when the
// dealt colours run out. The work is added to the plan here, but the goals are only returned: the
// caller has to store them.
std::vector<std::pair<std::string, int>> colourGoals(GoalPlan& plan, Dice& dice, int count) {
    std::string pool = plan.colours;
    std::vector<std::pair<std::string, int>> goals;
    // Fewer goals ask for more each: a gentle level asks 16 of a single colour, or 12 of each of
    // two.
    const double share = count == 1 ? 1.6 : count == 2 ? 1.2 : 1.0;
    int total = 0;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const std::size_t at = std::size_t(dice.below(int(pool.size())));
        const double base = plan.gentle ? 10 : 12 + 14 * plan.difficulty + dice.below(5);
        const int value = int(std::lround(base * share));
        goals.push_back({std::string(1, pool[at]), value});
        total += value;
        pool.erase(at, 1);
    }
    // Goals are collected side by side, so the total is divided by more as they grow in number:
    // two goals of 25 add 50 / 2.2, about 22.7, not twice what one would.
    plan.work += double(total) / (1.4 + 0.4 * double(goals.size()));
    return goals;
}

bool layFeature(GoalPlan& plan, const std::string& name, Dice& dice) {
    // Refuses a count of 0, so an obstacle that found no room makes the feature fail instead of
    // setting a goal that is already met. The laying call is its argument and has run by then.
    const auto goal = [&](const std::string& key, int count) {
        if (count <= 0) return false;
        plan.goals.push_back({key, count});
        return true;
    };
    if (name == "colours") {
        plan.goals = colourGoals(plan, dice, 1 + dice.below(3));
        return true;
    }
    if (name == "ice") return goal("BI1", layBarriers(plan, dice, "BI", 3, 8, 30));
    if (name == "cookie") return goal("CO1", layBarriers(plan, dice, "CO", 3, 6, 22));
    if (name == "floor") {
        const int laid = layBarriers(plan, dice, "PDB", 1, 3, 8);
        plan.floor = true;
        // The goal is the floor still to be covered. `layBarriers` has already added 0.55 for each
        // cell laid, but those are done from the start, so that is taken off again: 60 cells with
        // 6 laid leave 54 open and 16.2 of work.
        const int open = plan.board.cellCount() - laid;
        plan.work += 0.3 * open - 0.55 * laid;
        return laid > 0 && goal("PDB", open);
    }
    if (name == "icecream") return layIceCreams(plan, dice);
    if (name == "chocolate") return goal("CHO", layPieces(plan, dice, {"CHO"}, 6, 20));
    if (name == "colour-chocolate") return goal("CHO", layColourChocolate(plan, dice));
    if (name == "jelly") return goal("GD", layPieces(plan, dice, {"GD"}, 5, 16));
    if (name == "jelly-machine") {
        const int jelly = layPieces(plan, dice, {"GD", "GD2", "GD2"}, 5, 14);
        // The machine goes in after the jelly and is left out when the lowest cell of the middle
        // column is not free. The feature then still succeeds, because its goal counts the jelly
        // alone.
        const int middle = plan.board.width() / 2;
        if (const int bottom = plan.board.lowest(middle); bottom >= 0 && plan.board.free(bottom, middle))
            plan.board.setObj({bottom, middle}, pieceText("GDFSQ"));
        return goal("GD", jelly);
    }
    if (name == "cake") return layCakeExits(plan, dice);
    if (name == "machine") {
        const int machines = layBlocks(plan, "FM", 2, 2, plan.gentle ? 1 : 2);
        if (!machines) return false;
        const int goals = plan.gentle || plan.difficulty < 0.5 ? 1 : 2;
        // Each goal takes its colour out of the pool, so two goals never ask for the same one.
        // From difficulty 0.5 on, a level that is not gentle needs at least two dealt colours.
        std::string pool = plan.colours;
        for (int i = 0; i < goals; ++i) {
            const std::size_t at = std::size_t(dice.below(int(pool.size())));
            const int count = plan.gentle ? 6 : int(std::lround(8 + 10 * plan.difficulty));
            goal(std::string(1, pool[at]) + "F", count);
            // Machines share the load: at difficulty 0.5 a goal asks for 13, which adds 14.3 of
            // work with one machine and 7.15 with two.
            plan.work += count * 1.1 / machines;
            pool.erase(at, 1);
        }
        return true;
    }
    if (name == "colour-candy") {
        // The pieces laid are not a goal themselves; their count only tells whether any found
        // room, and the level then asks for plain colours.
        const auto laid = layColourPieces(plan, dice, "_B", false);
        if (laid.empty()) return false;
        plan.goals = colourGoals(plan, dice, 1 + (plan.difficulty > 0.5));
        return true;
    }
    if (name == "launcher") {
        // The colour is tested first, so a level dealt no 'B' fails without having changed the
        // board.
        if (plan.colours.find('B') == std::string::npos || !laySingles(plan, "FSQ", 1)) return false;
        const int yellow = plan.gentle ? 15 : int(std::lround(18 + 16 * plan.difficulty));
        plan.work += yellow / 1.8;
        return goal("B", yellow);
    }
    if (name == "layered-cake" || name == "pie") {
        // The keys laid differ from the goal's key. The goal counts the pieces, whatever their
        // strength; strength only raises the work.
        const std::vector<std::string> keys = name == "pie" ? std::vector<std::string>{"pie21", "pie20", "pie19"}
                                                            : std::vector<std::string>{"cake10", "cake9", "cake8"};
        const int blocks = layPieces(plan, dice, keys, 3, 10);
        return goal(name == "pie" ? "pie22" : "cake11", blocks);
    }
    if (name == "wrapped") {
        const auto laid = layColourPieces(plan, dice, "_S", true);
        if (laid.empty()) return false;
        plan.work += 1.5 * laid.begin()->second;
        return goal(laid.begin()->first, laid.begin()->second);
    }
    // An obstacle that is never a goal: on its first level alone, before a colour goal.
    if (!layHindrance(plan, name, dice)) return false;
    // Colour goals give way to ice when they would repeat the banned kind. The ice is laid after
    // the hindrance, so its layout is chosen for the board as the hindrance left it.
    if (plan.bannedKind == 1) return goal("BI1", layBarriers(plan, dice, "BI", 1, 4, 10));
    plan.goals = colourGoals(plan, dice, plan.gentle ? 1 : 2);
    return true;
}

// Takes ice and cookie too, in smaller amounts than as a feature: ice aims for 4 to 14 cells here
// against 8 to 30. No goal is added, only work in most branches. An unknown name gives false, just
// like a lack of room.
bool layHindrance(GoalPlan& plan, const std::string& name, Dice& dice) {
    if (name == "ice") return layBarriers(plan, dice, "BI", 3, 4, 14) > 0;
    if (name == "cookie") return layBarriers(plan, dice, "CO", 3, 4, 12) > 0;
    if (name == "cage") return layCovers(plan, dice, {"X1", "X2", "X2"}, "0", 4, 16) > 0;
    if (name == "box") return layCovers(plan, dice, {"Z"}, "0", 4, 14) > 0;
    if (name == "biscuit") return layCovers(plan, dice, {"bgdj1", "bgdj2", "bgdj3"}, "0", 4, 14) > 0;
    if (name == "flea") return layCovers(plan, dice, {"T"}, "0", 2, 8) > 0;
    if (name == "double-flea") return layCovers(plan, dice, {"T2"}, "0", 2, 6) > 0;
    if (name == "chain") return layCovers(plan, dice, {"SZ1", "SZ2", "SZ3"}, "0011", 4, 14) > 0;
    if (name == "shield") return layPieces(plan, dice, {"RES"}, 2, 8) > 0;
    if (name == "wheel") {
        plan.work += 2;
        return layBlocks(plan, "QP", 2, 2, plan.gentle ? 1 : 2) > 0;
    }
    if (name == "special-launcher") {
        // The comparisons add as 0 or 1: one barrel up to difficulty 0.5, two above it and three
        // above 0.8, so 0.85 gives "JNFSQ3".
        const int barrels = 1 + (plan.difficulty > 0.5) + (plan.difficulty > 0.8);
        return laySingles(plan, "JNFSQ" + std::to_string(plan.gentle ? 1 : barrels), 1);
    }
    if (name == "belt") return layBelt(plan, dice);
    // Works on the board alone, so these two leave the plan's work as it was.
    if (name == "track" || name == "beads") return layBottomRow(plan.board, name, plan.gentle, plan.difficulty);
    if (name == "door") return layDoors(plan, plan.gentle || plan.difficulty < 0.6 ? 1 : 2);
    return false;
}

}  // namespace levels
