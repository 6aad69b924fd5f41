// A cake brought down onto an exit leaves the board there and counts for its goal.
#include "board/pieces/candy_obj.h"
#include "board/spawn/top_spawner.h"
#include "engine/scene/node.h"

namespace board {
namespace {

constexpr const char* cakeKey = "DG";
constexpr const char* exitKey = "S";

}  // namespace

void CandyObj::shouji() {
    if (candy.Key != cakeKey || candy.State != CandyState::NONE || !node().activeInHierarchy()) return;
    const TopSpawner* covers = TopSpawner::spawn.get();
    if (!covers || covers->keyAt(row(), col()) != exitKey) return;
    Destroy();
}

}  // namespace board
