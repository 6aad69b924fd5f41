#include "board/fx/effect_spawner.h"
#include "engine/scene/node.h"

namespace board {
namespace {

constexpr int exitDoor = 2;
constexpr float mouthOffset = 0.3f;  // from the cell's middle to the door's mouth, world units
constexpr float doorSeconds = 1.0f;

}  // namespace

void EffectSpawner::PlayDoorEffect(int row, int col, int type) {
    engine::Node& parent = ParticleParent ? *ParticleParent : node();
    const bool exit = type == exitDoor;
    engine::Node& flash = place(exit ? TopDoorParticleOut : TopDoorParticle, parent, row, col, doorSeconds);
    flash.setY(flash.position().y + (exit ? mouthOffset : -mouthOffset));
}

}  // namespace board
