// The after-move phase of the gravity controller: it waits for a player's move to settle, runs the move's actions,
// and then lets every belt carry what lies on it one cell on.
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/logic/transfer_cells.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/belt_obj.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "session/pass_level.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace board {
namespace {

constexpr float watchStep = 0.01f;
constexpr float pollStep = 0.1f;
constexpr float beforeBelts = 0.001f;
const char* const clearScreenKey = "QP";
const char* const beltSound = "obstacle_belt";
constexpr int soundGuard = 300;  // several belts moving at once are heard once

bool moving(const CandyObj& piece) {
    const CandyState s = piece.candy.State;
    return s == CandyState::REMOVE || s == CandyState::REMOVING || s == CandyState::REMOVEEND ||
           s == CandyState::MOVE || s == CandyState::MOVING || s == CandyState::WAIT || piece.candy.isShake;
}

// The cells of the belt that starts at `start`, up to its last cell: the first one marked as the end, or the
// first that is no belt. A level whose belt runs round for ever or off the board is refused when it loads; the
// walk still stops there rather than loop.
std::vector<glm::ivec2> beltFrom(glm::ivec2 start) {
    const Size size = LevelManager::Instance().GribVisibleSize;
    std::vector<glm::ivec2> cells{start};
    for (;;) {
        const glm::ivec2 at = cells.back();
        const TransferCell cell = transferCell(at.x, at.y);
        if (cell.kind != TransferKind::conveyor || cell.ends()) break;
        const auto step = transferStep(cell.key);
        if (!step) break;
        const glm::ivec2 next = at + *step;
        if (next.x < 0 || next.y < 0 || next.x >= size.height || next.y >= size.width) break;
        if (std::find(cells.begin(), cells.end(), next) != cells.end()) break;
        cells.push_back(next);
    }
    return cells;
}

void playBelt(GribSpawner& cells, glm::ivec2 at) {
    if (BeltObj* belt = cells.BeltArray.get(at.x, at.y, nullptr)) belt->PlayMove();
}

}  // namespace

engine::Routine DropController::IEcheckUserMove() {
    for (;;) {
        // Its extra fall belongs to the board's tick: while the frame step is off, nothing falls and the move
        // is not over.
        const GameLogic* logic = GameLogic::action.get();
        const CandySpawner* spawner = CandySpawner::spawn.get();
        const bool busy = !logic || !logic->isActiveAndEnabled() || !spawner || spawner->anyPiece(moving);
        if (!busy) Drop(1);
        co_await engine::seconds(watchStep);
        if (!busy) {
            isUserTransfer = true;
            co_return;
        }
    }
}

bool DropController::afterMoveReady() const {
    const session::PassLevel* level = session::PassLevel::action.get();
    return level && level->isCanUseSkill(true) && !session::PassLevel::isWinFlag && !level->isRestChange;
}

engine::Routine DropController::UserMoveAction() {
    co_await engine::seconds(pollStep);
    // Once the level is won no action runs: the phase waits on.
    while (!afterMoveReady()) co_await engine::seconds(pollStep);
    if (RemoveControlle* match = RemoveControlle::Controlle.get()) match->_checkAction();
    co_await engine::seconds(pollStep);
    if (const CandySpawner* spawner = CandySpawner::spawn.get())
        spawner->forEachPiece([](CandyObj& piece) {
            if (piece.candy.Key == clearScreenKey)
                std::fill(std::begin(piece.isQingpingList), std::end(piece.isQingpingList), false);
        });
    co_await engine::seconds(pollStep);
    while (!afterMoveReady()) co_await engine::seconds(pollStep);
    co_await engine::seconds(beforeBelts);
    useTransfer();
    nowUserTransfer = false;
}

// Belts.

void DropController::useTransfer() {
    const Size size = LevelManager::Instance().GribVisibleSize;
    for (int c = 0; c < size.width; ++c)
        for (int r = 0; r < size.height; ++r) {
            const TransferCell cell = transferCell(r, c);
            if (cell.kind == TransferKind::conveyor && cell.starts()) Transfer(r, c);
        }
}

// Everything on the belt moves one cell on, and what stood on its last cell comes round to its first. The last
// cell's objects leave their grids first, so that each move below finds its new cell free.
void DropController::Transfer(int row, int col) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    GribSpawner* cells = GribSpawner::spawn.get();
    TopSpawner* covers = TopSpawner::spawn.get();
    if (!spawner || !cells || !spawner->at(row, col)) return;
    const std::vector<glm::ivec2> belt = beltFrom({row, col});
    if (belt.size() < 2) return;
    const glm::ivec2 last = belt.back();
    CandyObj* lastPiece = spawner->at(last.x, last.y);
    if (lastPiece) {
        lastPiece->candy.State = CandyState::MOVE;
        spawner->CandyObjArray.at(last.x, last.y) = nullptr;
    }
    BarrierObj* lastBarrier = cells->BarrierArray.get(last.x, last.y, nullptr);
    if (lastBarrier) cells->BarrierArray.at(last.x, last.y) = nullptr;
    TopObj* lastCover = covers ? covers->at(last.x, last.y) : nullptr;
    if (lastCover) covers->TopObjArray.at(last.x, last.y) = nullptr;
    for (std::size_t i = belt.size() - 1; i-- > 0;) {
        const glm::ivec2 from = belt[i], to = belt[i + 1];
        if (CandyObj* piece = spawner->at(from.x, from.y))
            piece->DropTo2(to.x, to.y);
        else
            spawner->CandyObjArray.at(to.x, to.y) = nullptr;
        if (BarrierObj* barrier = cells->BarrierArray.get(from.x, from.y, nullptr)) barrier->DropTo(to.x, to.y);
        if (TopObj* cover = covers ? covers->at(from.x, from.y) : nullptr) cover->DropTo(to.x, to.y);
        playBelt(*cells, from);
    }
    if (lastPiece) lastPiece->DropTo3(row, col);
    if (lastBarrier) lastBarrier->DropTo2(row, col);
    if (lastCover) lastCover->DropTo2(row, col);
    playBelt(*cells, last);
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->play(beltSound, soundGuard);
}

}  // namespace board
