/*
 * Runs the boosters that the player aims at the board, from opening one until the board is free
 * again. open() checks the stock and enters the aiming state; update() then passes pointer input
 * to aim(), which marks pieces while the pointer is held and hands a piece to KillCandy() on
 * release. KillCandy() spends the booster, leaves the aiming state and starts the booster's
 * routine, or deals the board anew for the shuffle. `bskill_spoon` says that a booster is open and
 * `DataManager::bSkillIng` that an effect runs; while the latter is set, update() does not aim.
 */
#include "session/skill_level.h"

#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/raycast.h"
#include "engine/world.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "hud/game_ui.h"
#include "hud/skill_bg.h"
#include "session/pass_level.h"
#include "session/skill_droper.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

#include <algorithm>
#include <memory>

namespace session {
namespace {

using board::CandyObj;
using engine::Node;
using engine::Ref;
using foundation::DataManager;

constexpr int biggestKind = 11;   // kinds above are board objects that no booster takes
constexpr int refusedKind = 7;    // nor this one
constexpr int biggestColour = 7;  // the dropper and the cream take colours only
constexpr int firstBoardColour = 47, lastBoardColour = 52;
constexpr float spoonHidden = 0.1f;
constexpr float creamPop = 1.2f, creamPopSeconds = 0.3f;
constexpr float dropFlight = 1.2f;  // a drop's flight and the wait before its piece goes
constexpr float dropArc = 1.0f;
constexpr float brushLimit = 2.5f;  // the brushes have crossed the board by then

void playSound(const char* key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow(key);
}

// Prefers an animator on the node itself to one further down; a null node gives null, so callers
// can pass a reference that has gone empty.
engine::Animator* animatorOf(Node* node) {
    if (!node) return nullptr;
    if (auto* animator = node->get<engine::Animator>()) return animator;
    return node->getInChildren<engine::Animator>(true);
}

double now() {
    return engine::world().time().gameTime();
}

/// Plays "use" on the animation and resumes at its event "use" (`event`) or at its end, or after the limit when
/// the animation cannot raise it.
engine::Wait useEvent(const Ref<Node>& animation, const engine::Object& owner, const char* event) {
    // Shared with the event handler, because this function returns its wait at once and the flag
    // is set later, when its locals are gone.
    auto seen = std::make_shared<bool>(false);
    engine::Animator* animator = animatorOf(animation.get());
    if (!animator || !animator->hasClip("use")) {
        engine::log::error("booster animation {} has no clip \"use\": the booster acts without it",
                           animation ? animation->name() : std::string("(gone)"));
        *seen = true;
    } else {
        // The handler is registered before play(), so an event at the very start of the clip is
        // not missed.
        animator->onEvent(event, owner, [seen](const engine::ClipEvent&) { *seen = true; });
        animator->play("use");
    }
    const Ref<engine::Animator> held = animator ? Ref<engine::Animator>(*animator) : Ref<engine::Animator>();
    const double deadline = now() + SkillLevel::animationLimit;
    // Besides the event, the loss of the animator and the deadline end the wait, so an animation
    // that is destroyed early or never raises the event cannot hold the booster up for good.
    return engine::until([seen, held, deadline] { return *seen || !held || now() >= deadline; });
}

board::EffectSpawner* effects() {
    return board::EffectSpawner::spawn.get();
}

// Null without a spawner; makeAnimation() then hangs the animation under this component's own
// node.
engine::Node* effectLayer() {
    board::EffectSpawner* fx = effects();
    return fx ? fx->ParticleParent : nullptr;
}

// Equal keys match, and so does a single letter from A to F with its "_B" twin, in either order:
// "C" pairs with "C" and "C_B", but not with "D_B".
bool pairedKey(const std::string& key, const std::string& other) {
    if (key == other) return true;
    const auto twin = [](const std::string& a, const std::string& b) {
        return a.size() == 1 && a[0] >= 'A' && a[0] <= 'F' && b == a + "_B";
    };
    return twin(key, other) || twin(other, key);
}

// Matches "GDFSQ" and "bgs" followed by a number from 1 to 10: "bgs10" is spared, "bgs11" and
// "bgs1a" are not. mark() and brushLine() share this test, so the pieces shown to the player and
// the pieces removed follow one rule.
bool sparedByBrush(const CandyObj& piece) {
    const std::string& key = piece.candy.Key;
    if (key == "GDFSQ") return true;
    if (key.rfind("bgs", 0) != 0 || key.size() < 4) return false;
    const std::string number = key.substr(3);
    for (const char c : number)
        if (c < '0' || c > '9') return false;
    const int n = std::stoi(number);
    return n >= 1 && n <= 10;
}

// brushLine() calls this for cells where it takes no piece, so the brush still acts on a cover
// there; covers with other keys than these three are left alone.
void breakBiscuit(int row, int col) {
    const board::TopSpawner* covers = board::TopSpawner::spawn.get();
    board::TopObj* cover = covers ? covers->at(row, col) : nullptr;
    if (cover && (cover->key() == "bgdj1" || cover->key() == "bgdj2" || cover->key() == "bgdj3"))
        cover->RemoveTopBySuo();
}

// The dropper and the brush ask this once for the target's cell, before anything is removed, and
// carry the answer along as `laying` to the pieces they take.
bool onLaidFloor(int row, int col) {
    const board::GribSpawner* cells = board::GribSpawner::spawn.get();
    const board::BarrierObj* barrier = cells ? cells->BarrierArray.get(row, col, nullptr) : nullptr;
    return barrier && barrier->barrier.Key == "PDB";
}

}  // namespace

void SkillLevel::configure(const engine::Fields& fields) {
    fields.allowOnly({"skill_spoon", "skill_dropper", "skill_brush", "skill_cream", "par_skill_spoon",
                      "par_skill_dropper", "par_jam", "Brush_Trailler"});
    // Each field's present value is passed as the fallback, so the scene needs to name only the
    // templates it wants to change.
    skill_spoon = fields.text("skill_spoon", skill_spoon);
    skill_dropper = fields.text("skill_dropper", skill_dropper);
    skill_brush = fields.text("skill_brush", skill_brush);
    skill_cream = fields.text("skill_cream", skill_cream);
    par_skill_spoon = fields.text("par_skill_spoon", par_skill_spoon);
    par_skill_dropper = fields.text("par_skill_dropper", par_skill_dropper);
    par_jam = fields.text("par_jam", par_jam);
    Brush_Trailler = fields.text("Brush_Trailler", Brush_Trailler);
}

void SkillLevel::awake() {
    action = Ref<SkillLevel>(*this);
}

void SkillLevel::onDestroy() {
    // Cleared only while it still points here, so another instance that has registered itself in
    // awake() in the meantime stays registered.
    if (action.get() == this) action = nullptr;
}

// Kinds and targets.

int SkillLevel::kindOf(const CandyObj& piece) {
    // Folds types 47 to 52 onto 1 to 6, so 47 gives 1 and 50 gives 4; other types pass through
    // unchanged. The limits in isTarget() and KillCandy() are compared with this folded value.
    const int type = piece.objRow().integer("type");
    return type >= firstBoardColour && type <= lastBoardColour ? type - firstBoardColour + 1 : type;
}

// Decides what may be marked while the pointer is held, with the same rule for every booster. The
// tighter colour limit of the dropper and the cream is applied later, in KillCandy(): a piece of
// kind 9 can be marked for the cream and is then refused on release.
bool SkillLevel::isTarget(const CandyObj& piece) const {
    if (!piece.objRow().flag("move")) return false;
    const int kind = kindOf(piece);
    if (kind > biggestKind || kind == refusedKind) return false;
    const std::string cover = piece.coverKey();
    return cover != "T" && cover != "T2" && cover != "X1" && cover != "X2";
}

// Goes through the grid column by column, and dropperSweep() throws its drops in that same order.
// The target is left out because the sweep removes it separately, after the drops are thrown.
// Without a spawner the list is empty.
std::vector<CandyObj*> SkillLevel::dropperVictims(const CandyObj& target) {
    std::vector<CandyObj*> victims;
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return victims;
    const board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
    for (int col = 0; col < grid.width(); ++col)
        for (int row = 0; row < grid.height(); ++row) {
            CandyObj* piece = grid.at(row, col);
            // This tests the raw `CandyType`, not the folded kind, so types from 7 upwards drop
            // out before their keys are compared.
            if (!piece || piece == &target || piece->candy.CandyType >= biggestColour) continue;
            if (pairedKey(target.candy.Key, piece->candy.Key)) victims.push_back(piece);
        }
    return victims;
}

// Turns a draw into a weighted choice by rising limits: 24 still gives H_SKILL, 25 to 49 V_SKILL,
// 50 to 79 L_SKILL, and 80 or more T_SKILL. The tests must stay in this order, since each relies
// on the earlier ones having failed.
board::SkillType SkillLevel::creamSpecial(int draw) {
    if (draw < 25) return board::SkillType::H_SKILL;
    if (draw < 50) return board::SkillType::V_SKILL;
    if (draw < 80) return board::SkillType::L_SKILL;
    return board::SkillType::T_SKILL;
}

// aim() searches for this word inside node names, so it must occur in the button's name with the
// same case. A fragment such as "poon" is found in both "Spoon" and "spoon".
const char* SkillLevel::buttonWord(Put_SkillType type) {
    switch (type) {
        case Put_SkillType::skill_spoon: return "poon";
        case Put_SkillType::skill_dropper: return "opper";
        case Put_SkillType::skill_brush: return "rush";
        case Put_SkillType::skill_xipai: return "xipai";
        case Put_SkillType::skill_cream: return "cream";
        default: return "";
    }
}

// Types without a case give 0, which open() treats as none held.
int SkillLevel::held(Put_SkillType type) {
    const foundation::UserManager& user = foundation::UserManager::Instance();
    switch (type) {
        case Put_SkillType::skill_spoon: return user.getSkill_spoon();
        case Put_SkillType::skill_dropper: return user.getSkill_dropper();
        case Put_SkillType::skill_brush: return user.getSkill_brush();
        case Put_SkillType::skill_xipai: return user.getSkill_xipai();
        case Put_SkillType::skill_cream: return user.getSkill_cream();
        case Put_SkillType::play1: return user.getSkill_play(1);
        case Put_SkillType::play2: return user.getSkill_play(2);
        case Put_SkillType::play3: return user.getSkill_play(3);
        default: return 0;
    }
}

// Opening and closing.

bool SkillLevel::CreateSkill_spoon() {
    return open(Put_SkillType::skill_spoon);
}
bool SkillLevel::Createskill_dropper() {
    return open(Put_SkillType::skill_dropper);
}
bool SkillLevel::Createskill_brush() {
    return open(Put_SkillType::skill_brush);
}
bool SkillLevel::Createskill_xipai() {
    return open(Put_SkillType::skill_xipai);
}
bool SkillLevel::Createskill_cream() {
    return open(Put_SkillType::skill_cream);
}

// Returns true only when the aiming state was really entered. A booster that is already open is
// not replaced; it has to be closed or used first.
bool SkillLevel::open(Put_SkillType type) {
    if (bskill_spoon) return false;
    // Relies on the enum order: the boosters that can be aimed must lie between skill_spoon and
    // skill_cream.
    if (int(type) < int(Put_SkillType::skill_spoon) || int(type) > int(Put_SkillType::skill_cream)) {
        engine::log::error("booster {} cannot be aimed at the board", int(type));
        return false;
    }
    // The inventory never goes below nothing: the level screen offers the shop instead.
    if (held(type) < 1) {
        engine::log::info("booster {} not opened: none is held", int(type));
        return false;
    }
    // Must be set before OpenSkill(), which reads it to tell the panel and the banner which
    // booster is meant.
    put_SkillType = type;
    OpenSkill();
    return true;
}

void SkillLevel::OpenSkill() {
    if (PassLevel* level = PassLevel::action.get()) level->ResetNowbCheckTipTime();
    bskill_spoon = true;
    bskill_spoon_Switch = true;
    ClickMouse = false;
    closing_ = false;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) {
        screen->LiftCanvas(put_SkillType);
        screen->OpenSkill(false);
    }
    if (hud::GameUI* overlay = hud::GameUI::action.get()) overlay->OpenSkill();
    if (hud::SkillBg* banner = hud::SkillBg::action.get()) {
        banner->OpenSkill(false);
        banner->ShowSkillIcon(int(put_SkillType));
    }
}

