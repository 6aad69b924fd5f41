// What the level session knows of the board's launchers and jelly: the cells a launcher may shoot at, whether a
// launcher is still busy, and the jelly goals.
#include "board/level/level_manager.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "foundation/table.h"
#include "session/bubble.h"
#include "session/pass_level.h"

namespace session {
namespace {

using board::CandyObj;

constexpr int plainTypes = 6;

// Rows from the bottom, and within a row columns from the left.
std::vector<glm::ivec2> shootable(bool leaveOutPainted) {
    std::vector<glm::ivec2> cells;
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return cells;
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) {
            const CandyObj* piece = spawner->at(r, c);
            if (!piece || piece->candy.skillType != board::SkillType::NONE || piece->issuoding) continue;
            if (piece->objRow().integer("type") > plainTypes) continue;
            if (leaveOutPainted && piece->candy.Key == "B") continue;
            cells.push_back({r, c});
        }
    return cells;
}

}  // namespace

std::vector<glm::ivec2> PassLevel::GetSwitchSkillPos_White_List2() const {
    return shootable(true);
}

std::vector<glm::ivec2> PassLevel::GetSwitchSkillPos_White_List3() const {
    return shootable(false);
}

bool PassLevel::isFsqShooting() const {
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return false;
    bool candyTargets = false, specialTargets = false, asked = false;
    const auto ask = [&] {
        if (asked) return;
        asked = true;
        candyTargets = !GetSwitchSkillPos_White_List2().empty();
        specialTargets = !GetSwitchSkillPos_White_List3().empty();
    };
    return spawner->anyPiece([&](const CandyObj& piece) {
        if (piece.isFSQShooting || piece.isJNFSQShooting) return true;
        if (!piece.isFSQReady && !piece.isJNFSQReady) return false;
        // A won level's launchers fire no more: one that the win's blasts charged holds nothing up.
        if (isWinFlag) return false;
        ask();
        return (piece.isFSQReady && candyTargets) || (piece.isJNFSQReady && specialTargets);
    });
}

void PassLevel::refreshTarget(int number) {
    int sum = 0;
    for (Bubble* counter : AllTargetBubbles) {
        if (counter->key == "GD") counter->SetBubbleNumber(number);
        sum += counter->value;
    }
    // The level-progress mark steps down once the goals add up to it (the analytics hook behind it does nothing).
    if (sum == targetindex && sum > 0) --targetindex;
}

}  // namespace session
