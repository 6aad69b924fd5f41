// What the match controller does once a move has settled, and the locked chains of beads that it looks at on
// every tick.
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace board {
namespace {

constexpr std::string_view lockKey = "topQ", chainEndKey = "topZ";
constexpr std::string_view unlockSound = "obstacle_chainlock";
constexpr std::string_view biscuitKeys[] = {"bgdj1", "bgdj2", "bgdj3"};

constexpr glm::ivec2 above{1, 0}, below{-1, 0}, leftOf{0, -1}, rightOf{0, 1};

struct Bead {
    std::string_view key;
    glm::ivec2 first;
    glm::ivec2 second;  // {0, 0} for a bead at the end of a chain, which joins one neighbour only
};

// The sides by which each bead's rope leaves it, first and second.
constexpr Bead beads[] = {
    {"bgs1", below, rightOf},  {"bgs2", below, leftOf}, {"bgs3", above, rightOf}, {"bgs4", above, leftOf},
    {"bgs5", rightOf, {}},     {"bgs6", leftOf, {}},    {"bgs7", above, {}},      {"bgs8", below, {}},
    {"bgs9", leftOf, rightOf}, {"bgs10", above, below},
};

const Bead* beadOf(const std::string& key) {
    for (const Bead& bead : beads)
        if (bead.key == key) return &bead;
    return nullptr;
}

bool isBiscuit(const std::string& key) {
    return std::find(std::begin(biscuitKeys), std::end(biscuitKeys), key) != std::end(biscuitKeys);
}

}  // namespace

void RemoveControlle::_checkAction() {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->PlayDoubleSonudLv();
    // The covers are taken before any jumps: a flea that lands further on in board order is not met again.
    if (TopSpawner* covers = TopSpawner::spawn.get()) {
        std::vector<engine::Ref<TopObj>> all;
        for (int c = 0; c < covers->TopObjArray.width(); ++c)
            for (int r = 0; r < covers->TopObjArray.height(); ++r)
                if (TopObj* cover = covers->at(r, c)) all.emplace_back(*cover);
        for (const engine::Ref<TopObj>& cover : all)
            if (cover) cover->jump();
    }
    jellyActions();
    // The colour-changing candies, from a list taken first: a change makes no new piece, but keep to board order.
    if (CandySpawner* spawner = CandySpawner::spawn.get()) {
        std::vector<engine::Ref<CandyObj>> pieces;
        for (CandyObj* piece : spawner->pieces()) pieces.emplace_back(*piece);
        for (const engine::Ref<CandyObj>& piece : pieces)
            if (piece) piece->ChangeColorCandy();
    }
}

void RemoveControlle::checkChainLocks() {
    TopSpawner* covers = TopSpawner::spawn.get();
    if (!covers) return;
    std::vector<glm::ivec2> locks;
    for (int c = 0; c < covers->TopObjArray.width(); ++c)
        for (int r = 0; r < covers->TopObjArray.height(); ++r)
            if (covers->keyAt(r, c) == lockKey) locks.emplace_back(r, c);
    for (const glm::ivec2 lock : locks) CheckHuaSuo(lock.x, lock.y);
}

// The chain is gathered from the lock along the beads' ropes up to its end. Its two ends lie side by side on a
// closed chain: the walk then leaves the lock by the side away from the end and comes round to it.
void RemoveControlle::CheckHuaSuo(int row, int col) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    TopSpawner* covers = TopSpawner::spawn.get();
    if (!spawner || !covers || !spawner->at(row, col)) return;
    const auto holds = [spawner](glm::ivec2 cell) { return spawner->at(cell.x, cell.y) != nullptr; };
    const auto isEnd = [covers](glm::ivec2 cell) { return covers->keyAt(cell.x, cell.y) == chainEndKey; };
    std::vector<glm::ivec2> chain{{row, col}};
    const auto gathered = [&chain](glm::ivec2 cell) {
        return std::find(chain.begin(), chain.end(), cell) != chain.end();
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const glm::ivec2 at = chain[i];
        const Bead* bead = beadOf(spawner->at(at.x, at.y)->candy.Key);
        if (!bead) continue;
        const glm::ivec2 first = at + bead->first;
        if (bead->second == glm::ivec2{}) {
            if (holds(first) && !gathered(first)) chain.push_back(first);
            continue;
        }
        const glm::ivec2 second = at + bead->second;
        if (i == 0) {
            if (!holds(first)) continue;
            if (isEnd(first) && holds(second)) chain.push_back(second);
            if (isEnd(second)) chain.push_back(first);
            continue;
        }
        glm::ivec2 next = first;
        if (!holds(first) || gathered(first)) {
            if (!holds(second) || gathered(second)) continue;
            next = second;
        }
        chain.push_back(next);
        if (isEnd(next)) break;
    }
    for (const glm::ivec2 cell : chain)
        if (isBiscuit(covers->keyAt(cell.x, cell.y))) return;
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow(unlockSound);
    for (const glm::ivec2 cell : chain) {
        if (CandyObj* piece = spawner->at(cell.x, cell.y)) piece->Destroy();
        const std::string key = covers->keyAt(cell.x, cell.y);
        if (key != lockKey && key != chainEndKey) continue;
        TopObj* cover = covers->at(cell.x, cell.y);
        covers->TopObjArray.at(cell.x, cell.y) = nullptr;
        cover->node().destroy();
    }
}

}  // namespace board
