/*
 * Turns board events into short-lived nodes made from templates. Most calls go through place,
 * which puts the effect at a cell under the particle or bubble parent that awake finds or creates,
 * so awake has to run first. An effect then ends in one of two ways: after a fixed time, through
 * destroyLater, or at the end of its clip, through playOnce. Score bubbles also carry game state,
 * since the routine that shows one hands its points to LevelManager. Other classes reach the
 * service through the static reference spawn.
 */
#include "board/fx/effect_spawner.h"
#include "ui/sound_controller.h"

#include "board/level/level_manager.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "engine/clip/animator.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

#include <fmt/format.h>

namespace board {
namespace {

constexpr int objectSoundGuard = 300;  // several of one kind at once are heard once

void playSound(std::string_view key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->play(key, objectSoundGuard);
}

using engine::Node;
using foundation::DataManager;

constexpr float particleSeconds = 1.0f;
constexpr float parComposeSeconds = 1.2f;
constexpr float tipFade = 0.2f;
constexpr float tipSeconds = 1.2f;
constexpr int biggestBubble = 10000;
constexpr float jellySeconds = 1.5f;
constexpr float colourChangeSeconds = 2.0f;

// A skeletal effect goes when its clip ends.
void playOnce(Node& effect, const std::string& clip) {
    // The animator may sit on the effect's root or on a node below it. With no animator or no such
    // clip the end event would never come, so the effect is destroyed at once rather than left on
    // the board.
    auto* animator = effect.get<engine::Animator>();
    if (!animator) animator = effect.getInChildren<engine::Animator>();
    if (!animator || !animator->hasClip(clip)) {
        effect.destroy();
        return;
    }
    // The handler keeps a reference that can be tested, because the effect may already have gone
    // with its parent when the clip ends. It is attached before play, so the end cannot pass
    // unheard.
    engine::Ref<Node> target(effect);
    animator->onEvent("end", effect, [target](const engine::ClipEvent&) {
        if (Node* node = target.get()) node->destroy();
    });
    animator->play(clip);
}

}  // namespace

void EffectSpawner::awake() {
    spawn = engine::Ref<EffectSpawner>(*this);
    ParticleParent = node().child("Particles");
    if (!ParticleParent) ParticleParent = &node().addChild("Particles");
    ParentBubble = node().child("Bubbles");
    if (!ParentBubble) ParentBubble = &node().addChild("Bubbles");
}

void EffectSpawner::onDestroy() {
    // Cleared only while it still names this spawner; if another has taken over in its own awake,
    // that one stays reachable.
    if (spawn.get() == this) spawn = nullptr;
}

engine::Color EffectSpawner::colourOf(int candyType) {
    static const engine::Color colours[6] = {
        {1.00f, 0.35f, 0.47f, 1}, {1.00f, 0.83f, 0.25f, 1}, {0.33f, 0.62f, 1.00f, 1},
        {0.45f, 0.85f, 0.32f, 1}, {0.72f, 0.45f, 1.00f, 1}, {1.00f, 0.60f, 0.22f, 1},
    };
    // Candy types count from 1 and the table from 0: type 3 reads colours[2], the blue. Type 0 or
    // 7 falls through to white.
    if (candyType >= 1 && candyType <= 6) return colours[candyType - 1];
    return {1, 1, 1, 1};
}

Node& EffectSpawner::place(const std::string& templateName, Node& parent, int row, int col, float seconds) {
    Node& effect = engine::world().instantiate(templateName, &parent);
    effect.setPosition(DataManager::GetPositionByRowCol(row, col));
    // With 0 seconds no timer starts and the caller must end the effect itself, as playImpulse
    // does by handing it to playOnce.
    if (seconds > 0) destroyAfter(effect, seconds);
    return effect;
}

void EffectSpawner::destroyAfter(Node& node, float seconds) {
    startRoutine(destroyLater(engine::Ref<Node>(node), seconds));
}

// The reference is taken by value because a coroutine keeps its own copy of such a parameter
// across the wait, and it is tested afterwards because the node may have been destroyed in the
// meantime.
engine::Routine EffectSpawner::destroyLater(engine::Ref<Node> node, float seconds) {
    co_await engine::seconds(seconds);
    if (Node* n = node.get()) n->destroy();
}

// Score bubbles: every score of a level reaches it here, a quarter of a second after it was earned.

void EffectSpawner::CreateScoreBubble(int row, int col, int iScore, int iCandyType) {
    if (iScore < 1) return;
    startRoutine(bubble(row, col, iScore, iCandyType));
}

engine::Routine EffectSpawner::bubble(int row, int col, int iScore, int iCandyType) {
    co_await engine::seconds(bubbleDelay);
    // A type above 6 stops here, before AddScore, so its points are neither shown nor counted.
    if (iCandyType > 6 || iScore < 0) co_return;
    Node& made = place("Effects/ScoreBubble", *ParentBubble, row, col, bubbleSeconds);
    // From 10000 up the text, colour and animation are left as the template has them, yet the
    // points are still added below.
    if (iScore < biggestBubble) {
        Node& jyf = made.at("jyf");
        auto& text = jyf.at("jygb").require<engine::Text>();
        // Single digits are padded to two places: 7 shows as 07, 45 as 45.
        text.setText(iScore < 10 ? fmt::format("0{}", iScore) : std::to_string(iScore));
        text.setColor(colourOf(iCandyType));
        jyf.require<engine::Animator>().trigger("up");
        mAnim = &jyf;
    }
    LevelManager::Instance().AddScore(iScore);
}

// Removal particles by the piece's kind.
void EffectSpawner::PlayRemoveEffect(int row, int col, int candyType, float /*removetime*/) {
    // Cakes, pies and beads are claimed first; the tests below see only the types that call turned
    // down.
    if (PlayObjectRemoveEffect(row, col, candyType)) return;
    if (candyType >= 1 && candyType <= 6) {
        // Types 1 to 6 choose templates A to F: type 3 gives 'A' + 2, so Effects/CandyParticle/C.
        place("Effects/CandyParticle/" + std::string(1, char('A' + candyType - 1)), *ParticleParent, row, col,
              particleSeconds);
        return;
    }
    if (candyType == 7) place("Effects/CandyParticle/Base", *ParticleParent, row, col, particleSeconds);
    if (candyType >= 12 && candyType <= 18)
        place("Machines/Effects/ChoParticle", *ParticleParent, row, col, particleSeconds);
    if (candyType == 54) {
        place("Machines/Effects/ResistParticle", *ParticleParent, row, col, particleSeconds);
        playSound("obstacle_shield");
    }
}

void EffectSpawner::PlayJellyFX(int row, int col) {
    place("Machines/Effects/JellyFX", *ParticleParent, row, col, jellySeconds);
}

void EffectSpawner::PlaybianseFX(int row, int col) {
    place("Machines/Effects/ColorChange", *ParticleParent, row, col, colourChangeSeconds);
    playSound("obstacle_colour");
}

void EffectSpawner::playImpulse(int row, int col, const std::string& name) {
    Node& sweep = place("Effects/CandyImpulse", *ParticleParent, row, col, 0);
    playOnce(sweep, name);
    // The aoe sweep alone brings a circle as well; type 2 selects the clip add_big.
    if (name == "aoe") PlayExplodeCircle(row, col, 2);
}

void EffectSpawner::PlayExplodeCircle(int row, int col, int type) {
    playOnce(place("Effects/ExplodeCircle", *ParticleParent, row, col, 0), type == 1 ? "add" : "add_big");
    place("Effects/ParCompose", *ParticleParent, row, col, parComposeSeconds);
}

void EffectSpawner::PlayCompose(CandyObj& obj, int row, int col) {
    obj.candyObjAnim->Compose();
    playOnce(place("Effects/CandyCompose", *ParticleParent, row, col, 0), "add");
    PlayExplodeCircle(row, col, 1);
}

void EffectSpawner::PlayCCRound(Node& render, int /*row*/, int /*col*/) {
    Node& ring = engine::world().instantiate("Effects/ColorRound", &render);
    // The ring is a child of render, so its position is local: zero puts it on the piece, and the
    // row and column are not needed.
    ring.setPosition({0, 0});
}

void EffectSpawner::PlayParticularParticle(const std::string& name, int row, int col, float dur, int type) {
    Node& made = place("Effects/" + name, *ParticleParent, row, col, dur);
    if (type != 0)
        made.setPosition(made.position() + engine::Vec2{DataManager::CandySzie * 0.5f, -DataManager::CandySzie * 0.5f});
}

// Ice shatters below type 5, cookies crumble from 5 to 8; the laid floor shows nothing.
void EffectSpawner::PlayBarrierRemoveEffect(int row, int col, int BarrierType) {
    if (BarrierType < 5)
        place("Obstacles/IceShatter", *ParticleParent, row, col, particleSeconds);
    else if (BarrierType <= 8)
        place("Obstacles/CookieCrumbs", *ParticleParent, row, col, particleSeconds);
}

// The hint: the piece blinks three times and its mark shows for as long.
void EffectSpawner::CandyTip(CandyObj& candy, OrientationType orientation) {
    if (orientation == OrientationType::NONE) return;
    Node& sprite = *candy.render;
    auto blink = engine::tween(sprite);
    // Three blinks of 0.2 s out and 0.2 s in take 1.2 s, which is tipSeconds; a change to the
    // count or to tipFade needs the same change there, or the mark and the blinking end apart.
    for (int i = 0; i < 3; ++i) blink.fade(0, tipFade).then().fade(1, tipFade).then();
    candy.ShowTips(tipSeconds);
}

}  // namespace board
