/*
 * Shows a barrier according to the table row of its key and moves it along the chain of stages in
 * that table. InitBarrier has to run first, as it sets the key and position the other methods
 * read. A strike through CheckRemove either switches to the next key or takes the barrier off the
 * grid and destroys its node a moment later.
 */
#include "board/objects/barrier_obj.h"

#include "board/fx/effect_spawner.h"
#include "board/logic/game_logic.h"
#include "board/objects/ice_cream_obj.h"
#include "board/objects/object_pictures.h"
#include "board/spawn/grib_spawner.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

constexpr int soundGuard = 300;

const foundation::TableRow& rowOf(const std::string& key) {
    return foundation::DataManager::Instance().dDataGameBarrier.at(key);
}

}  // namespace

void BarrierObj::InitBarrier(int row, int col, const std::string& key) {
    barrier = Barrier{key, {row, col}, 0};
    node().setPosition(foundation::DataManager::GetPositionByRowCol(row, col));
    setLook();
}

// Runs again for every stage, so the Image is added only once and then reused. A type without a
// picture hides the image and leaves the node's size as it was.
void BarrierObj::setLook() {
    barrier.Type = rowOf(barrier.Key).integer("type");
    auto* image = node().get<engine::Image>();
    if (!image) image = &node().add<engine::Image>();
    const std::string picture = barrierPicture(barrier.Type);
    image->setEnabled(!picture.empty());
    if (picture.empty()) return;
    image->setPicture(picture);
    if (auto natural = image->naturalSize()) node().setSize(*natural);
}

void BarrierObj::changeTo(const std::string& key) {
    barrier.Key = key;
    setLook();
}

// Each stage reports once as it is struck; the last stage goes, and may free an ice cream beneath.
void BarrierObj::CheckRemove() {
    const foundation::TableRow& row_ = rowOf(barrier.Key);
    // Without this flag a strike does nothing at all: no sound, no report, no change of stage.
    if (!row_.flag("iseffect")) return;
    if (const std::string& sound = row_.text("sound"); !sound.empty())
        if (ui::SoundController* player = ui::SoundController::Sound.get()) player->play(sound, soundGuard);
    // The report and the effect come before changeTo, which overwrites Key and Type, so both get
    // the stage that was struck.
    if (GameLogic* logic = GameLogic::action.get()) logic->removeObj(*this);
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) fx->PlayBarrierRemoveEffect(row(), col(), barrier.Type);
    if (const std::string next = row_.text("nextlevel"); !next.empty()) {
        changeTo(next);
        return;
    }
    GribSpawner* cells = GribSpawner::spawn.get();
    // The slot is cleared only while it still holds this barrier, so another one standing there is
    // kept.
    if (cells && cells->BarrierArray.inside(row(), col()) && cells->BarrierArray.at(row(), col()) == this)
        cells->BarrierArray.at(row(), col()) = nullptr;
    startRoutine(destroyLater());
    // The slot has been emptied by now, so a look through BarrierArray no longer finds this
    // barrier here.
    if (cells)
        if (IceCreamObj* ice = cells->IceArray.get(row(), col(), nullptr)) ice->checkRemove();
}

engine::Routine BarrierObj::destroyLater() {
    co_await engine::seconds(goneAfter);
    node().destroy();
}

}  // namespace board
