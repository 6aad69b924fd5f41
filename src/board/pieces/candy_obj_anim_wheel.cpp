// The clear-screen wheel's firing sequence, played by the companion of the wheel's first part.
#include "board/fx/effect_spawner.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace board {
namespace {

constexpr int atWheelCentre = 1;  // the effects stand in the middle of the wheel's two cells by two
constexpr float chargeSeconds = 5.0f;
constexpr float flashSeconds = 2.0f;
constexpr float chargeStart = 0.2f;
constexpr float sequenceEnd = 4.3f;
constexpr float lastShrink = 0.1f;

}  // namespace

void CandyObjAnim::QPDouble(engine::Node& topCandy) {
    startRoutine(wheelSequence(engine::Ref<engine::Node>(topCandy)));
}

// The wheel stays busy (WAIT, which no pass consumes) for the whole sequence, so nothing else starts meanwhile.
engine::Routine CandyObjAnim::wheelSequence(engine::Ref<engine::Node> top) {
    CandyObj& owner = *candyObjScript;
    owner.candy.State = CandyState::WAIT;
    const int row = owner.row(), col = owner.col();
    const auto particle = [&](const char* name, float seconds) {
        if (EffectSpawner* live = EffectSpawner::spawn.get())
            live->PlayParticularParticle(name, row, col, seconds, atWheelCentre);
    };
    particle("ColorStart", flashSeconds);
    engine::tween(piece()).scale(1.0f, chargeStart);
    if (engine::Node* charge = top.get()) {
        engine::tween(*charge).scale(1.0f, 1.0f).ease(engine::Ease::outSine);
        engine::tween(*charge).scale(1.1f, 0.2f).delay(1.2f).ease(engine::Ease::outSine);
        engine::tween(*charge).scale(0.0f, 0.3f).delay(4.0f).ease(engine::Ease::inBack);
    }
    co_await engine::seconds(chargeStart);
    particle("CC", chargeSeconds);
    co_await engine::seconds(sequenceEnd - chargeStart);
    particle("ColorTop", flashSeconds);
    particle("ColorEnd", flashSeconds);
    if (engine::Node* charge = top.get()) engine::tween(*charge).scale(0.0f, lastShrink).ease(engine::Ease::inBack);
    co_await engine::seconds(lastShrink);
    if (engine::Node* charge = top.get()) charge->destroy();
    if (SkillController* skills = SkillController::Controlle.get()) skills->PDestroyQP(row, col, false);
}

}  // namespace board
