/*
 * Plays the reshuffle overlay as a chain of steps: `ShowImgShuffle` makes and opens both
 * animations, the first one to finish sets `candy_in` and starts `shakeAndClose`, and that sets
 * `candy_out` after the shake and destroys both nodes at the end. An engine error while a clip is
 * started leads to `giveUp`, which sets both flags so that the waiting reshuffle is not held up.
 * The static `action` holds the overlay that `instance` hands out again.
 */
#include "session/candy_shuffle_parent.h"

#include "engine/clip/animator.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace session {
namespace {

using engine::Animator;
using engine::Node;
using engine::Ref;

constexpr const char* parentChild = "ImgShuffle";
constexpr const char* overlayName = "ShuffleOverlay";

// Gives null for a node that has gone as well as for one without an animator, so `play` simply
// passes over both.
Animator* animatorOf(const Ref<Node>& node) {
    Node* held = node.get();
    return held ? held->getInChildren<Animator>(true) : nullptr;
}

/// Shows an animation one step after it was made, so that its first, unposed frame is never seen.
engine::Routine revealNextStep(Ref<Node> node) {
    co_await engine::nextStep();
    // The node may have been destroyed within that step, for example by `giveUp`.
    if (node) node->setAlpha(1);
}

}  // namespace

CandyShuffleParent& CandyShuffleParent::instance(Node* parent, engine::Vec2 at) {
    // `parent` and `at` count only when an overlay is made; a live one is returned where it
    // stands.
    if (CandyShuffleParent* live = action.get()) return *live;
    Node& host = parent ? parent->addChild(overlayName) : engine::world().createRoot(overlayName);
    host.setPosition(at);
    return host.add<CandyShuffleParent>();
}

void CandyShuffleParent::configure(const engine::Fields& fields) {
    fields.allowOnly({"xipai1", "xipai2"});
    // The current name is passed as the fallback, so the default template stays when the field is
    // not given.
    xipai1 = fields.text("xipai1", xipai1);
    xipai2 = fields.text("xipai2", xipai2);
}

void CandyShuffleParent::awake() {
    ImgShuffle = node().find(parentChild);
    // `UpdateImgPos` and `makeAnimation` use this node without a check, so it has to exist once
    // `awake` is done.
    if (!ImgShuffle) ImgShuffle = &node().addChild(parentChild);
    // Published at once as well as at start, so that a reshuffle that makes the overlay finds it in the same step.
    action = Ref<CandyShuffleParent>(*this);
}

void CandyShuffleParent::start() {
    action = Ref<CandyShuffleParent>(*this);
}

void CandyShuffleParent::onDestroy() {
    // A newer overlay may have published itself already; clearing `action` without this test would
    // hide it.
    if (action.get() == this) action.reset();
}

void CandyShuffleParent::UpdateImgPos(engine::Vec2) {
    ImgShuffle->setPosition(overlayOffset);
}

Node* CandyShuffleParent::makeAnimation(const std::string& templateName) {
    Node& made = engine::world().instantiate(templateName, ImgShuffle);
    made.setPosition({0, 0});
    made.setAlpha(0);
    startRoutine(revealNextStep(Ref<Node>(made)));
    return &made;
}

void CandyShuffleParent::ShowImgShuffle() {
    // The flags are cleared before anything can fail: clearing them after `giveUp` had set them
    // would leave the reshuffle waiting.
    candy_in = false;
    candy_out = false;
    opened_ = false;
    try {
        // Each node is stored as soon as it is made, so that `giveUp` can remove the first one
        // when the second cannot be made.
        xipai1Obj = makeAnimation(xipai1);
        xipai2Obj = makeAnimation(xipai2);
        for (const Ref<Node>& shown : {xipai1Obj, xipai2Obj}) {
            Animator* animator = animatorOf(shown);
            if (!animator) throw engine::Error("the shuffle animation " + shown->path() + " has no animator");
            // Both open together; whichever finishes first lets the pieces in, once.
            animator->onEvent("complete", *this, [self = Ref<CandyShuffleParent>(*this)](const engine::ClipEvent&) {
                // "complete" comes from both animators and again when the shake ends. `opened_`
                // lets only the first one through, so a single `shakeAndClose` runs per show.
                if (!self || self->opened_) return;
                self->opened_ = true;
                self->candy_in = true;
                self->startRoutine(self->shakeAndClose());
            });
            animator->play("open");
        }
    } catch (const engine::Error& error) {
        giveUp(error.what());
    }
}

void CandyShuffleParent::play(const char* clip) {
    for (const Ref<Node>& shown : {xipai1Obj, xipai2Obj})
        if (Animator* animator = animatorOf(shown)) animator->play(clip);
}

void CandyShuffleParent::giveUp(const std::string& why) {
    engine::log::error("the shuffle overlay cannot play: {}", why);
    for (const Ref<Node>& shown : {xipai1Obj, xipai2Obj})
        if (Node* held = shown.get()) held->destroy();
    candy_in = true;
    candy_out = true;
}

engine::Routine CandyShuffleParent::shakeAndClose() {
    co_await engine::seconds(shakeDelay);
    try {
        play("shake");
    } catch (const engine::Error& error) {
        giveUp(error.what());
        co_return;
    }
    // One animation times the shake for both, the second only when the first has gone. With no
    // animator to wait for, `candy_out` is set at once.
    Ref<Node> timed = xipai1Obj ? xipai1Obj : xipai2Obj;
    if (Animator* animator = animatorOf(timed)) {
        auto shaken = animator->waitFor("complete");
        co_await shaken;
    }
    // With a shake of S seconds, counted from the first opening: the shake starts at 0.8, the
    // pieces may be dealt at 0.8 + S, closing starts at 1.9 + S and the nodes go at 2.9 + S.
    candy_out = true;
    co_await engine::seconds(closeDelay);
    try {
        play("close");
    } catch (const engine::Error& error) {
        giveUp(error.what());
        co_return;
    }
    co_await engine::seconds(closeSeconds);
    for (const Ref<Node>& shown : {xipai1Obj, xipai2Obj})
        if (Node* held = shown.get()) held->destroy();
}

}  // namespace session
