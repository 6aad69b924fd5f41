// Jelly on the piece grid: it takes a neighbour after a quiet move, grows on a neighbouring jelly, and is made by
// the jelly machine; the jelly goals count what stands on the board.
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

// Both jelly types lie above 6, which keeps standing jelly out of getJelly's targets.
constexpr int jellyType = 44;
constexpr int grownJellyType = 53;
constexpr float flightSeconds = 0.5f;
constexpr float flightLife = 1.0f;
constexpr float wobbleDelay = 0.3f;

bool frozen(const CandyObj& piece) {
    // Both searches skip these covers, so a piece under one is neither turned into jelly nor
    // grown.
    const std::string cover = piece.coverKey();
    return cover == "X1" || cover == "X2";
}

// The neighbours below, above, left and right that pass `test`.
template <typename Test>
std::vector<CandyObj*> neighboursWhere(const CandyObj& piece, Test test) {
    std::vector<CandyObj*> found;
    CandySpawner* spawner = CandySpawner::spawn.get();
    RemoveControlle* match = RemoveControlle::Controlle.get();
    if (!spawner || !match) return found;
    const int r = piece.row(), c = piece.col();
    const int cells[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& cell : cells) {
        // Nothing is clipped here: a piece at row 0 also offers row -1, so the cell has to pass
        // CheckCandyNull before at() is asked for it.
        if (!match->CheckCandyNull(cell[0], cell[1], false)) continue;
        CandyObj* next = spawner->at(cell[0], cell[1]);
        if (next && test(*match, *next)) found.push_back(next);
    }
    return found;
}

CandyObj* drawn(const std::vector<CandyObj*>& list) {
    // The list must not be empty, so callers test it first; the draw also relies on range leaving
    // out its upper bound.
    return list[std::size_t(engine::random().range(0, int(list.size())))];
}

void wobbleSound() {
    if (ui::SoundController* player = ui::SoundController::Sound.get())
        player->Delayed_Play("item_wobble_jelly", wobbleDelay);
}

void playThenIdle(engine::Node* body, std::string_view clip) {
    if (engine::Animator* animator = body ? body->get<engine::Animator>() : nullptr) {
        animator->play(clip);
        animator->queue("static", 0, true);
    }
}

}  // namespace

std::vector<CandyObj*> CandyObj::getJelly() const {
    return neighboursWhere(*this, [](const RemoveControlle& match, const CandyObj& next) {
        // Asking for State NONE keeps a piece from being turned in the middle of a fall or a
        // removal.
        return match.CheckCanJelly(next.row(), next.col()) && next.candy.CandyType <= 6 &&
               next.candy.State == CandyState::NONE && !frozen(next);
    });
}

std::vector<CandyObj*> CandyObj::getJellyCount() const {
    // Matches GD alone, so a GD2 is not picked for growing again. Unlike getJelly it does not ask
    // for a resting piece.
    return neighboursWhere(
        *this, [](const RemoveControlle&, const CandyObj& next) { return next.candy.Key == "GD" && !frozen(next); });
}

// Serves both to make a jelly and to grow one: levels 1 and 3 give GD with the jelly1 skin, 2
// gives GD2, and other levels change nothing.
void CandyObj::changetojelly(int level) {
    if (level != 1 && level != 2 && level != 3) return;
    setPicture("");
    // Growing replaces the old jelly node; without this two would stack on the piece.
    if (candyJellyObj) candyJellyObj->destroy();
    candyJellyObj = &engine::world().instantiate(jellyObj, &node());
    candyJellyObj->setPosition(render->position());
    if (auto* animator = candyJellyObj->get<engine::Animator>()) animator->setSkin(level == 2 ? "jelly2" : "jelly1");
    playThenIdle(candyJellyObj, "add");
    // Key and CandyType must change together: getJellyCount and the goal count go by Key, getJelly
    // by CandyType.
    candy.Key = level == 2 ? "GD2" : "GD";
    candy.CandyType = level == 2 ? grownJellyType : jellyType;
}

void CandyObj::playjelly(int /*type*/) {
    playThenIdle(candyJellyObj, "skill");
}

void CandyObj::Jelly(int type) {
    if (const auto targets = getJelly(); !targets.empty()) {
        CandyObj* target = drawn(targets);
        playjelly(type);
        // The target turns at once; the lump that flies for 0.5 s is only for show and holds
        // nothing up.
        target->changetojelly(type);
        if (engine::Node* parent = node().parent()) {
            engine::Node& lump = engine::world().instantiate(Jellymove, parent);
            lump.setPosition(node().position());
            engine::tween(lump).move(target->node().position(), flightSeconds);
            // The lump stays 0.5 s beyond its flight. The Ref covers the case that it was
            // destroyed earlier.
            engine::tween(lump).wait(flightLife).onComplete([ref = engine::Ref<engine::Node>(lump)] {
                if (engine::Node* alive = ref.get()) alive->destroy();
            });
        }
        wobbleSound();
    }
    // Runs even without a target, and after the change, so a new jelly is already counted.
    refreshTarget();
}

void CandyObj::JellyMachine() {
    if (const auto targets = getJelly(); !targets.empty()) {
        drawn(targets)->changetojelly(1);
        playThenIdle(candGunObj, "skill");
        wobbleSound();
    }
    refreshTarget();
}

void CandyObj::UpJelly() {
    // refreshTarget is not needed after growing: GD and GD2 count alike, so the total stays the
    // same.
    const auto targets = getJellyCount();
    if (targets.empty()) return;
    drawn(targets)->changetojelly(2);
    playjelly(2);
    wobbleSound();
}

void CandyObj::refreshTarget() {
    // Counted afresh over the board on each call: three GD and one GD2 give 4. Without a spawner
    // the level is told 0.
    int jelly = 0;
    if (CandySpawner* spawner = CandySpawner::spawn.get())
        spawner->forEachPiece(
            [&jelly](const CandyObj& piece) { jelly += piece.candy.Key == "GD" || piece.candy.Key == "GD2"; });
    if (session::PassLevel* level = session::PassLevel::action.get()) level->refreshTarget(jelly);
}

}  // namespace board
