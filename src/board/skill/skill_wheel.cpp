// The clear-screen wheel's blast: its charge effect, then squares that grow from the wheel ten times over and take
// every piece that a blast may take, the farther the later.
#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "engine/clip/animator.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "ui/sound_controller.h"

#include <algorithm>

namespace board {
namespace {

using foundation::DataManager;

constexpr float chargeDelay = 1.0f;
constexpr float soundDelay = 0.3f;
constexpr int rings = 10;
// The squares wait 3 units more each time: 3 for the first one outside the wheel, 27 for the last.
constexpr int delayPerRing = 3;
constexpr float afterBlast = 0.1f;

// Null stands for a cell off the board as well as an empty one, so the growing squares may overrun
// the edges.
CandyObj* pieceOn(int row, int col) {
    const Size size = LevelManager::Instance().GribVisibleSize;
    if (row < 0 || col < 0 || row >= size.height || col >= size.width) return nullptr;
    CandySpawner* spawner = CandySpawner::spawn.get();
    return spawner ? spawner->at(row, col) : nullptr;
}

// The wheel's four cells, its first part first.
std::vector<glm::ivec2> wheelCells(int row, int col) {
    return {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
}

}  // namespace

void SkillController::QPEffect(int row, int col) {
    startRoutine(wheelEffect(row, col));
}

engine::Routine SkillController::wheelEffect(int row, int col) {
    engine::Ref<CandyObj> wheel(pieceOn(row, col));
    engine::Node& charge = placeEffect(Candy2cTemplate, row, col);
    const float half = DataManager::CandySzie * 0.5f;
    // The wheel takes its own row and the one below, its own column and the one to the right. Half
    // a cell right and half a cell down is therefore the middle of the four.
    charge.setPosition(charge.position() + engine::Vec2{half, -half});
    charge.setScale(0);
    engine::Ref<engine::Node> chargeRef(charge);
    co_await engine::seconds(chargeDelay);
    engine::Node* alive = chargeRef.get();
    // If the charge was destroyed during the delay, the sound is dropped along with the animation.
    if (!alive) co_return;
    if (CandyObj* piece = wheel.get(); piece && piece->candyObjAnim) piece->candyObjAnim->QPDouble(*alive);
    if (engine::Node* holder = alive->child("Candy2C"))
        if (auto* animator = holder->get<engine::Animator>()) animator->trigger("Play_Long");
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->Delayed_Play("skill_c_big", soundDelay);
}

void SkillController::PDestroyQP(int row, int col, bool islaying) {
    startRoutine(wheelBlast(row, col, islaying));
}

engine::Routine SkillController::wheelBlast(int row, int col, bool islaying) {
    const std::vector<glm::ivec2> own = wheelCells(row, col);
    const auto isOwn = [&own](int r, int c) {
        return std::find(own.begin(), own.end(), glm::ivec2{r, c}) != own.end();
    };
    std::vector<CandyObj*> taken;
    int total = 0;
    // With num at 0 the square is just the wheel's four cells and takes nothing. At 1 it is 4 by
    // 4, at 9 it is 20 by 20, always centred on the wheel.
    for (int num = 0; num < rings; ++num)
        for (int r = row - 1 - num; r <= row + num; ++r)
            for (int c = col - num; c <= col + 1 + num; ++c) {
                CandyObj* piece = pieceOn(r, c);
                if (!piece || isOwn(r, c) || !CheckRemove(r, c)) continue;
                // Each piece is hit once: an object that stays (a launcher, a machine) is not charged ten times.
                if (std::find(taken.begin(), taken.end(), piece) != taken.end()) continue;
                // Listed before the protection test, so a piece that is skipped there is not tried
                // again by the larger squares. The pointers serve only for comparison.
                taken.push_back(piece);
                piece->candy.RemoveIndex = float(delayPerRing * num);
                if (islaying && isCanLaying(r, c)) piece->candy.islaying = true;
                // Cleared ahead of the test below, so even a piece that stays loses its special
                // and cannot set off a blast of its own.
                piece->candy.skillType = SkillType::NONE;
                if (piece->candy.isProtect || piece->candy.State != CandyState::NONE) {
                    piece->candy.RemoveIndex = 0;
                    continue;
                }
                piece->candy.isSkillRemove = true;
                piece->Destroy();
                total += CalcScore::Instance().iCandyBase;
            }
    // The bubble takes its colour from the wheel's first part, so this must come before the parts
    // are despawned; an empty cell gives 0.
    const CandyObj* first = pieceOn(row, col);
    if (EffectSpawner* fx = EffectSpawner::spawn.get())
        fx->CreateScoreBubble(row, col, total, first ? first->candy.CandyType : 0);
    // The wheel's own cells were left out of the squares and are cleared here. The key test spares
    // another piece that may stand in one of them, and each part leaves the list before it is
    // despawned.
    for (const glm::ivec2 cell : own)
        if (CandyObj* part = pieceOn(cell.x, cell.y); part && part->candy.Key == "QP") {
            part->RemoveFromList(cell.x, cell.y);
            part->DespawnCandy();
        }
    co_await engine::seconds(afterBlast);
}

}  // namespace board
