// The jelly steps of the after-move actions.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/random.h"

#include <algorithm>

namespace board {
namespace {

bool frozen(const CandyObj& piece) {
    const std::string cover = piece.coverKey();
    return cover == "X1" || cover == "X2";
}

std::vector<CandyObj*> piecesWithKey(const CandySpawner& spawner, const std::string& key) {
    std::vector<CandyObj*> found;
    spawner.forEachPiece([&](CandyObj& piece) {
        if (piece.candy.Key == key) found.push_back(&piece);
    });
    return found;
}

// The jelly of `key` that is free to spread: not frozen, and with a neighbour to take.
std::vector<CandyObj*> spreading(const CandySpawner& spawner, const std::string& key) {
    std::vector<CandyObj*> found;
    for (CandyObj* jelly : piecesWithKey(spawner, key))
        if (!frozen(*jelly) && !jelly->getJelly().empty()) found.push_back(jelly);
    return found;
}

CandyObj* drawn(const std::vector<CandyObj*>& list) {
    return list[std::size_t(engine::random().range(0, int(list.size())))];
}

}  // namespace

void RemoveControlle::jellyActions() {
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return;
    // Growth: the grown jelly with the most jelly beside it (the last of equals) thickens one of them.
    if (isJelly) {
        CandyObj* grower = nullptr;
        std::size_t most = 0;
        for (CandyObj* jelly : piecesWithKey(*spawner, "GD2")) {
            if (frozen(*jelly)) continue;
            const std::size_t beside = jelly->getJellyCount().size();
            if (beside > 0 && beside >= most) grower = jelly, most = beside;
        }
        if (grower) grower->UpJelly();
    }
    // Spread: one jelly takes a neighbour; grown jelly only when no one-layer jelly can.
    const std::vector<CandyObj*> free = spreading(*spawner, "GD");
    if (free.empty() && isJelly) {
        if (const auto grown = spreading(*spawner, "GD2"); !grown.empty()) drawn(grown)->Jelly(3);
    } else if (!free.empty() && isJelly) {
        drawn(free)->Jelly(1);
    }
    // The jelly machines work only when no jelly is left that is not frozen.
    const std::vector<CandyObj*> machines = piecesWithKey(*spawner, "GDFSQ");
    if (machines.empty() || !free.empty() || !isJelly) return;
    const bool jellyLeft = spawner->anyPiece(
        [](const CandyObj& piece) { return (piece.candy.Key == "GD" || piece.candy.Key == "GD2") && !frozen(piece); });
    if (jellyLeft) return;
    for (CandyObj* machine : machines) machine->JellyMachine();
}

}  // namespace board