// Leaves the aiming state and forgets the marked and remembered pieces. `put_SkillType` and
// `DataManager::bSkillIng` stay as they are, so KillCandy() can call this after it has flagged the
// effect as running.
void SkillLevel::CloseSkill() {
    if (PassLevel* level = PassLevel::action.get()) level->ResetNowbCheckTipTime();
    hideMarks();
    bskill_spoon = false;
    bskill_spoon_Switch = false;
    ClickMouse = false;
    ClickGameObj = nullptr;
    LastSelectCandy = nullptr;
    closing_ = false;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) {
        screen->RemoveCanvas(put_SkillType);
        screen->CloseSkill(true, false);
    }
    if (hud::GameUI* overlay = hud::GameUI::action.get()) overlay->CloseSkill(true);
    if (hud::SkillBg* banner = hud::SkillBg::action.get()) banner->CloseSkill(true, false);
}

// Marks the effect as over, so that update() can aim the next booster. A routine that gives up
// early must come through here as well, or `bSkillIng` stays set and aiming stays blocked.
void SkillLevel::finished() {
    bskill_spoon_Switch = false;
    DataManager::bSkillIng = false;
}

// Aiming.

void SkillLevel::update() {
    // `closing_` covers the time between the second press on the booster's button and
    // CloseSkill(), when the booster still counts as open but must not take a piece.
    if (!bskill_spoon || closing_) return;
    if (ui::UI::Instance().GetUICount() > 0) return;
    // One booster acts at a time: while another's effect runs, the open one waits.
    if (DataManager::bSkillIng) return;
    aim();
}

