/*
 * Polls the keyboard each frame and plays clips on an animator found by path. The three colour
 * keys share one routine, whose index selects the clip, the bone and the tint together. Each copy
 * of the particles removes itself through its own timer, so quick presses can leave several alive
 * at once.
 */
#include "devtools/wheel_script.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"

namespace devtools {
namespace {

// The position in this array is the index passed to playColor(), so the order must match the bones
// and the colours.
constexpr std::array<std::string_view, whell::bones> colorKeys{"a", "b", "c"};
constexpr std::string_view removeKey = "r";

}  // namespace

void whell::configure(const engine::Fields& fields) {
    animator_ = fields.text("animator");
    boneRoot_ = fields.text("boneRoot", boneRoot_);
    Lizi_ = fields.text("Lizi");
    const std::vector<engine::Fields> colors = fields.list("LiziColor");
    // Either no colours or exactly three: the loop below writes into a three-slot array by the
    // list's index.
    if (!colors.empty() && colors.size() != bones)
        fields.fail("\"LiziColor\" holds one colour for each of the three bones");
    for (std::size_t i = 0; i < colors.size(); ++i) LiziColor_[i] = engine::Color::parse(colors[i].asText());
}

engine::Animator* whell::animator() const {
    engine::Node* holder = animator_.empty() ? &node() : node().find(animator_);
    return holder ? holder->get<engine::Animator>() : nullptr;
}

void whell::update() {
    const engine::Input& input = engine::world().input();
    for (int i = 0; i < bones; ++i)
        if (input.keyPressed(colorKeys[std::size_t(i)])) playColor(i);
    if (input.keyPressed(removeKey)) playRemove();
}

void whell::playColor(int index) {
    engine::Animator* clips = animator();
    if (!clips) {
        engine::log::error("whell on {} has no animator at \"{}\"", node().path(), animator_);
        return;
    }
    // Names count from 1 and the index from 0, so index 1 plays "color2" and uses "bones/bone2"
    // with the default root. The clip plays even when the particles cannot be placed.
    clips->play("color" + std::to_string(index + 1), 0, false);
    const std::string bonePath = boneRoot_ + "/bone" + std::to_string(index + 1);
    engine::Node* bone = clips->node().find(bonePath);
    if (!bone || Lizi_.empty()) {
        engine::log::error("whell on {} cannot put particles on \"{}\"", node().path(), bonePath);
        return;
    }
    engine::Node& particles = engine::world().instantiate(Lizi_, bone);
    particles.setPosition({0, 0});
    particles.setScale({1, 1});
    particles.setTint(LiziColor_[std::size_t(index)]);
    // The copy hangs below a bone and may be destroyed before the wait ends, so the callback holds
    // a Ref and checks it.
    engine::tween(particles).wait(particlesLast).onComplete([gone = engine::Ref<engine::Node>(particles)] {
        if (engine::Node* copy = gone.get()) copy->destroy();
    });
}

void whell::playRemove() {
    if (engine::Animator* clips = animator())
        clips->play("remove", 0, true);
    else
        engine::log::error("whell on {} has no animator at \"{}\"", node().path(), animator_);
}

}  // namespace devtools
