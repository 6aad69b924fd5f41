// A cover's hits: a removal beside it, the removal pass reaching it from a neighbour, a line blast passing over a
// biscuit, and the chains on a cell's edges losing their stages.
#include "board/objects/object_pictures.h"
#include "board/objects/top_obj.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <string_view>

namespace board {
namespace {

constexpr float breakSeconds = 0.8f;      // a broken stage stays, shrunk, this long
constexpr float crumbsSeconds = 1.5f;     // a biscuit's crumbs after a removal beside it
constexpr float lockBreakSeconds = 1.0f;  // the wooden box's splinters before it goes
constexpr float fleaPuffDelay = 0.1f;     // from the flea's leap to the cover's going
constexpr float fleaPuffSeconds = 0.8f;   // the puff the flea leaves behind
constexpr float chainSnapSeconds = 0.8f;
constexpr int firstChainPicture = 8;
constexpr int picturesPerStage = 4;
constexpr int splitInto = 2;
constexpr const char* woodSound = "obstacle_woodbox";
constexpr const char* fleaGoneSound = "flea_jump_to_remove";

void destroyAfter(engine::Node& node, float seconds) {
    engine::tween(node).wait(seconds).onComplete([target = engine::Ref<engine::Node>(node)] {
        if (engine::Node* n = target.get()) n->destroy();
    });
}

void playNow(std::string_view key) {
    if (key.empty()) return;
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->playNow(key);
}

bool isBox(const std::string& key) {
    return key == "X1" || key == "X2";
}

bool isBiscuit(const std::string& key) {
    return key == "bgdj1" || key == "bgdj2" || key == "bgdj3";
}

// The biscuit's stage, 1 to 3, from its key.
int biscuitStage(const std::string& key) {
    return key.back() - '0';
}

/// The stage a box or biscuit leaves behind; empty for the last.
std::string nextStage(const std::string& key) {
    if (key == "X2") return "X1";
    if (key == "bgdj3") return "bgdj2";
    if (key == "bgdj2") return "bgdj1";
    return {};
}

// A chain stage key's number: 1 to 4, or 0 for the unbreakable chain and anything else.
int chainStage(const std::string& key) {
    for (int stage = 1; stage <= 4; ++stage)
        if (key == "SZ" + std::to_string(stage)) return stage;
    return 0;
}

}  // namespace

bool TopObj::inGrid() const {
    const TopSpawner* spawner = TopSpawner::spawn.get();
    return spawner && spawner->at(row(), col()) == this;
}

void TopObj::leaveGrid() {
    if (inGrid()) TopSpawner::spawn->TopObjArray.at(row(), col()) = nullptr;
}

void TopObj::playHitSound() const {
    playNow(tableRow().text("sound"));
}

bool TopObj::CheckRemove() {
    if (LockTop || isRemove || xzlock || jumplock || !hitBeside_) return false;
    if (top.Key != "Z") isRemove = true;
    playHitSound();
    if (tiaosao) {
        // After the win a double flea no longer splits: nothing would land the new fleas.
        if (top.Key == "T2" && !session::PassLevel::isWinFlag) {
            if (TopSpawner* spawner = TopSpawner::spawn.get()) spawner->AddFlea(row(), col(), splitInto);
            jumplock = true;
            if (auto* animator = tiaosao->get<engine::Animator>()) animator->play("split", 0, true);
            return true;
        }
        removeFlea();
        return true;
    }
    if (top.Key == "Z") {
        // The splinters go under the cover's parent: the cover shrinks away while they fly.
        engine::Node& splinters = engine::world().instantiate(parSuo, node().parent());
        splinters.setPosition(node().position());
        destroyAfter(splinters, lockBreakSeconds);
        if (render) render->setActive(false);
        leaveGrid();
        engine::tween(node()).wait(lockBreakSeconds).onComplete([self = engine::Ref<TopObj>(*this)] {
            if (TopObj* going = self.get())
                ui::BaseUIAnimation::instance().DestroyTopAnimation2(*going, going->row(), going->col());
        });
        return true;
    }
    if (isBox(top.Key) || isBiscuit(top.Key)) {
        Break(crumbsSeconds);
        return true;
    }
    ui::BaseUIAnimation::instance().DestroyTopAnimation(*this, row(), col());
    return true;
}

bool TopObj::CheckByGroundRemove() {
    if (LockTop || isRemove || xzlock || !hitAround_) return false;
    playHitSound();
    isRemove = true;
    if (tiaosao) {
        removeFlea();
        return true;
    }
    if (isBox(top.Key) || isBiscuit(top.Key)) {
        Break(crumbsSeconds);
        if (isBox(top.Key)) playNow(woodSound);
        return true;
    }
    ui::BaseUIAnimation::instance().DestroyTopAnimation(*this, row(), col());
    return true;
}

bool TopObj::RemoveTopBySuo() {
    if (isRemove) return false;
    isRemove = true;
    Break(breakSeconds);
    return true;
}

void TopObj::removeFlea() {
    playNow(fleaGoneSound);
    foundation::DataManager::Instance().SetChallenge(foundation::challenge::fleaRemoved, 1);
    auto* animator = tiaosao->get<engine::Animator>();
    if (!animator || !animator->hasClip("remove")) {
        ui::BaseUIAnimation::instance().DestroyTopAnimation(*this, row(), col());
        return;
    }
    animator->play("remove");
    animator->onEvent("even_remove", node(), [self = engine::Ref<TopObj>(*this)](const engine::ClipEvent&) {
        TopObj* cover = self.get();
        if (!cover || !cover->tiaosao) return;
        // The puff stays where the flea was while the cover goes.
        if (engine::Node* puff = cover->tiaosao->child("par_flea")) {
            puff->setParent(*cover->node().parent(), true);
            puff->setActive(true);
            destroyAfter(*puff, fleaPuffSeconds);
        }
        engine::tween(cover->node()).wait(fleaPuffDelay).onComplete([self] {
            if (TopObj* going = self.get())
                ui::BaseUIAnimation::instance().DestroyTopAnimation(*going, going->row(), going->col());
        });
    });
}

void TopObj::Break(float biscuitEffectSeconds) {
    const int r = row(), c = col();
    const std::string key = top.Key;
    leaveGrid();
    node().setScale(0);
    destroyAfter(node(), breakSeconds);
    const bool box = isBox(key);
    engine::Node& effect =
        engine::world().instantiate(box ? parXZ1 : parhuasuo[std::size_t(biscuitStage(key) - 1)], node().parent());
    effect.setPosition(node().position());
    destroyAfter(effect, box ? breakSeconds : biscuitEffectSeconds);
    // Over a cell that has lost its piece no next stage is made.
    if (const std::string next = nextStage(key); !next.empty())
        if (TopSpawner* spawner = TopSpawner::spawn.get())
            if (TopObj* made = spawner->NewTop(r, c, next)) {
                made->xzlock = true;
                made->stagePass = covers::passNumber();
            }
}

// Chains.

void TopObj::RemvoeSZ() {
    if (isRemoveSZ) return;
    isRemoveSZ = true;
    // A side that a neighbour's removal has stepped in this pass already is not stepped again.
    for (Side side : {Side::Up, Side::Down, Side::Left, Side::Right}) {
        const std::size_t i = std::size_t(side) - 1;
        if (!chained[i] || sideStepped[i]) continue;
        sideStepped[i] = true;
        stepChain(side);
    }
}

void TopObj::RemvoeSZ2(Side side) {
    if (isRemoveSZ) return;
    const std::size_t i = std::size_t(side) - 1;
    if (!chained[i] || sideStepped[i]) return;
    sideStepped[i] = true;
    stepChain(side);
}

void TopObj::stepChain(Side side) {
    const std::size_t i = std::size_t(side) - 1;
    const int stage = chainStage(chainKeys[i]);
    if (stage == 0) return;  // the iron chain never breaks
    engine::Node* slots[] = {render, render2, render3, render4};
    if (stage == 1) {
        chained[i] = false;
        chainKeys[i].clear();
        if (slots[i])
            if (auto* image = slots[i]->get<engine::Image>()) image->setEnabled(false);
    } else {
        chainKeys[i] = "SZ" + std::to_string(stage - 1);
        if (slots[i])
            if (auto* image = slots[i]->get<engine::Image>()) {
                const CoverPicture next = coverPicture(firstChainPicture + picturesPerStage * (stage - 2) + int(i));
                image->setPicture(next.name);
            }
    }
    PlayRemoveSZPar(side);
    // A cell whose last chain is gone keeps no cover: it would stand in the way of fleas and jelly for ever.
    if (std::none_of(chained.begin(), chained.end(), [](bool on) { return on; })) {
        leaveGrid();
        destroyAfter(node(), chainSnapSeconds);
    }
}

void TopObj::PlayRemoveSZPar(Side side) {
    playHitSound();
    engine::Node& snap = engine::world().instantiate(parSZ[std::size_t(side) - 1], &node());
    destroyAfter(snap, chainSnapSeconds);
}

}  // namespace board