// Handles one frame of input: a press on the booster's button closes it, holding marks pieces,
// releasing uses the booster. The button comes first and returns, so that press cannot pick a
// piece in the same frame.
void SkillLevel::aim() {
    engine::World& world = engine::world();
    engine::Input& input = world.input();
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return;
    if (input.pressed()) {
        // Climbs from the hit node through its parents, because the ray may meet a child while the
        // name to match belongs to a node above it.
        for (Node* hit = engine::raycast(world.pixelToScreen(input.pointerPixel())); hit; hit = hit->parent())
            if (hit->name().find(buttonWord(put_SkillType)) != std::string::npos) {
                // The booster's own button again: it closes, once its press has shown.
                hideMarks();
                if (DataManager::bClick) {
                    closing_ = true;
                    startRoutine(closeAfterPress());
                }
                return;
            }
    }
    if (input.held()) {
        Node* touched = spawner->CandyTouchChecker(input.pointerPixel());
        CandyObj* piece = touched ? touched->get<CandyObj>() : nullptr;
        // Sliding onto an empty cell or an unsuitable piece disarms the booster, so a release
        // there uses nothing; sliding back onto a suitable piece arms it again.
        if (!piece || !isTarget(*piece)) {
            ClickMouse = false;
            ClickGameObj = nullptr;
            hideMarks();
            LastSelectCandy = nullptr;
            return;
        }
        // The marks are rebuilt only when the pointer reaches another piece, not in each frame it
        // is held.
        if (LastSelectCandy.get() != piece) {
            hideMarks();
            mark(*piece);
            LastSelectCandy = Ref<CandyObj>(*piece);
        }
        ClickGameObj = Ref<CandyObj>(*piece);
        ClickMouse = true;
        return;
    }
    if (input.released() && ClickMouse) {
        ClickMouse = false;
        // Read before the reference is cleared. It is false when the piece held last has been
        // destroyed since, and then the release only removes the marks.
        const bool armed = bool(ClickGameObj);
        ClickGameObj = nullptr;
        Node* touched = spawner->CandyTouchChecker(input.pointerPixel());
        Pointer = touched ? Ref<Node>(*touched) : Ref<Node>();
        CandyObj* piece = touched ? touched->get<CandyObj>() : nullptr;
        if (armed && piece) {
            KillCandy(piece);
        } else {
            hideMarks();
        }
        LastSelectCandy = nullptr;
    }
}

