// The fleas' cells, and a double flea splitting into two.
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

// Highest candy type that still counts as plain for a landing: 6 is accepted, 7 is not.
constexpr int lastColour = 6;

// Without a published level the board never counts as settled, so a waiting split goes on waiting
// until a level appears or the win flag is set.
bool settledForSplit() {
    const session::PassLevel* level = session::PassLevel::action.get();
    return level && level->isCanUseSkill(true) && !level->isRestChange;
}

}  // namespace

std::vector<BoardPosition> TopSpawner::fleaTargets(int row, int col) const {
    std::vector<BoardPosition> found;
    const RemoveControlle* match = RemoveControlle::Controlle.get();
    const CandySpawner* pieces = CandySpawner::spawn.get();
    if (!match || !pieces) return found;
    // For a flea at (3, 4) these are (2, 4), (4, 4), (3, 3) and (3, 5). Beside an edge some of
    // them lie off the board.
    const int cells[4][2] = {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
    for (const auto& cell : cells) {
        // CheckCandyNull has to return true for the cell to stay a candidate. The cover test alone
        // would let a position off the board pass, because at() answers null there too.
        if (!match->CheckCandyNull(cell[0], cell[1], false) || at(cell[0], cell[1])) continue;
        const CandyObj* piece = pieces->at(cell[0], cell[1]);
        if (piece && piece->candy.CandyType <= lastColour && piece->candy.skillType == SkillType::NONE)
            found.push_back({float(cell[0]), float(cell[1])});
    }
    return found;
}

void TopSpawner::AddFlea(int row, int col, int num) {
    startRoutine(AddFlea1(row, col, num));
}

engine::Routine TopSpawner::AddFlea1(int row, int col, int num) {
    // The reference is taken before the first wait, because the cover may be destroyed while the
    // routine sleeps and must then read as null.
    const engine::Ref<TopObj> splitting = at(row, col) ? engine::Ref<TopObj>(*at(row, col)) : engine::Ref<TopObj>();
    co_await engine::seconds(splitWait);
    // Once the level is won the splitting flea simply goes: no flea is made any more, and it must not stay.
    while (!session::PassLevel::isWinFlag && !settledForSplit()) co_await engine::seconds(splitWait);
    if (session::PassLevel::isWinFlag) {
        if (TopObj* cover = splitting.get())
            ui::BaseUIAnimation::instance().DestroyTopAnimation(*cover, cover->row(), cover->col());
        co_return;
    }
    // Targets are gathered only after the wait, since pieces and covers may have changed in the
    // meantime.
    std::vector<BoardPosition> targets = fleaTargets(row, col);
    if (ui::SoundController* player = ui::SoundController::Sound.get())
        player->Delayed_Play("flea_jump_to_break", splitSoundDelay);
    const engine::Vec2 from = foundation::DataManager::GetPositionByRowCol(row, col);
    for (int made = 0; made < num && !targets.empty(); ++made) {
        const std::size_t pick = std::size_t(engine::random().range(0, int(targets.size())));
        const BoardPosition to = targets[pick];
        // A chosen cell leaves the list, so two fleas of one split cannot land on the same cell.
        // With num 2 and a single target, one flea is made and the loop ends on the empty list.
        targets.erase(targets.begin() + std::ptrdiff_t(pick));
        engine::Node& flyer = engine::world().instantiate(TopObj::jumpObj, TopParent);
        flyer.setPosition(from);
        engine::tween(flyer)
            .move(foundation::DataManager::GetPositionByRowCol(int(to.x), int(to.y)), splitLeapSeconds)
            .ease(engine::Ease::linear);
        // The new cover enters the grid at once, while its flyer is still on the way, so another
        // split already sees the cell as taken.
        TopObj* born = NewTop(int(to.x), int(to.y), "T");
        if (!born) {
            flyer.destroy();
            continue;
        }
        // The cover stays hidden and locked until jumpEnd2 runs. The leap takes 0.25 s and the
        // landing wait is 0.5 s, so the cover shows about 0.25 s after the flyer arrives.
        if (born->tiaosao) born->tiaosao->setActive(false);
        born->LockTop = true;
        born->noJump = true;
        startRoutine(jumpEnd2(engine::Ref<TopObj>(*born), engine::Ref<engine::Node>(flyer)));
    }
    if (TopObj* cover = splitting.get()) {
        // The cover's own position is used instead of the routine's arguments, as it may have
        // moved during the wait. The grid entry is cleared only if it still points to this cover,
        // so a different one filed there survives. This also runs when no target was found: the
        // splitting flea goes either way.
        if (at(cover->row(), cover->col()) == cover) TopObjArray.at(cover->row(), cover->col()) = nullptr;
        cover->node().destroy();
    }
}

engine::Routine TopSpawner::jumpEnd2(engine::Ref<TopObj> obj, engine::Ref<engine::Node> jumpobj) {
    co_await engine::seconds(splitLandSeconds);
    if (TopObj* cover = obj.get()) {
        if (cover->tiaosao) cover->tiaosao->setActive(true);
        cover->LockTop = false;
    }
    // Checked apart from the cover, so the flyer is removed even when the cover was destroyed
    // before landing.
    if (engine::Node* flyer = jumpobj.get()) flyer->destroy();
}

}  // namespace board
