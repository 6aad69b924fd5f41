/*
 * Shows a score as a ring that fills in timed steps and creates a glow once the ring is full.
 * PandaSkill finds its parts in awake and counts up in the progress routine, while update keeps
 * the threshold current; ResetScore and ShowReady stop that routine before they set a new state.
 * The smaller components are independent of it: one chains two animation clips, one reflects a
 * held button, and one chooses pictures by colour number.
 */
#include "hud/panda_skill.h"

#include "board/level/level_manager.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"

#include <algorithm>

namespace hud {
namespace {

constexpr int guideOrder = 1001, meterOrder = 99;
constexpr engine::Color heldTint{0.7f, 0.7f, 0.7f, 1};

}  // namespace

float PandaSkill::fillFor(int shown, int threshold) {
    // A threshold of zero or less counts as empty, which also keeps the division defined.
    // Otherwise 58 of 232 gives 0.25, and 300 of 232 is capped at 1.
    if (threshold <= 0) return 0;
    return std::min(float(shown) / float(threshold), 1.0f);
}

void PandaSkill::awake() {
    action = engine::Ref<PandaSkill>(*this);
    if (engine::Node* fill = node().find("Ring/Fill")) Scoreprogress = fill->get<engine::Image>();
    fxParent_ = node().child("Fx");
    PandaPat = node().child("pandaSkilliCon");
    if (!Scoreprogress || !fxParent_ || !PandaPat) engine::log::error("the panda meter {} lacks a part", node().path());
}

void PandaSkill::start() {
    if (Scoreprogress) Scoreprogress->setFill(0);
    startRoutine(progress());
}

void PandaSkill::onDestroy() {
    // Clears the published reference only while it still points here, so a meter that has since
    // replaced this one stays reachable.
    if (action.get() == this) action = nullptr;
}

void PandaSkill::update() {
    // The threshold can only rise: it begins at 1 and takes the level's value when that is larger.
    // ResetScore leaves it alone.
    iMarkScore = std::max(iMarkScore, board::LevelManager::Instance().iPandaScore);
}

engine::Routine PandaSkill::progress() {
    while (!skillReady) {
        // The shown score trails the real one by at most one step per tick. With iScore at 100 it
        // goes 0, 58, 100 and then waits there.
        iNowScore = std::min(iScore, iNowScore + stepPerTick);
        const float fill = fillFor(iNowScore, iMarkScore);
        if (Scoreprogress) Scoreprogress->setFill(fill);
        if (fill >= 1 && iMarkScore > 0) {
            skillReady = true;
            if (!ready_ && fxParent_)
                ready_ = engine::Ref<engine::Node>(engine::world().instantiate(pandai_fx, fxParent_));
            co_return;
        }
        co_await engine::seconds(tick);
    }
}

void PandaSkill::ResetScore() {
    skillReady = false;
    iScore = iNowScore = 0;
    if (ready_) ready_->destroy();
    ready_ = nullptr;
    // A routine still waiting on its tick would resume beside the new one and double the filling
    // speed; one that ended at full has to be started again.
    stopAllRoutines();
    startRoutine(progress());
}

void PandaSkill::ShowReady() {
    stopAllRoutines();
    skillReady = true;
    if (Scoreprogress) Scoreprogress->setFill(1);
    if (!ready_ && fxParent_) ready_ = engine::Ref<engine::Node>(engine::world().instantiate(pandai_fx, fxParent_));
}

void PandaSkill::Thehighest() {
    node().setOrder(guideOrder);
}

void PandaSkill::Restore() {
    node().setOrder(meterOrder);
}

void PlayerPandaCs::start() {
    auto* animator = node().get<engine::Animator>();
    if (!animator) {
        engine::log::error("the panda {} has no animator", node().path());
        return;
    }
    animator->play("add");
    animator->queue("static", 0, true);
}

void PandaSkillCon::configure(const engine::Fields& fields) {
    pressed_ = fields.text("pressed", "");
}

void PandaSkillCon::update() {
    const auto* button = node().get<engine::Button>();
    auto* image = node().get<engine::Image>();
    if (!button || !image) return;
    const bool held = button->held();
    // Pictures and tint change only when the held state flips, not on each update.
    if (held == down_) return;
    down_ = held;
    if (!pressed_.empty()) {
        if (held) {
            // The normal picture is noted at the moment of the press, so the release brings back
            // whatever was showing then.
            normal_ = image->picture() ? image->picture()->name : "";
            image->setPicture(pressed_);
        } else if (!normal_.empty()) {
            image->setPicture(normal_);
        }
        return;
    }
    node().setTint(held ? heldTint : engine::Color::white());
}

void ColourLook::configure(const engine::Fields& fields) {
    for (const engine::Fields& list : fields.list("lists"))
        lists_.emplace_back(list.text("child"), list.texts("pictures"));
}

void ColourLook::SetStyle(int colour) {
    for (const auto& [path, pictures] : lists_) {
        if (pictures.empty()) continue;
        engine::Node* target = path.empty() ? &node() : node().find(path);
        auto* image = target ? target->get<engine::Image>() : nullptr;
        if (!image) continue;
        // Colours count from 1 and indices from 0. With six pictures colour 1 gives index 0, while
        // colours 0 and 9 are clamped to 0 and 5. The clamp needs a list that is not empty, hence
        // the skip above.
        const int index = std::clamp(colour - 1, 0, int(pictures.size()) - 1);
        image->setPicture(pictures[std::size_t(index)]);
    }
}

}  // namespace hud