engine::Routine SkillLevel::closeAfterPress() {
    co_await engine::seconds(DataManager::btnAnimationTime);
    CloseSkill();
}

// Shows what the booster would act on: the target with its pairs, its row and column, or the
// target alone. It adds to `marked_` without clearing it, so hideMarks() has to run first.
void SkillLevel::mark(CandyObj& target) {
    std::vector<CandyObj*> shown;
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    switch (put_SkillType) {
        case Put_SkillType::skill_dropper:
            shown = dropperVictims(target);
            shown.push_back(&target);
            break;
        case Put_SkillType::skill_brush: {
            const board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
            for (int col = 0; col < grid.width(); ++col)
                if (CandyObj* piece = grid.at(target.row(), col); piece && !sparedByBrush(*piece))
                    shown.push_back(piece);
            // The row above has already added the target, so the column leaves it out; otherwise
            // it would be marked twice.
            for (int row = 0; row < grid.height(); ++row)
                if (CandyObj* piece = grid.at(row, target.col()); piece && piece != &target && !sparedByBrush(*piece))
                    shown.push_back(piece);
            break;
        }
        default: shown.push_back(&target);
    }
    for (CandyObj* piece : shown) {
        piece->ShowCellTips();
        marked_.emplace_back(*piece);
    }
}

