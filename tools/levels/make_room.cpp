#include "make_room.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace levels {
namespace {

// Below this many places to move per cell the game's dealer has been seen to find no opening board at all.
constexpr double fewestMovesPerCell = 0.3;

std::string_view keyOf(const std::string& cell) {
    return std::string_view(cell).substr(0, cell.find('#'));
}

bool holdsCell(const LevelDraft& level, int r, int c) {
    const std::string_view sub = keyOf(level.sub[std::size_t(r)][std::size_t(c)]);
    return sub != "S0" && sub != "S2";
}

/// A piece that swaps and lines up: a colour, a fixed colour piece or a cake that is swapped like a candy; and no
/// cover over it that pins it.
bool open(const LevelDraft& level, int r, int c) {
    if (r < 0 || c < 0 || r >= level.height || c >= level.width || !holdsCell(level, r, c)) return false;
    if (keyOf(level.sub[std::size_t(r)][std::size_t(c)]) == "S3") return false;
    const std::string_view obj = keyOf(level.obj[std::size_t(r)][std::size_t(c)]);
    const bool colour = obj.size() >= 1 && obj[0] >= 'A' && obj[0] <= 'F' &&
                        (obj.size() == 1 || (obj.size() == 3 && obj[1] == '_' && (obj[2] == 'B' || obj[2] == 'S')));
    if (obj != "@" && obj != "DG" && !colour) return false;
    const std::string_view top = keyOf(level.top[std::size_t(r)][std::size_t(c)]);
    return top == "@" || top == "I" || top == "O" || top == "S";
}

}  // namespace

int openingMoves(const LevelDraft& level) {
    int moves = 0;
    for (int r = 0; r < level.height; ++r)
        for (int c = 0; c < level.width; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                std::array<std::pair<int, int>, 3> run{};
                bool whole = true;
                for (int i = 0; i < 3; ++i) {
                    run[std::size_t(i)] = {r + i * dr, c + i * dc};
                    whole = whole && open(level, r + i * dr, c + i * dc);
                }
                if (!whole) continue;
                const auto inRun = [&](int rr, int cc) {
                    return std::find(run.begin(), run.end(), std::pair{rr, cc}) != run.end();
                };
                bool fed = false;
                for (const auto& [rr, cc] : run)
                    for (const auto& [sr, sc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                        fed = fed || (!inRun(rr + sr, cc + sc) && open(level, rr + sr, cc + sc));
                moves += fed;
            }
    return moves;
}

bool roomToPlay(const LevelDraft& level) {
    int cells = 0;
    for (int r = 0; r < level.height; ++r)
        for (int c = 0; c < level.width; ++c) cells += holdsCell(level, r, c);
    return openingMoves(level) >= fewestMovesPerCell * cells;
}

}  // namespace levels
