#include "make_bottom_row.h"

#include "editor/palettes.h"

#include <algorithm>
#include <vector>

namespace levels {
namespace {

constexpr int firstTrack = 104, firstBeads = 152;
constexpr int returnEvery = 80;  // each comes back this often; the two alternate, one every half of it
constexpr int lastLevel = 800;
constexpr int shortestTrack = 3, longestTrack = 4;
constexpr int shortestChain = 3;              // a padlock, one bead under a biscuit, a ring
const std::string trackGround = "S3#@#0#@#";  // a cell gravity leaves alone: the track moves its pieces

/// A cover as the level editor writes it, with the editor's index for its kind, so that a saved level reads back
/// the same.
std::string coverText(const std::string& key) {
    const int index = editor::coverIndex(key, 0);
    return key + "#" + std::to_string(index < 0 ? 0 : editor::writtenCoverIndex(key, index)) + "#0#";
}

/// The lowest row that holds a cell.
int bottomOf(const DraftBoard& board) {
    for (int r = board.height() - 1; r >= 0; --r)
        for (int c = 0; c < board.width(); ++c)
            if (board.cell(r, c)) return r;
    return -1;
}

/// How many free cells run outward from `col` to the left along row `row`.
int freeRunLeft(const DraftBoard& board, int row, int col) {
    int run = 0;
    while (col - run >= 0 && board.free(row, col - run)) ++run;
    return run;
}

/// Two mirrored tracks: each source stands at the outer end of its run and the track leads in to the middle, where
/// its last cell points up at the board above it.
bool layTracks(DraftBoard& board) {
    const int row = bottomOf(board);
    const int inner = board.width() / 2 - 1;  // the left track's last cell; the right one's mirrors it
    if (row < 1 || inner < 0) return false;
    const int length = std::min(longestTrack, freeRunLeft(board, row, inner));
    if (length < shortestTrack) return false;
    for (int k = 0; k < length; ++k) {
        const Spot left{row, inner - k};
        if (!board.free(board.mirror(left))) return false;
    }
    if (!board.cell(row - 1, inner) || !board.cell(row - 1, board.width() - 1 - inner)) return false;
    for (int k = 0; k < length; ++k) {
        const Spot left{row, inner - k};
        const std::string marker = k + 1 == length ? "1" : "0";
        const bool last = k == 0;
        for (const auto& [spot, along] : {std::pair{left, "JR"}, std::pair{board.mirror(left), "JL"}}) {
            board.setSub(spot, trackGround);
            board.setTransfer(spot, std::string(last ? "JU" : along) + "#" + marker + "#");
        }
    }
    return true;
}

bool freeRun(const DraftBoard& board, int row, int from, int length) {
    for (int c = from; c < from + length; ++c)
        if (!board.free(row, c)) return false;
    return true;
}

/// A chain along `length` cells from `from`: a one-rope bead under the padlock, beads of two ropes under biscuits,
/// and a one-rope bead under the ring.
void layChain(DraftBoard& board, int row, int from, int length, int biscuit) {
    for (int c = from; c < from + length; ++c) {
        const bool padlock = c == from, ring = c == from + length - 1;
        const std::string bead = padlock ? "bgs5" : ring ? "bgs6" : "bgs9";
        const std::string cover = padlock ? "topQ" : ring ? "topZ" : "bgdj" + std::to_string(biscuit);
        board.setObj({row, c}, bead + "#@#0#@#");
        board.setTop({row, c}, coverText(cover));
    }
}

/// One chain centred on the bottom row or, when the middle is taken, a mirrored pair of short ones either side.
bool layBeads(DraftBoard& board, bool gentle, double difficulty) {
    const int row = bottomOf(board);
    if (row < 0) return false;
    const int width = board.width();
    const int biscuit = gentle ? 1 : 1 + (difficulty > 0.55) + (difficulty > 0.8);
    const int length = (width % 2 ? 3 : 4) + (gentle || difficulty < 0.5 ? 0 : 2);
    if (const int from = (width - length) / 2; from >= 0 && freeRun(board, row, from, length)) {
        layChain(board, row, from, length, biscuit);
        return true;
    }
    for (int from = width / 2 - shortestChain; from >= 0; --from) {
        const int mirrored = width - from - shortestChain;
        if (freeRun(board, row, from, shortestChain) && freeRun(board, row, mirrored, shortestChain)) {
            layChain(board, row, from, shortestChain, biscuit);
            layChain(board, row, mirrored, shortestChain, biscuit);
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<BottomRow> bottomRowOn(int level) {
    for (const auto& [name, first] : {std::pair{"track", firstTrack}, std::pair{"beads", firstBeads}})
        if (level >= first && level <= lastLevel && (level - first) % returnEvery == 0)
            return BottomRow{name, level == first};
    return std::nullopt;
}

bool layBottomRow(DraftBoard& board, const std::string& name, bool gentle, double difficulty) {
    if (name == "track") return layTracks(board);
    if (name == "beads") return layBeads(board, gentle, difficulty);
    return false;
}

}  // namespace levels
