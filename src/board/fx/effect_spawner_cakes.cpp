// The effects of layered cakes, pies and the cake brought to an exit, and of the beads of a chain.
#include "board/fx/effect_spawner.h"

#include "engine/core/log.h"
#include "engine/particles/particles.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace board {
namespace {

using engine::Node;

constexpr float removalSeconds = 1.0f;
constexpr float cakeGoalSeconds = 1.2f;
constexpr float cakeGatherSeconds = 2.0f;
constexpr float pieGoalSeconds = 1.5f;

constexpr int firstCake = 8, lastCake = 11;
constexpr int firstPie = 19, lastPie = 22;
constexpr int firstBead = 58, lastBead = 67;

/// The crumbs a pie layer throws, by the pie's type less 19: lattice, crust, then cherries for the last two.
constexpr const char* pieCrumbs[] = {"board/pieces/pieCrumb1", "board/pieces/pieCrumb2", "board/pieces/pieCrumb3",
                                     "board/pieces/pieCrumb3"};

/// Gives the emitters of `effect`'s child `child` the picture `picture`. Emitters keep the picture they were read
/// with, so the child is made again with copies of them.
void repaint(Node& effect, const char* child, const std::string& picture) {
    Node* old = effect.child(child);
    auto* particles = old ? old->get<engine::Particles>() : nullptr;
    if (!particles) return;
    const engine::Picture* look = engine::world().resources().findPicture(picture);
    if (!look) {
        engine::log::error("the pie's crumbs have no picture {}", picture);
        return;
    }
    Node& fresh = effect.addChild(child);
    fresh.setPosition(old->position());
    auto& copy = fresh.add<engine::Particles>();
    for (const engine::Emitter& emitter : particles->emitters()) {
        engine::EmitterSettings settings = emitter.settings();
        settings.picture = look;
        copy.addEmitter(std::move(settings));
    }
    copy.play();
    old->destroy();
}

}  // namespace

bool EffectSpawner::PlayObjectRemoveEffect(int row, int col, int candyType) {
    if (candyType >= firstCake && candyType <= lastCake) {
        place("Machines/Effects/CakeParticle", *ParticleParent, row, col, removalSeconds);
        return true;
    }
    if (candyType >= firstPie && candyType <= lastPie) {
        Node& made = place("Machines/Effects/PieParticle", *ParticleParent, row, col, removalSeconds);
        // The template throws the lattice already; the later layers throw their own crumbs.
        if (candyType != firstPie) repaint(made, "pie_1", pieCrumbs[candyType - firstPie]);
        return true;
    }
    if (candyType >= firstBead && candyType <= lastBead) {
        place("Machines/Effects/HuaSuoParticle", *ParticleParent, row, col, removalSeconds);
        return true;
    }
    return false;
}

void EffectSpawner::CakeAnimation(Node& /*obj*/, int row, int col) {
    place("Machines/Effects/CakeGoal", *ParticleParent, row, col, cakeGoalSeconds);
}

void EffectSpawner::GatherCakeAnimation(Node& /*obj*/, int row, int col) {
    place("Machines/Effects/CakeGather", *ParticleParent, row, col, cakeGatherSeconds);
}

void EffectSpawner::PieAnimation(Node& /*obj*/, int row, int col, int iType) {
    Node& made = place("Machines/Effects/PieGoal", *ParticleParent, row, col, pieGoalSeconds);
    const auto keep = [iType](const std::string& part) {
        if (iType == 1) return part == "pie_1";
        if (iType == 2) return part == "pie_2";
        return part == "pie_3" || part == "jam";
    };
    for (const char* part : {"pie_1", "pie_2", "pie_3", "jam"})
        if (Node* child = made.child(part)) child->setActive(keep(part));
}

}  // namespace board
