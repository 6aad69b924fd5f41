// The boosters' effects on the board: the dropper's pulse and drops, and the brush's strokes.
#include "board/fx/effect_spawner.h"
#include "board/pieces/candy_obj.h"
#include "engine/clip/animator.h"
#include "engine/core/ease.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "session/skill_level.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

using engine::Node;
using engine::Ref;

constexpr int pulseOrder = 6;
// The target's beats, 0.1 s apart from 0 s, then its swell to the largest and its way back.
constexpr float pulseBeats[] = {0.9f, 1.1f, 1.0f, 1.2f, 1.1f, 1.3f, 1.2f, 1.4f, 1.3f};
constexpr float beatSeconds = 0.1f;
constexpr float swellScale = 2.0f, swellSeconds = 0.2f;
// Counted from the start of the pulse, not from the end of the swell. Nine beats of 0.1 s and a
// swell of 0.2 s reach full size at 1.1 s, the sprite holds it until 1.3 s and is back to scale 1
// at 3.3 s. Added beats therefore need a longer delay, or the two tweens would pull at the scale
// together.
constexpr float backDelay = 1.3f, backSeconds = 2.0f;

engine::Animator* animatorOf(Node& node) {
    if (auto* animator = node.get<engine::Animator>()) return animator;
    return node.getInChildren<engine::Animator>(true);
}

void sweepFrom(const Ref<CandyObj>& candy) {
    session::SkillLevel* boosters = session::SkillLevel::action.get();
    if (boosters && candy) boosters->DropperFlyCandy(*candy);
}

/// Plays "use" on a brush and, at its event, sends it across; the row's brush also sounds.
void stroke(Node& brush, engine::Vec2 to, bool sounds) {
    // Both the event handler and the tween's end run after this function has returned, so they
    // share a reference and test it instead of keeping the brush's address.
    const Ref<Node> held(brush);
    const auto cross = [held, to, sounds] {
        if (!held) return;
        if (sounds)
            if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow("item_knife");
        engine::tween(*held).move(to, EffectSpawner::brushSeconds).ease(engine::Ease::linear).onComplete([held] {
            if (held) held->destroy();
        });
    };
    engine::Animator* animator = animatorOf(brush);
    if (!animator || !animator->hasClip("use")) {
        engine::log::error("the brush {} has no clip \"use\": it crosses at once", brush.name());
        // Without the clip its event would never fire; crossing now still brings the brush to its
        // end, where it is destroyed.
        cross();
        return;
    }
    animator->onEvent("use", brush, [cross](const engine::ClipEvent&) { cross(); });
    animator->play("use");
}

}  // namespace

void EffectSpawner::Createskill_dropper(CandyObj& candy) {
    candy.HideCellTips();
    Node& sprite = candy.render ? *candy.render : candy.node();
    sprite.setOrder(pulseOrder);
    engine::Tween beats = engine::tween(sprite);
    for (const float beat : pulseBeats) beats.scale(beat, beatSeconds).then();
    // The piece may be removed during the 1.1 s of the pulse, so the handler holds a reference and
    // sweepFrom tests it before starting the sweep.
    beats.scale(swellScale, swellSeconds).ease(engine::Ease::outSine).onComplete([held = Ref<CandyObj>(candy)] {
        sweepFrom(held);
    });
    engine::tween(sprite).scale(1, backSeconds).delay(backDelay);
}

void EffectSpawner::Skill_dropperFly(Node& obj, std::vector<engine::Vec2> waypoints, CandyObj& mObj, bool islaying) {
    const Ref<Node> drop(obj);
    const Ref<CandyObj> piece(mObj);
    engine::tween(obj)
        .path(std::move(waypoints), dropSeconds, engine::Path::catmullRom)
        .ease(engine::Ease::inOutSine)
        .onComplete([drop, piece, islaying, self = Ref<EffectSpawner>(*this)] {
            if (piece) {
                if (session::SkillLevel* boosters = session::SkillLevel::action.get()) boosters->Createpar_jam(*piece);
                // Set on landing, 0.2 s ahead of Destroy, so the flag is already on the piece when
                // it is removed.
                if (islaying) piece->candy.islaying = true;
            }
            // The drop goes even when its target vanished during the flight; only the steps that
            // follow need the piece.
            if (drop) drop->destroy();
            if (!self || !piece) return;
            // The wait runs on the spawner's own node, since the drop has just been destroyed and
            // could not carry it. The piece goes about 1.2 s after launch.
            engine::tween(self->node()).wait(dropPieceDelay).onComplete([piece] {
                // Tested again because something else may have removed the piece, or begun to,
                // within the 0.2 s.
                if (piece && !piece->node().destroying()) piece->Destroy();
            });
        });
}

void EffectSpawner::CreateSkill_brush(Node& obj1, Node& obj2, engine::Vec2 CandyPos1, engine::Vec2 CandyPos2) {
    stroke(obj1, CandyPos1, true);
    stroke(obj2, CandyPos2, false);
}

}  // namespace board
