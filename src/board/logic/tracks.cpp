// Tracks: paths of cells along which pieces are fed from a source, one piece a tick.
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/transfer_cells.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace board {
namespace {

struct TrackCell {
    glm::ivec2 at;
    bool turns = false;  // the track changes direction here
};

bool onBoard(glm::ivec2 cell) {
    const Size size = LevelManager::Instance().GribVisibleSize;
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.height && cell.y < size.width;
}

// The track from its source to the last track cell, each cell marked where the track turns. A track that runs
// round for ever is refused when the level loads; the walk still stops where it would come back.
std::vector<TrackCell> trackFrom(glm::ivec2 source) {
    std::vector<TrackCell> track{{source}};
    std::string previousKey;
    for (;;) {
        TrackCell& current = track.back();
        const std::string key = transferCell(current.at.x, current.at.y).key;
        const auto step = transferStep(key);
        if (!step) break;
        const glm::ivec2 next = current.at + *step;
        if (!onBoard(next) || transferCell(next.x, next.y).kind != TransferKind::track) break;
        const bool seen =
            std::any_of(track.begin(), track.end(), [next](const TrackCell& cell) { return cell.at == next; });
        if (seen) break;
        if (track.size() > 1 && key != previousKey) current.turns = true;
        previousKey = key;
        track.push_back({next});
    }
    return track;
}

// Whether no piece that is on its way still stands over the cell: a new piece made at a source waits until the
// one that left it has moved a cell on, so that the two are never drawn one over the other.
bool clearOfMovingPieces(const CandySpawner& spawner, int row, int col) {
    const engine::Vec2 place = foundation::DataManager::GetPositionByRowCol(row, col);
    constexpr float apart = foundation::DataManager::CandySzie - 1e-3f;
    return !spawner.anyPiece([&](const CandyObj& piece) {
        return piece.candy.State == CandyState::MOVE && glm::length(piece.node().position() - place) < apart;
    });
}

}  // namespace

const std::vector<std::pair<int, int>>& DropController::trackSources() {
    if (trackSources_) return *trackSources_;
    trackSources_.emplace();
    const GribSpawner* cells = GribSpawner::spawn.get();
    const Size size = LevelManager::Instance().GribVisibleSize;
    for (int c = 0; c < size.width; ++c)
        for (int r = 0; r < size.height; ++r) {
            const TransferCell cell = transferCell(r, c);
            if (cell.kind == TransferKind::track && cell.starts() && cells && cells->cellAt(r, c))
                trackSources_->emplace_back(r, c);
        }
    return *trackSources_;
}

void DropController::checkHui() {
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner || !GribSpawner::spawn.get()) return;
    for (const auto& [r, c] : trackSources()) {
        const CandyObj* piece = spawner->at(r, c);
        if (!piece) {
            if (clearOfMovingPieces(*spawner, r, c))
                spawner->createAndDropObjByPoint(foundation::DataManager::GetPositionByRowCol(r, c), r, c);
        } else if (piece->candy.State == CandyState::NONE) {
            checkHui(r, c);
        }
    }
}

// From the far end back towards the source, the first empty cell takes the nearest piece above it on the track,
// which runs there through the track's turns in one move. The source holds a piece whenever this is asked, so an
// empty cell always has one upstream.
void DropController::checkHui(int row, int col) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    GribSpawner* cells = GribSpawner::spawn.get();
    if (!spawner || !cells) return;
    const std::vector<TrackCell> track = trackFrom({row, col});
    for (std::size_t i = track.size(); i-- > 1;) {
        const glm::ivec2 empty = track[i].at;
        if (!cells->cellAt(empty.x, empty.y) || spawner->at(empty.x, empty.y)) continue;
        std::size_t j = i;
        CandyObj* piece = nullptr;
        while (j > 0 && !piece) {
            --j;
            piece = spawner->at(track[j].at.x, track[j].at.y);
        }
        if (!piece || piece->candy.State != CandyState::NONE) return;
        std::vector<BoardPosition> turns;
        for (std::size_t k = j + 1; k < i; ++k)
            if (track[k].turns) turns.push_back(BoardPosition(track[k].at.x, track[k].at.y));
        piece->DropTo5(BoardPosition(empty.x, empty.y), turns, int(i - j));
        return;
    }
}

}  // namespace board