// Pieces destroyed while marked have turned into empty references and are skipped. The list is
// emptied, so a second call finds nothing to do.
void SkillLevel::hideMarks() {
    for (const Ref<CandyObj>& piece : marked_)
        if (piece) piece->HideCellTips();
    marked_.clear();
}

// Using a booster.

void SkillLevel::KillCandy(CandyObj* piece) {
    if (!piece) return;
    const int kind = kindOf(*piece);
    const bool colourOnly =
        put_SkillType == Put_SkillType::skill_dropper || put_SkillType == Put_SkillType::skill_cream;
    // Checked before anything is spent. Kind 9 passes for the spoon and the brush but not for the
    // dropper or the cream; kind 7 is refused for all, which leaves those two with 6 as their
    // highest kind.
    if (kind > biggestKind || kind == refusedKind || (colourOnly && kind > biggestColour)) {
        // Refused: the booster stays open and aimed, so the board still takes no swaps.
        engine::log::info("booster {} refused a piece of kind {}", int(put_SkillType), kind);
        hideMarks();
        return;
    }
    if (!bskill_spoon) return;
    // Raised before the booster is spent and its routine starts, so update() aims nothing else
    // until the effect lowers it.
    DataManager::bSkillIng = true;
    const Put_SkillType used = put_SkillType;
    // Branches off before the common DelSkillConut(), because only shuffle() finds out whether the
    // deal can start and the booster is to be paid for.
    if (used == Put_SkillType::skill_xipai) {
        shuffle();
        return;
    }
    DelSkillConut(used);
    const Ref<CandyObj> target(*piece);
    switch (used) {
        case Put_SkillType::skill_spoon: {
            Node& animation = makeAnimation(skill_spoon, *piece, spoonRaise);
            CloseSkill();
            // CloseSkill() has just lowered this flag, so it has to be raised after that call and
            // not before; it then stays up while the effect runs. The other cases follow the same
            // order.
            bskill_spoon_Switch = true;
            startRoutine(spoon(target, Ref<Node>(animation)));
            break;
        }
        case Put_SkillType::skill_dropper: {
            Node& animation = makeAnimation(skill_dropper, *piece, toolRaise);
            oldSkillClick = animation.position();
            CloseSkill();
            bskill_spoon_Switch = true;
            playSound("item_straw");
            startRoutine(dropper(target, Ref<Node>(animation)));
            break;
        }
        case Put_SkillType::skill_brush:
            CloseSkill();
            bskill_spoon_Switch = true;
            startRoutine(brush(target));
            break;
        case Put_SkillType::skill_cream: {
            Node& animation = makeAnimation(skill_cream, *piece, toolRaise);
            CloseSkill();
            bskill_spoon_Switch = true;
            playSound("item_spray");
            startRoutine(cream(target, Ref<Node>(animation)));
            break;
        }
        default: finished();
    }
}

void SkillLevel::DelSkillConut(Put_SkillType type) {
    foundation::UserManager::Instance().DelSkillConut(int(type));
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->ResetSkillIcon(type);
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->bdoubleHit = 0;
}

Node& SkillLevel::makeAnimation(const std::string& templateName, const CandyObj& target, float raise) {
    Node* layer = effectLayer();
    Node& animation = engine::world().instantiate(templateName, layer ? layer : &node());
    const engine::Vec2 at = DataManager::GetPositionByRowCol(target.row(), target.col());
    animation.setPosition({at.x, at.y + raise});
    animation.setOrder(animationOrder);
    _skill_spoon = Ref<Node>(animation);
    return animation;
}

