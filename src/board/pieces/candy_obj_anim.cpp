/*
 * Plays the timed motions of one board piece and hands control back to its CandyObj when they
 * finish. Two nodes share the work: the parent node travels between cells, while the sprite node
 * carries small offsets, squashes and jitters around zero. A typical move stops older tweens, sets
 * candy.State, starts new tweens and calls an owner method such as MoveEnd or DropEnd on
 * completion. The colour sequences are routines whose waits are matched to the tweens they start.
 * awake must have found the owner before a motion runs.
 */
#include "board/pieces/candy_obj_anim.h"

#include "board/fx/cell_obj.h"
#include "board/fx/effect_spawner.h"
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

#include <cmath>

namespace board {
namespace {

using engine::Ease;
using engine::tween;
using engine::Vec2;
using foundation::DataManager;

constexpr float swapShare = 0.78f;  // the swap tween is shorter than the time the swap check waits
constexpr float oneTimeMargin = 0.02f;
constexpr float landingRise = 0.12f;
constexpr float bumpNudge = 0.1f;

Vec2 cellPosition(const Candy& candy) {
    return DataManager::GetPositionByRowCol(int(candy.Position.x), int(candy.Position.y));
}

// Steps of a fall by its distance in world units.
int fallSteps(float d) {
    // Upper bounds are exclusive, so a distance of exactly 1 counts as 2 steps. From 6.5 units up
    // the answer stays 9, which caps a kind 1 fall at 3 * 0.26 * 0.9 = 0.702 s.
    if (d < 1) return 1;
    if (d < 2) return 2;
    if (d < 3) return 3;
    if (d < 3.5f) return 4;
    if (d < 4) return 5;
    if (d < 5) return 6;
    if (d < 5.5f) return 7;
    if (d < 6.5f) return 8;
    return 9;
}

float shortStretch(float e) {
    // The limit sits just above one cell, so a fall of about one cell gets a fifth more time. For
    // kinds 2 and 4 the distance arrives already scaled, and the scaled figure is what is tested.
    return e < DataManager::CandySzie + 0.08f ? e * 1.2f : e;
}

}  // namespace

// Only StyleA and StyleB replace speed; the other styles keep the value the field already holds.
void CandyObjAnim::awake() {
    candyObjScript = node().parent() ? node().parent()->get<CandyObj>() : nullptr;
    if (animationStyle == AnimationStyle::StyleA) speed = styleASpeed;
    if (animationStyle == AnimationStyle::StyleB) speed = styleBSpeed;
}

engine::Node& CandyObjAnim::piece() const {
    return *node().parent();
}

float CandyObjAnim::GetOneTime() const {
    // This wait outlasts a one-cell MoveTo only while 22% of CandySzie / speed exceeds 0.02 s,
    // that is while a cell takes more than about 0.091 s. Raising speed or swapShare eats into
    // that gap.
    return DataManager::CandySzie / speed - oneTimeMargin;
}

// Clearing the flags does not stop a jitter at once: its loop sees the flag after the current step
// and then centres the sprite.
void CandyObjAnim::Reset() {
    onShaking = false;
    IsFouronShaking = false;
    node().setScale(1);
    node().setPosition({0, 0});
    piece().setScale(1);
}

// Leaves the shaking flags as they are, so a running jitter goes on with its next step.
void CandyObjAnim::PlayStatic() {
    engine::killTweens(node(), engine::TweenKinds::all);
    node().setPosition({0, 0});
    node().setRotation(0);
}

void CandyObjAnim::MoveTo(Vec2 target) {
    node().setScale(1);
    engine::killTweens(node());
    candyObjScript->setColliderOn(false);
    candyObjScript->candy.State = CandyState::MOVE;
    engine::killTweens(piece());
    // The time follows from the way still to go: at speed 4 one unit takes 0.25 * 0.78 = 0.195 s.
    const float distance = glm::length(target - piece().position());
    CandyObj* owner = candyObjScript;
    tween(piece()).move(target, distance / speed * swapShare).ease(Ease::linear).onComplete([owner] {
        owner->MoveEnd();
    });
}

void CandyObjAnim::Exchange(Vec2 otherWorld) {
    engine::Node& p = piece();
    // The way back is fixed in world space before anything moves. The piece is out by 0.09 s,
    // waits until 0.17 s and is back by 0.26 s; the last scale tween ends at 0.251 s, just before
    // SwithOutEnd.
    const Vec2 start = p.worldPosition();
    engine::killTweens(p);
    CandyObj* owner = candyObjScript;
    tween(p).move(otherWorld, 0.09f).inWorld().ease(Ease::outQuad);
    tween(p).scale(1.7f, 0.045f).then().scale(1.0f, 0.045f);
    tween(p).scale(1.7f, 0.045f).delay(0.17f);
    tween(p).scale(1.0f, 0.045f).delay(0.206f);
    tween(p).wait(0.17f).then().move(start, 0.09f).inWorld().onComplete([owner] { owner->SwithOutEnd(); });
}

// A direction outside 1 to 4 leaves the offset at zero, so the piece pulses and rocks in place.
// The nudge takes 0.15 + 0.1 + 0.15 = 0.4 s and the rocking 0.21 s, so SwithOutEnd comes after
// about 0.61 s.
void CandyObjAnim::Exchange2(int direction, bool isSelect) {
    if (isSelect) node().setOrder(5);
    engine::Node& p = piece();
    const Vec2 start = p.position();
    Vec2 offset{0, 0};
    if (direction == 1) offset = {0, bumpNudge};
    if (direction == 2) offset = {0, -bumpNudge};
    if (direction == 3) offset = {-bumpNudge, 0};
    if (direction == 4) offset = {bumpNudge, 0};
    engine::killTweens(p);
    tween(p).scale(1.2f, 0.075f).then().scale(1.0f, 0.075f);
    tween(p).scale(1.2f, 0.075f).delay(0.25f);
    tween(p).scale(1.0f, 0.075f).delay(0.31f);
    CandyObj* owner = candyObjScript;
    engine::Node* sprite = &node();
    const float angle = p.rotation();
    tween(p).move(start + offset, 0.15f).then().wait(0.1f).then().move(start, 0.15f).onComplete([owner, sprite, angle] {
        sprite->setOrder(2);
        engine::Node& moved = *sprite->parent();
        tween(moved)
            .rotate(angle + 20, 0.07f)
            .then()
            .rotate(angle - 15, 0.07f)
            .then()
            .rotate(angle, 0.07f)
            .onComplete([owner] { owner->SwithOutEnd(); });
    });
}

float CandyObjAnim::dropSeconds(float d, int kind) {
    switch (kind) {
        // Grows with the square root of the steps: 3.2 units are 4 steps, so 2 * 0.26 * 0.9 =
        // 0.468 s.
        case 1: return std::sqrt(float(fallSteps(d))) * 0.26f * 0.9f;
        case 2: return shortStretch(d * 1.05f) * 0.14f * 0.9f;
        case 3: return shortStretch(d) * 0.18f * 0.9f;
        case 4: return shortStretch(d * 0.9f) * 0.18f * 0.9f;
        case 6: return d * 0.552f * 0.9f;
        // Kind 5 ends up here too: the time is fixed, so a longer way is covered faster.
        default: return 0.12075f;
    }
}

void CandyObjAnim::IEDrop(int kind) {
    node().setScale(1);
    engine::killTweens(node());
    Candy& candy = candyObjScript->candy;
    candy.State = CandyState::MOVING;
    candyObjScript->setColliderOn(false);
    candy.State = CandyState::MOVE;
    engine::Node& p = piece();
    engine::killTweens(p);
    // The target comes from candy.Position, so the caller must store the new cell there first. A
    // piece that already stands on it still takes 0.234 s with kind 1 and no time with kind 6.
    const Vec2 target = cellPosition(candy);
    const float d = glm::length(target - p.position());
    const Ease ease = kind == 1 ? Ease::inSine : kind == 5 ? Ease::outQuad : Ease::linear;
    CandyObj* owner = candyObjScript;
    tween(p).move(target, dropSeconds(d, kind)).ease(ease).onComplete([owner] { owner->DropEnd(); });
}

void CandyObjAnim::PlayMoveEnd() {
    node().setScale(1);
    engine::killTweens(node());
    Candy& candy = candyObjScript->candy;
    // A piece that is already being removed keeps its state and is not marked as moving again.
    if (candy.State != CandyState::REMOVING && candy.State != CandyState::REMOVEEND) candy.State = CandyState::MOVING;
    landing(false);
}

void CandyObjAnim::landing(bool movestate) {
    CandyObj* owner = candyObjScript;
    // A track move sets mMoveType through SetDirection, and a Hard piece then gets a single nudge
    // along one axis. The owner's state change waits until its 0.3 s are over.
    if (mMoveType != MoveType::NONE && candyStyle == CandyStyle::Hard) {
        if (animationStyle != AnimationStyle::StyleA && animationStyle != AnimationStyle::StyleB) return;
        Vec2 offset{0, landingRise};
        if (animationStyle == AnimationStyle::StyleA) {
            if (mMoveType == MoveType::UP) offset = {0, -landingRise};
            if (mMoveType == MoveType::DOWN) offset = {0, landingRise};
            if (mMoveType == MoveType::lEFT) offset = {landingRise, 0};
            if (mMoveType == MoveType::RIGHT) offset = {-landingRise, 0};
        }
        tween(node())
            .move(offset, 0.15f)
            .ease(Ease::outSine)
            .then()
            .move({0, 0}, 0.15f)
            .ease(Ease::linear)
            .onComplete([owner, movestate] { owner->DropEndAnimChangeState(movestate); });
        return;
    }
    if (animationStyle == AnimationStyle::None || animationStyle == AnimationStyle::StyleC) return;
    // Four stages, 0.55 s in all; the last returns to scale 1 before the owner changes state.
    if (candyStyle == CandyStyle::Soft) {
        tween(node())
            .scale({1.25f, 0.85f}, 0.15f)
            .ease(Ease::outSine)
            .then()
            .scale({0.85f, 1.2f}, 0.15f)
            .ease(Ease::inSine)
            .then()
            .scale({1.1f, 0.9f}, 0.15f)
            .ease(Ease::linear)
            .then()
            .scale({1, 1}, 0.1f)
            .ease(Ease::linear)
            .onComplete([owner, movestate] { owner->DropEndAnimChangeState(movestate); });
        return;
    }
    if (animationStyle == AnimationStyle::StyleB) {
        tween(node())
            .moveY(landingRise, 0.15f)
            .ease(Ease::outSine)
            .then()
            .moveY(0, 0.15f)
            .ease(Ease::linear)
            .onComplete([owner, movestate] { owner->DropEndAnimChangeState(movestate); });
        return;
    }
    // Only Hard StyleA pieces without a mMoveType get this far. movestate plays no part here,
    // since columnLanding passes true itself.
    columnLanding();
}

// The default landing: the piece rests at once, its column may fall on, and a small bounce plays while the board
// looks for the lines that the landing made.
void CandyObjAnim::columnLanding() {
    CandyObj& owner = *candyObjScript;
    owner.DropEndAnimChangeState(true);
    if (DropController* drop = DropController::Controlle.get()) {
        drop->fallExistingByCol(owner.col(), 3);
        drop->DropFunctionMerge2();
    }
    // The calls above may have given this piece a new state. In that case both the bounce and the
    // landing check are skipped, so the bounce does not disturb whatever motion has begun.
    if (owner.candy.State != CandyState::NONE) return;
    tween(node())
        .moveY(0.06f, 0.08f)
        .ease(Ease::outSine)
        .then()
        .moveY(0, 0.07f)
        .ease(Ease::inSine)
        .then()
        .moveY(0.01f, 0.06f)
        .ease(Ease::outSine)
        .then()
        .moveY(0, 0.05f)
        .ease(Ease::inSine);
    if (RemoveControlle* match = RemoveControlle::Controlle.get(); match && !match->isChange) match->landingCheck();
}

void CandyObjAnim::PlayRemove() {
    CandyObj* owner = candyObjScript;
    // RemoveAnimEnd hangs on this 0.01 s tween and not on the effect, which gets its own
    // RemvoeEffectTime. The removal therefore ends even without a cell or an effect spawner.
    tween(node()).scale(1.0f, 0.01f).ease(Ease::outBack).onComplete([owner] { owner->RemoveAnimEnd(); });
    const int row = owner->row(), col = owner->col();
    if (GribSpawner* grid = GribSpawner::spawn.get())
        if (CellObj* cell = grid->cellAt(row, col)) cell->ShowRemove();
    if (EffectSpawner* fx = EffectSpawner::spawn.get())
        fx->PlayRemoveEffect(row, col, owner->candy.CandyType, RemvoeEffectTime);
}

// Runs for 0.85 s without touching the state or calling the owner, so a caller that needs the end
// must time it itself.
void CandyObjAnim::Compose() {
    tween(node())
        .scale(1.3f, 0.5f)
        .ease(Ease::outSine)
        .then()
        .scale(0.9f, 0.15f)
        .then()
        .scale(1.05f, 0.1f)
        .then()
        .scale(1.0f, 0.1f);
}

void CandyObjAnim::PlayBomb1(Vec2 centre, const std::vector<CandyObj*>& ring) {
    for (CandyObj* candy : ring) {
        if (candy->candy.State != CandyState::NONE) break;
        candy->candy.State = CandyState::MOVING;
        const Vec2 at = candy->node().position();
        // Each axis is judged apart and pushes away from the centre: a piece at (2, 3) with the
        // centre at (1, 3) gets (0.15, 0). centre must be in the same space as the pieces'
        // positions.
        const auto side = [](float a, float b) { return a > b ? 0.15f : a < b ? -0.15f : 0.0f; };
        const Vec2 push{side(at.x, centre.x), side(at.y, centre.y)};
        engine::Node& sprite = *candy->render;
        tween(sprite)
            .move(push, 0.25f)
            .ease(Ease::outSine)
            .then()
            .move({0, 0}, 0.25f)
            .ease(Ease::inSine)
            .onComplete([candy] {
                // Put back to rest only if still MOVING, so a state set by something else during
                // the 0.5 s push is not overwritten.
                if (candy->candy.State == CandyState::MOVING) candy->candy.State = CandyState::NONE;
            });
    }
}

// The hop is over after 0.4 s, but the jitter from CCChake goes on until onShaking is cleared, as
// Reset does.
void CandyObjAnim::RemoveByC() {
    if (!isUse) return;
    tween(node()).scale({1.3f, 1.3f}, 0.3f).ease(Ease::outSine);
    tween(node()).scale(1.0f, 0.2f).delay(0.2f).ease(Ease::inSine);
    tween(node()).moveY(0.25f, 0.2f).ease(Ease::outSine).then().moveY(0, 0.2f).ease(Ease::outSine);
    CCChake();
    if (EffectSpawner* fx = EffectSpawner::spawn.get())
        fx->PlayParticularParticle("ColorTarget", candyObjScript->row(), candyObjScript->col(), 2, 0);
}

// Has a flag of its own, so this jitter can be ended without ending the one from CCChake.
void CandyObjAnim::FourShake() {
    IsFouronShaking = true;
    startRoutine(jitter(&IsFouronShaking, fourShakeOffset, fourShakeDur));
}

void CandyObjAnim::CCChake() {
    onShaking = true;
    startRoutine(jitter(&onShaking, 0.04f, 0.04f));
}

// Only the jitter's own step is stopped at the end: the sprite may meanwhile carry another motion that the board
// waits for, such as a blast's push, whose completion puts its piece back to rest.
engine::Routine CandyObjAnim::jitter(bool* flag, float amplitude, float step) {
    engine::Random& random = engine::particleRandom();
    // Declared outside the loop so that the last step can still be killed after it.
    engine::Tween shake;
    while (*flag) {
        shake = tween(node()).move({random.range(-amplitude, amplitude), random.range(-amplitude, amplitude)}, step);
        co_await engine::seconds(step);
    }
    // The kill must come before the centring, or a step not quite finished could carry the sprite
    // off zero again.
    shake.kill();
    node().setPosition({0, 0});
}

void CandyObjAnim::Color(engine::Node& topCandy) {
    if (!isUse) return;
    startRoutine(colourSequence(engine::Ref<engine::Node>(topCandy)));
}

// Tweens and waits share one clock: particles at 0, 0.3, 0.8 and 1.8 s, top fully grown at 0.8 s
// and shrunk away by 1.9 s, when it is destroyed. If a wait changes, the tween delays must follow.
engine::Routine CandyObjAnim::colourSequence(engine::Ref<engine::Node> top) {
    CandyObj& owner = *candyObjScript;
    EffectSpawner* fx = EffectSpawner::spawn.get();
    const int row = owner.row(), col = owner.col();
    const auto particle = [&](const char* name) {
        if (fx) fx->PlayParticularParticle(name, row, col, 2, 0);
    };
    particle("ColorStart");
    tween(piece()).scale(0.0f, 0.3f);
    // Read before the scale is zeroed, so that top grows back to the size it came with.
    const Vec2 full = top ? top->scale() : Vec2{1, 1};
    if (top) {
        top->setScale(0);
        tween(*top).scale(full, 0.8f).ease(Ease::linear);
        tween(*top).scale(0.05f, 0.3f).delay(1.5f).ease(Ease::inBack);
        tween(*top).scale(0.0f, 0.1f).delay(1.8f).ease(Ease::inBack);
    }
    co_await engine::seconds(0.3f);
    particle("ColorDown");
    co_await engine::seconds(0.5f);
    particle("ColorTop");
    co_await engine::seconds(1.0f);
    particle("ColorEnd");
    co_await engine::seconds(0.1f);
    if (top) top->destroy();
    // Set first, so that the flag already stands when Destroy runs.
    owner.candy.isSkillRemove = true;
    owner.Destroy();
}

void CandyObjAnim::ColorDouble(engine::Node& topCandy) {
    if (!isUse) return;
    startRoutine(doubleSequence(engine::Ref<engine::Node>(topCandy)));
}

// top has shrunk away by 2.3 s and is destroyed at 2.4 s. Unlike colourSequence this does not
// destroy the owner: the piece is left at scale zero and its removal is up to others.
engine::Routine CandyObjAnim::doubleSequence(engine::Ref<engine::Node> top) {
    CandyObj& owner = *candyObjScript;
    EffectSpawner* fx = EffectSpawner::spawn.get();
    const int row = owner.row(), col = owner.col();
    if (fx) fx->PlayParticularParticle("ColorStart", row, col, 2, 0);
    tween(piece()).scale({0, 0}, 0.2f);
    if (top) {
        tween(*top).scale(1.0f, 1.0f).ease(Ease::outSine);
        tween(*top).scale(1.1f, 0.2f).delay(1.2f).ease(Ease::outSine);
        tween(*top).scale(0.0f, 0.3f).delay(2.0f).ease(Ease::inBack);
    }
    co_await engine::seconds(0.2f);
    if (fx) fx->PlayParticularParticle("CC", row, col, 5, 0);
    co_await engine::seconds(2.1f);
    if (fx) {
        fx->PlayParticularParticle("ColorTop", row, col, 2, 0);
        fx->PlayParticularParticle("ColorEnd", row, col, 2, 0);
    }
    co_await engine::seconds(0.1f);
    if (top) top->destroy();
}

// After 0.8 s the piece node is back at scale 1 but the sprite is at 0, which hides it; Reset
// would bring the sprite back to 1.
void CandyObjAnim::ColorCCHittedColorCandy(Vec2 target) {
    node().setOrder(3);
    engine::Node* sprite = &node();
    tween(piece()).move(target, 0.4f).then().scale({1.3f, 1.3f}, 0.2f).then().scale(1.0f, 0.2f).onComplete([sprite] {
        sprite->setScale(0);
    });
}

}  // namespace board
