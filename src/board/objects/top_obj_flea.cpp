// A flea's jump after a move: it leaps onto a plain neighbouring piece that has no cover, and the cover it leaves
// goes once it lands.
#include "board/objects/top_obj.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

constexpr float crouchSeconds = 0.25f;  // the flea gathers itself before it leaves
constexpr float leapSeconds = 0.25f;
constexpr int jumpSoundGuard = 300;

}  // namespace

void TopObj::jump() {
    // A flea still landing from a jump of this same pass stays where it lands.
    if (!isFlea() || isRemove || isJump || LockTop) return;
    if (noJump) {
        noJump = false;
        return;
    }
    TopSpawner* spawner = TopSpawner::spawn.get();
    if (!spawner) return;
    const std::vector<BoardPosition> targets = spawner->fleaTargets(row(), col());
    if (targets.empty()) return;
    const BoardPosition to = targets[std::size_t(engine::random().range(0, int(targets.size())))];
    if (tiaosao) {
        tiaosao->destroy();
        tiaosao = nullptr;
    }
    if (ui::SoundController* player = ui::SoundController::Sound.get())
        player->play("flea_jump_to_candy", jumpSoundGuard);
    jumpobj = &engine::world().instantiate(jumpObj, node().parent());
    jumpobj->setPosition(node().position());
    if (auto* animator = jumpobj->get<engine::Animator>(); animator && top.Key == "T2") animator->setSkin("flea2");
    isJump = true;
    TopObj* landed = spawner->NewTop(int(to.x), int(to.y), top.Key);
    if (landed) {
        if (landed->tiaosao) landed->tiaosao->setActive(false);
        landed->LockTop = true;
    }
    engine::tween(*jumpobj)
        .move(foundation::DataManager::GetPositionByRowCol(int(to.x), int(to.y)), leapSeconds)
        .delay(crouchSeconds)
        .ease(engine::Ease::linear)
        .onComplete([self = engine::Ref<TopObj>(*this),
                     target = landed ? engine::Ref<TopObj>(*landed) : engine::Ref<TopObj>()] {
            if (TopObj* cover = self.get()) cover->jumpEnd(target);
        });
}

void TopObj::jumpEnd(const engine::Ref<TopObj>& landed) {
    if (TopObj* cover = landed.get()) {
        if (cover->tiaosao) cover->tiaosao->setActive(true);
        cover->LockTop = false;
    }
    isJump = false;
    leaveGrid();
    if (jumpobj) jumpobj->destroy();
    jumpobj = nullptr;
    node().destroy();
}

}  // namespace board