// The shuffle deals the board anew; one that cannot start now (the board still moves, or no move is left) spends
// nothing.
void SkillLevel::shuffle() {
    CloseSkill();
    PassLevel* level = PassLevel::action.get();
    if (level) level->StartCheckStalemate(false);
    // `isRestChange` is read after StartCheckStalemate() to learn whether the deal has begun. On
    // this path the method returns with `bSkillIng` still set; only the refusal below lowers it
    // here.
    if (level && level->isRestChange) {
        DelSkillConut(Put_SkillType::skill_xipai);
        return;
    }
    engine::log::info("the shuffle booster was not used: the board cannot be dealt now");
    DataManager::bSkillIng = false;
}

engine::Routine SkillLevel::spoon(Ref<CandyObj> target, Ref<Node> animation) {
    if (animation) animation->setAlpha(0);
    // Started before the pause, so the clip is already running while the spoon is hidden, and an
    // event raised during the pause is remembered in the flag.
    auto used = useEvent(animation, *this, "use");
    co_await engine::seconds(spoonHidden);
    if (animation) animation->setAlpha(1);
    co_await used;
    foundation::DataManager::Instance().SetChallenge(foundation::challenge::spoonUsed, 1);
    playSound("item_spoon");
    // The piece may have gone while the clip played, so it is looked up again after the wait; the
    // booster is already spent by then either way.
    if (CandyObj* piece = target.get(); piece && !piece->node().destroying()) {
        if (board::EffectSpawner* fx = effects()) {
            fx->place(par_skill_spoon, *fx->ParticleParent, piece->row(), piece->col(), particleSeconds);
            fx->CreateScoreBubble(piece->row(), piece->col(), board::CalcScore::Instance().iCandyBase,
                                  piece->candy.CandyType);
        }
        piece->candy.Destroy_Drop_Time = 2;
        piece->Destroy();
    }
    // Lowers the flags as soon as the piece is hit, so the board does not wait for the rest of the
    // clip, which plays out below.
    finished();
    if (engine::Animator* animator = animatorOf(animation.get())) {
        auto ended = animator->waitForEnd();
        co_await ended;
    }
    if (animation) animation->destroy();
    finished();
}

engine::Routine SkillLevel::dropper(Ref<CandyObj> target, Ref<Node> animation) {
    auto used = useEvent(animation, *this, "use");
    co_await used;
    hideMarks();
    board::EffectSpawner* fx = effects();
    // Only this exit destroys the animation here. Otherwise it stays on screen through the pulse
    // and the throwing of the drops, until dropperSweep() removes it through `_skill_spoon`.
    if (!target || target->node().destroying()) {
        if (animation) animation->destroy();
        finished();
        co_return;
    }
    if (fx) {
        // The pulse ends by starting the sweep.
        fx->Createskill_dropper(*target);
    } else {
        // Without a spawner there is no pulse to start the sweep, so it is started directly;
        // otherwise nothing would reach finished().
        DropperFlyCandy(*target);
    }
}

// Wraps the piece in a reference, because the sweep goes on over many frames after this call and
// the piece may be destroyed meanwhile.
void SkillLevel::DropperFlyCandy(CandyObj& candy) {
    startRoutine(dropperSweep(Ref<CandyObj>(candy)));
}

