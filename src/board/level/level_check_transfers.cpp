// The level check of belts and tracks.
#include "board/level/level_check.h"
#include "board/level/level_manager.h"
#include "board/logic/transfer_cells.h"
#include "engine/core/error.h"

#include <algorithm>
#include <vector>

namespace board {
namespace {

std::string where(const LevelManager& level, glm::ivec2 cell) {
    const int fileRow = level.GribVisibleSize.height - 1 - cell.x;
    return "board.transfer[" + std::to_string(fileRow) + "][" + std::to_string(cell.y) + "]";
}

[[noreturn]] void fail(const LevelManager& level, const std::string& file, glm::ivec2 cell,
                       const std::string& problem) {
    const std::string& text = level.transfer.at(std::size_t(cell.x)).at(std::size_t(cell.y));
    throw engine::DataError(file + ": \"" + where(level, cell) + "\" holds \"" + text + "\": " + problem);
}

bool onBoard(const LevelManager& level, glm::ivec2 cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < level.GribVisibleSize.height && cell.y < level.GribVisibleSize.width;
}

// Whether the cell passes a piece on to a next cell of its own kind: a belt's end marker stops it.
bool leadsOn(const TransferCell& cell) {
    if (cell.kind == TransferKind::conveyor) return !cell.ends();
    return cell.kind == TransferKind::track;
}

}  // namespace

void checkTransfers(const LevelManager& level, const std::string& file) {
    const int height = level.GribVisibleSize.height, width = level.GribVisibleSize.width;
    const auto walk = [&](int r, int c) {
        const TransferCell first = transferCell(level, r, c);
        const char* const what = first.kind == TransferKind::conveyor ? "belt" : "track";
        std::vector<glm::ivec2> walked{{r, c}};
        for (;;) {
            const glm::ivec2 at = walked.back();
            const TransferCell cell = transferCell(level, at.x, at.y);
            const auto step = transferStep(cell.key);
            if (!step) fail(level, file, at, std::string("a ") + what + " cell needs a key that names a way");
            const glm::ivec2 next = at + *step;
            if (!onBoard(level, next)) fail(level, file, at, std::string("the ") + what + " leads off the board");
            const TransferCell following = transferCell(level, next.x, next.y);
            if (following.kind != first.kind || !leadsOn(following)) return;
            if (std::find(walked.begin(), walked.end(), next) != walked.end())
                fail(level, file, {r, c},
                     std::string("the ") + what + " runs round in a circle" +
                         (first.kind == TransferKind::conveyor ? " without an end marker" : ""));
            walked.push_back(next);
        }
    };
    // From the first cells of belts and the sources of tracks first, so that a fault is named where its belt or
    // track begins; then from every other cell, for those that no start leads to.
    for (const bool starts : {true, false})
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const TransferCell cell = transferCell(level, r, c);
                if (leadsOn(cell) && cell.starts() == starts) walk(r, c);
            }
}

}  // namespace board