engine::Routine SkillLevel::dropperSweep(Ref<CandyObj> target) {
    if (!target) {
        if (_skill_spoon) _skill_spoon->destroy();
        finished();
        co_return;
    }
    // Place, colour and floor are read before the first wait: the target can vanish while the
    // drops are thrown, yet each drop still needs its start and its colour.
    const int row = target->row(), col = target->col();
    const int colour = target->candy.CandyType;
    const bool laying = onLaidFloor(row, col);
    const engine::Vec2 from = DataManager::GetPositionByRowCol(row, col);
    std::vector<Ref<CandyObj>> victims;
    for (CandyObj* piece : dropperVictims(*target)) victims.emplace_back(*piece);
    int sum = 0;
    double lastDrop = now();
    for (const Ref<CandyObj>& victim : victims) {
        // The pause comes before each victim, so one that has gone by its turn still costs an
        // interval but gets no drop and adds no score.
        co_await engine::seconds(dropInterval);
        board::EffectSpawner* fx = effects();
        if (!victim || victim->node().destroying() || !fx) continue;
        const engine::Vec2 to = DataManager::GetPositionByRowCol(victim->row(), victim->col());
        // The middle of the flight lies halfway across and one unit above the higher end: from (0,
        // 2) to (4, 5) it is (2, 6), so the drop rises over both.
        const engine::Vec2 middle{(from.x + to.x) * 0.5f, std::max(from.y, to.y) + dropArc};
        Node& drop = engine::world().instantiate(par_skill_dropper, fx->ParticleParent);
        drop.setPosition(from);
        drop.setOrder(animationOrder);
        if (auto* style = drop.get<Skill_droper>()) style->SetStyle(colour);
        fx->Skill_dropperFly(drop, {from, middle, to}, *victim, laying);
        sum += board::CalcScore::Instance().iCandyBase;
        lastDrop = now();
    }
    // One bubble at the target shows the total of the drops thrown, so three drops give three
    // times iCandyBase.
    if (board::EffectSpawner* fx = effects(); fx && target) fx->CreateScoreBubble(row, col, sum, colour);
    if (_skill_spoon) _skill_spoon->destroy();
    co_await engine::seconds(dropperTargetDelay);
    if (target && !target->node().destroying()) {
        target->candy.Destroy_Drop_Time = 2;
        if (laying) target->candy.islaying = true;
        target->Destroy();
    }
    // The board waits for the last drop to land and take its piece.
    const double landed = lastDrop + dropFlight;
    // Counted from the last throw: a drop thrown at 10.0 s frees the board at 11.2 s at the
    // earliest. Without victims, `lastDrop` is still the start of the sweep, so the wait runs from
    // there.
    auto down = engine::until([landed] { return now() >= landed; });
    co_await down;
    finished();
}

void SkillLevel::Createpar_jam(CandyObj& candy) {
    board::EffectSpawner* fx = effects();
    if (!fx) return;
    Node& jam = fx->place(par_jam, *fx->ParticleParent, candy.row(), candy.col(), particleSeconds);
    jam.setTint(board::EffectSpawner::colourOf(candy.candy.CandyType));
}

engine::Routine SkillLevel::brush(Ref<CandyObj> target) {
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    board::EffectSpawner* fx = effects();
    // The booster is already spent at this point; finished() only makes sure that the board does
    // not stay blocked.
    if (!target || !spawner || !fx) {
        finished();
        co_return;
    }
    const int row = target->row(), col = target->col();
    const int colour = target->candy.CandyType;
    const bool laying = onLaidFloor(row, col);
    const board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
    // Finds the outermost occupied cells, so the brushes cross the filled part of each line and
    // not the whole grid. With pieces in columns 2 to 7, the row's brush starts brushOffset before
    // column 2 and ends as far beyond column 7. Rows count upwards, so the highest occupied row is
    // `top`.
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int c = 0; c < grid.width(); ++c)
        if (grid.at(row, c)) {
            if (left < 0) left = c;
            right = c;
        }
    for (int r = 0; r < grid.height(); ++r)
        if (grid.at(r, col)) {
            if (bottom < 0) bottom = r;
            top = r;
        }
    const auto cell = [](int r, int c) { return DataManager::GetPositionByRowCol(r, c); };
    Node& across = engine::world().instantiate(skill_brush, fx->ParticleParent);
    Node& down = engine::world().instantiate(skill_brush, fx->ParticleParent);
    const engine::Vec2 rowStart = cell(row, left) - engine::Vec2{brushOffset, 0};
    const engine::Vec2 rowEnd = cell(row, right) + engine::Vec2{brushOffset, 0};
    const engine::Vec2 colStart = cell(top, col) + engine::Vec2{0, brushOffset};
    const engine::Vec2 colEnd = cell(bottom, col) - engine::Vec2{0, brushOffset};
    across.setPosition(rowStart);
    down.setPosition(colStart);
    down.setRotation(-90);  // the column's brush sweeps downwards
    for (Node* brushNode : {&across, &down}) {
        brushNode->setOrder(animationOrder);
        Node& trail = engine::world().instantiate(Brush_Trailler, brushNode);
        // The trail stays hidden until brushTrailDelay has passed; the callback holds a reference,
        // since brush and trail may be gone by then.
        trail.setActive(false);
        engine::tween(trail).wait(brushTrailDelay).onComplete([shown = Ref<Node>(trail)] {
            if (shown) shown->setActive(true);
        });
    }
    // References and not plain pointers, because the wait below ends early once both brushes have
    // been destroyed and these have turned empty.
    const Ref<Node> brushes[2] = {Ref<Node>(across), Ref<Node>(down)};
    fx->CreateSkill_brush(across, down, rowEnd, colEnd);
    co_await engine::seconds(brushSweepDelay);
    hideMarks();
    if (board::EffectSpawner* live = effects()) {
        // The column goes first and takes the piece where the lines cross. The row then finds it
        // REMOVING and skips it, so it is destroyed and scored once.
        const int columnSum = brushLine(row, col, true, laying);
        const int rowSum = brushLine(row, col, false, laying);
        live->CreateScoreBubble(row, col, columnSum, colour);
        live->CreateScoreBubble(row, col, rowSum, colour);
    }
    // brushSweepDelay has already passed, so it is taken off to count the limit from the start of
    // the sweep: a delay of 0.5 s would leave 2.0 s of the 2.5.
    const double until = now() + brushLimit - brushSweepDelay;
    auto crossed = engine::until([brushes, until] { return (!brushes[0] && !brushes[1]) || now() >= until; });
    co_await crossed;
    for (const Ref<Node>& left_ : brushes)
        if (left_) left_->destroy();
    finished();
}

// Destroys one line through the target and returns its score, one iCandyCombo for each piece
// taken. Empty and spared cells add nothing.
int SkillLevel::brushLine(int row, int col, bool column, bool laying) {
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return 0;
    const board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
    const int length = column ? grid.height() : grid.width();
    int sum = 0, removed = 0;
    for (int i = 0; i < length; ++i) {
        // The column is walked from its highest row down, the way its brush moves: with a height
        // of 9, i = 0 is row 8 and i = 8 is row 0. The row is walked from column 0 upwards.
        const int r = column ? length - 1 - i : row;
        const int c = column ? col : i;
        if (!grid.inside(r, c)) continue;
        CandyObj* piece = grid.at(r, c);
        if (!piece || sparedByBrush(*piece)) {
            breakBiscuit(r, c);
            continue;
        }
        if (piece->candy.State == board::CandyState::REMOVING) continue;  // the other line took it
        // Staggers the removals along the line: the first piece taken gets 0, the second one step,
        // the third two. Only pieces taken are counted, so gaps and spared pieces leave no hole in
        // the sequence.
        piece->candy.RemoveIndex = brushRemoveStep * float(removed++);
        if (laying) piece->candy.islaying = true;
        piece->Destroy();
        sum += board::CalcScore::Instance().iCandyCombo;
    }
    return sum;
}

engine::Routine SkillLevel::cream(Ref<CandyObj> target, Ref<Node> animation) {
    auto used = useEvent(animation, *this, "use");
    co_await used;
    // Unlike the spoon, which strikes at the event, the cream also lets the clip run to its end
    // before it changes the piece.
    if (engine::Animator* animator = animatorOf(animation.get())) {
        auto ended = animator->waitForEnd();
        co_await ended;
    }
    if (CandyObj* piece = target.get(); piece && !piece->node().destroying()) {
        if (board::EffectSpawner* fx = effects())
            fx->place(par_skill_spoon, *fx->ParticleParent, piece->row(), piece->col(), particleSeconds);
        piece->ChangeToSkill_daoju(creamSpecial(engine::random().range(1, 100)), true, false);
        engine::tween(piece->node())
            .scale(creamPop, creamPopSeconds)
            .then()
            .scale(1, creamPopSeconds)
            .delay(creamPopSeconds);
    }
    if (animation) animation->destroy();
    // The two flags fall separately here, so finished() does not fit: the switch drops at once,
    // while `bSkillIng` keeps update() from aiming until creamIdleDelay has passed.
    bskill_spoon_Switch = false;
    co_await engine::seconds(creamIdleDelay);
    DataManager::bSkillIng = false;
}

}  // namespace session
