// The board objects that stand in the piece grid but react instead of leaving: the candy machine, the candy and
// special launchers and their shots, the clear-screen wheel, and the colour-changing candy.
#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particles.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "session/pass_level.h"
#include "ui/sound_controller.h"

#include <algorithm>
#include <type_traits>

namespace board {
namespace {

using foundation::DataManager;

constexpr const char* machineKind = "200";
constexpr const char* candyLauncherKind = "202";
constexpr const char* jellyKind = "203";
constexpr const char* jellyMachineKind = "204";
constexpr const char* wheelKind = "205";
constexpr const char* specialLauncherKind = "208";
constexpr const char* colourChangeKind = "300";

constexpr int chargesToReady = 3;
// How long each charge's animation plays before its resting look.
constexpr float candyLauncherDelays[chargesToReady] = {1.5f, 1.51f, 1.52f};
constexpr float specialLauncherDelays[chargesToReady] = {1.0f, 1.01f, 1.02f};
constexpr int shotsOfCandyLauncher = 4;
constexpr float machineAddSeconds = 0.8f;  // the machine's intake, before it rests again
constexpr float candyRetry = 0.02f;
constexpr float specialRetry = 0.05f;
constexpr float specialFirstWait = 0.1f;
constexpr float fireLookDelay = 0.01f;
constexpr float specialFireLookDelay = 0.4f;
constexpr float specialShotDelay = 0.17f;
constexpr float shotRise = 0.3f;  // the apex of a shot's curve, above the higher of its two ends
constexpr float shotSeconds = 0.6f;
constexpr float hitShotLife = 2.0f;
constexpr float missedShotLife = 0.1f;
constexpr int paintedColour = 2;  // the candy launcher paints pieces yellow, key "B"
constexpr int specialDraws = 300;
constexpr float soundLater = 0.3f;
constexpr float wheelFirstWait = 0.5f;
constexpr float wheelPoll = 0.1f;
constexpr int wheelParts = 4;
constexpr int wheelSegments = 8;
static_assert(std::extent_v<decltype(CandyObj::isQingping)> == wheelSegments, "the wheel lights each of its segments");
constexpr int colourChangeOffset = 46;  // a colour-changing candy's "type" is its colour plus this

// The two segments of the wheel that each part lights, counted clockwise from the left.
constexpr int segmentsOfPart[wheelParts][2] = {{1, 2}, {3, 4}, {7, 8}, {5, 6}};

void sound(std::string_view key) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->playNow(key);
}

void soundLaterOn(const std::string& key) {
    if (ui::SoundController* player = ui::SoundController::Sound.get()) player->Delayed_Play(key, soundLater);
}

engine::Animator* animatorOf(engine::Node* body) {
    return body ? body->get<engine::Animator>() : nullptr;
}

void destroyAfter(engine::Node& node, float seconds) {
    engine::tween(node).wait(seconds).onComplete([ref = engine::Ref<engine::Node>(node)] {
        if (engine::Node* alive = ref.get()) alive->destroy();
    });
}

std::string letterOf(int candyType) {
    return candyType >= 1 && candyType <= 6 ? std::string(1, char('A' + candyType - 1)) : std::string();
}

bool boardFreeForShots() {
    session::PassLevel* level = session::PassLevel::action.get();
    return level && level->isCanUseSkill(true) && !session::PassLevel::isWinFlag && !level->isRestChange;
}

// The board-local position of a cell's centre.
engine::Vec2 cellPlace(engine::Vec2 cell) {
    return DataManager::GetPositionByRowCol(int(cell.x), int(cell.y));
}

// A shot's curve: an apex halfway across and a little above the higher end, then the target.
std::vector<engine::Vec2> shotCurve(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 apex{(from.x + to.x) * 0.5f, std::max(from.y, to.y) + shotRise};
    return {apex, to};
}

// What a shot finds on arrival: the piece at its cell when that piece can still take it.
CandyObj* shotTarget(engine::Vec2 cell, bool forSpecial) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    CandyObj* piece = spawner ? spawner->at(int(cell.x), int(cell.y)) : nullptr;
    if (!piece) return nullptr;
    if (piece->candy.skillType != SkillType::NONE || piece->objRow().integer("type") >= 7) return nullptr;
    if (!forSpecial && piece->candy.Key == "B") return nullptr;
    return piece;
}

// Marks the piece at the cell as aimed at; the shot takes the mark off again when it arrives, wherever that piece
// has gone by then.
engine::Ref<CandyObj> markTarget(engine::Vec2 cell) {
    CandySpawner* spawner = CandySpawner::spawn.get();
    CandyObj* piece = spawner ? spawner->at(int(cell.x), int(cell.y)) : nullptr;
    if (!piece) return {};
    piece->issuoding = true;
    return engine::Ref<CandyObj>(*piece);
}

// The shot has come: a target that can still take it is painted or made a special; any other only sees the shot
// fade. Either way the launcher no longer counts as shooting.
void shotArrived(const engine::Ref<CandyObj>& launcher, const engine::Ref<engine::Node>& shot, engine::Vec2 cell,
                 bool special, const engine::Ref<CandyObj>& aimed) {
    if (CandyObj* owner = launcher.get()) (special ? owner->isJNFSQShooting : owner->isFSQShooting) = false;
    if (CandyObj* marked = aimed.get()) marked->issuoding = false;
    engine::Node* flying = shot.get();
    CandyObj* target = shotTarget(cell, special);
    if (!target) {
        if (flying) destroyAfter(*flying, missedShotLife);
        return;
    }
    if (flying) {
        if (engine::Node* hit = flying->child(special ? "par_hit" : "par_star")) hit->setActive(true);
        if (auto* particles = flying->get<engine::Particles>()) particles->stop();
        destroyAfter(*flying, hitShotLife);
    }
    target->issuoding = false;
    if (special) {
        const int draw = engine::random().range(0, specialDraws);
        const SkillType kind = draw < 100 ? SkillType::H_SKILL : draw < 200 ? SkillType::V_SKILL : SkillType::T_SKILL;
        target->ChangeToSkill(kind, false, false, true);
    } else {
        target->ChangeCandyType(paintedColour);
        target->candy.Key = "B";
    }
}

}  // namespace

// Bodies.

engine::Node& CandyObj::makeBody(const char* templateName) {
    engine::Node& body = engine::world().instantiate(templateName, &node());
    body.setPosition(render->position());
    setPicture("");
    return body;
}

void CandyObj::buildBody(const foundation::TableRow& row, const std::string& _index) {
    for (engine::Node** body : {&Machine, &candGunObj, &ejectorGunObj, &candyJellyObj, &Wheel})
        if (*body) {
            (*body)->destroy();
            *body = nullptr;
        }
    fsqCount = jnfsqCount = 0;
    isFSQReady = isFSQShooting = isJNFSQReady = isJNFSQShooting = isUseQP = issuoding = false;
    const std::string& kind = row.text("specialtype");
    const auto idle = [](engine::Node* body, std::string_view clip) {
        if (engine::Animator* animator = animatorOf(body)) animator->play(clip, 0, true);
    };
    if (kind == machineKind && _index == "0") {
        Machine = &makeBody(CandyMachine);
        if (shape == 2) animatorOf(Machine)->setSkin("wide");
        idle(Machine, "static");
    } else if (kind == candyLauncherKind) {
        candGunObj = &makeBody(candGuns);
        idle(candGunObj, "level0_static");
    } else if (kind == specialLauncherKind) {
        ejectorGunObj = &makeBody(ejectorGuns);
        if (engine::Animator* animator = animatorOf(ejectorGunObj)) {
            // The skin is the key, which gives the barrels; a key without its own skin keeps three.
            try {
                animator->setSkin(candy.Key);
            } catch (const engine::Error&) {
                engine::log::info("the special launcher {} has no skin of its own", candy.Key);
            }
        }
        idle(ejectorGunObj, "level0_static");
    } else if (kind == jellyKind) {
        candyJellyObj = &makeBody(jellyObj);
        animatorOf(candyJellyObj)->setSkin(candy.Key == "GD2" ? "jelly2" : "jelly1");
        idle(candyJellyObj, "static");
    } else if (kind == jellyMachineKind) {
        candGunObj = &makeBody(jellyMachineObj);
        idle(candGunObj, "static");
    } else if (kind == wheelKind && _index == "0") {
        Wheel = &makeBody(wheellObj);
        idle(Wheel, "static");
    }
}

// A removal request on a board object: machines, launchers and the wheel take it as a hit and stay; jelly goes, but
// no jelly spreads after this move.
bool CandyObj::reactsInstead() {
    const std::string& kind = objRow().text("specialtype");
    if (kind == machineKind) {
        if (candy.isSkillRemove && !removeBySkillKey.empty()) AddCandyFM(removeBySkillKey);
        candy.isSkillRemove = false;
        removeBySkillKey.clear();
        return true;
    }
    if (kind == candyLauncherKind || kind == specialLauncherKind) {
        candy.isSkillRemove = false;
        removeBySkillKey.clear();
        if (kind == candyLauncherKind)
            AddCandyFSQ();
        else
            AddJNFSQ();
        return true;
    }
    if (kind == wheelKind) {
        candy.isSkillRemove = false;
        removeBySkillKey.clear();
        qingPing(0);
        candy.State = CandyState::NONE;
        return true;
    }
    if (kind == jellyKind)
        if (RemoveControlle* match = RemoveControlle::Controlle.get()) match->isJelly = false;
    return false;
}

CandyObj* CandyObj::firstPart() const {
    int r = row(), c = col();
    if (index == 1) c -= 1;
    if (index == 2) r += 1;
    if (index == 3) r += 1, c -= 1;
    if (r == row() && c == col()) return const_cast<CandyObj*>(this);
    CandySpawner* spawner = CandySpawner::spawn.get();
    return spawner ? spawner->at(r, c) : nullptr;
}

// The candy machine.

void CandyObj::AddCandyFM(const std::string& key) {
    const std::string goal = key.size() == 1 && key[0] >= 'A' && key[0] <= 'F' ? key + "F" : std::string();
    if (goal.empty()) return;
    if (session::PassLevel* level = session::PassLevel::action.get())
        level->RemoveTarget(node().position(), row(), col(), goal, this, 0);
}

void CandyObj::PlayMachineAdd() {
    CandyObj* first = firstPart();
    if (!first || !first->Machine || first->objRow().text("specialtype") != machineKind) return;
    if (engine::Animator* animator = animatorOf(first->Machine)) {
        sound("obstacle_machine");
        animator->play("add");
        first->startRoutine(first->lookLater(engine::Ref<engine::Node>(*first->Machine), "static", machineAddSeconds));
    }
}

void CandyObj::PlayMachineStatic() {
    if (engine::Animator* animator = animatorOf(Machine)) animator->play("static", 0, true);
}

engine::Routine CandyObj::lookLater(engine::Ref<engine::Node> body, std::string clip, float seconds) {
    co_await engine::seconds(seconds);
    if (engine::Animator* animator = animatorOf(body.get())) animator->play(clip, 0, true);
}

// The launchers.

void CandyObj::showCharge(engine::Node* body, int& count, bool& ready, const float (&delays)[3], bool special) {
    if (ready) return;
    ++count;
    sound("Candy_launcher_1");
    if (chargeLook_) stopRoutine(chargeLook_);
    chargeLook_ = 0;
    engine::Animator* animator = animatorOf(body);
    const int step = std::min(count, chargesToReady);
    static const char* const clips[chargesToReady] = {"level1", "level2", "level3"};
    static const char* const after[chargesToReady] = {"level1_static", "level2_static", "ready"};
    if (animator) animator->play(clips[step - 1]);
    if (body)
        chargeLook_ = startRoutine(lookLater(engine::Ref<engine::Node>(*body), after[step - 1], delays[step - 1]));
    if (count >= chargesToReady) {
        ready = true;
        count = 0;
        startRoutine(launcherShooting(special));
    }
}

void CandyObj::AddCandyFSQ() {
    showCharge(candGunObj, fsqCount, isFSQReady, candyLauncherDelays, false);
}

void CandyObj::AddJNFSQ() {
    showCharge(ejectorGunObj, jnfsqCount, isJNFSQReady, specialLauncherDelays, true);
}

// A ready launcher waits for a still board, then shoots at cells that it draws from the level's list; with none
// there it asks again shortly. It starts as its "ready" look comes on, so the player sees it ready before it fires.
engine::Routine CandyObj::launcherShooting(bool special) {
    co_await engine::seconds(special ? specialLauncherDelays[2] + specialFirstWait : candyLauncherDelays[2]);
    for (;;) {
        auto free = engine::until([] { return boardFreeForShots(); });
        co_await free;
        session::PassLevel* level = session::PassLevel::action.get();
        std::vector<glm::ivec2> cells =
            level ? (special ? level->GetSwitchSkillPos_White_List3() : level->GetSwitchSkillPos_White_List2())
                  : std::vector<glm::ivec2>{};
        if (cells.empty()) {
            co_await engine::seconds(special ? specialRetry : candyRetry);
            continue;
        }
        int shots = shotsOfCandyLauncher;
        if (special) shots = candy.Key == "JNFSQ1" ? 1 : candy.Key == "JNFSQ2" ? 2 : 3;
        for (int shot = 0; shot < shots && !cells.empty(); ++shot) {
            const std::size_t drawn = std::size_t(engine::random().range(0, int(cells.size())));
            const glm::ivec2 cell = cells[drawn];
            cells.erase(cells.begin() + std::ptrdiff_t(drawn));
            const engine::Vec2 pos{float(cell.x), float(cell.y)};
            if (special)
                JNFSQShoot(pos);
            else
                FSQShoot(pos);
        }
        co_return;
    }
}

void CandyObj::FSQShoot(engine::Vec2 pos) {
    isFSQReady = false;
    isFSQShooting = true;
    if (engine::Animator* animator = animatorOf(candGunObj)) {
        animator->play("fire");
        if (chargeLook_) stopRoutine(chargeLook_);
        chargeLook_ = startRoutine(lookLater(engine::Ref<engine::Node>(*candGunObj), "level0_static", fireLookDelay));
    }
    sound("Candy_launcher_2");
    engine::Ref<CandyObj> aimed = markTarget(pos);
    engine::Node* parent = node().parent();
    if (!parent) return;
    engine::Node& shot = engine::world().instantiate(par_candGuns, parent);
    shot.setPosition(node().position());
    startRoutine(shotFlight(engine::Ref<engine::Node>(shot), pos, 0, false, aimed));
}

void CandyObj::JNFSQShoot(engine::Vec2 pos) {
    isJNFSQReady = false;
    isJNFSQShooting = true;
    if (ejectorGunObj) {
        if (engine::Animator* animator = animatorOf(ejectorGunObj)) animator->play("fire");
        if (chargeLook_) stopRoutine(chargeLook_);
        chargeLook_ =
            startRoutine(lookLater(engine::Ref<engine::Node>(*ejectorGunObj), "level0_static", specialFireLookDelay));
    }
    engine::Ref<CandyObj> aimed = markTarget(pos);
    sound("Candy_launcher_2");
    engine::Node* parent = node().parent();
    if (!parent) return;
    engine::Node& shot = engine::world().instantiate(par_ejectorGuns, parent);
    shot.setPosition(node().position() + engine::Vec2{0, shotRise});
    shot.setActive(false);  // it leaves the launcher a moment after the barrel kicks
    startRoutine(shotFlight(engine::Ref<engine::Node>(shot), pos, specialShotDelay, true, aimed));
}

engine::Routine CandyObj::shotFlight(engine::Ref<engine::Node> shot, engine::Vec2 target, float delay, bool special,
                                     engine::Ref<CandyObj> aimed) {
    if (delay > 0) co_await engine::seconds(delay);
    engine::Node* flying = shot.get();
    if (!flying) co_return;
    flying->setActive(true);
    const engine::Vec2 to = cellPlace(target);
    engine::tween(*flying)
        .path(shotCurve(flying->position(), to), shotSeconds)
        .ease(engine::Ease::outSine)
        .onComplete([launcher = engine::Ref<CandyObj>(*this), shot, target, special, aimed] {
            shotArrived(launcher, shot, target, special, aimed);
        });
}

// The clear-screen wheel.

void CandyObj::qingPing(int _index) {
    if (isUseQP) return;
    candy.isProtect = false;
    if (!Wheel) {
        if (CandyObj* first = firstPart(); first && first != this) first->qingPing(index);
        return;
    }
    if (_index < 0 || _index >= wheelParts) return;
    if (!isQingpingList[_index]) {
        for (const int segment : segmentsOfPart[_index]) {
            if (isQingping[segment - 1]) continue;
            isQingping[segment - 1] = true;
            if (engine::Animator* animator = animatorOf(Wheel))
                animator->play("color" + std::to_string(segment), segment);
            soundLaterOn("circle_candy_grow");
            break;
        }
    }
    isQingpingList[_index] = true;
    if (std::all_of(std::begin(isQingping), std::end(isQingping), [](bool lit) { return lit; }) && !isUseQP) {
        isUseQP = true;
        startRoutine(wheelFiring());
    }
}

// The wheel waits for a still board, spins up and clears the board around it. It holds no state of its own while
// it waits: the gate on `isUseQP` keeps the player's hands off meanwhile.
engine::Routine CandyObj::wheelFiring() {
    co_await engine::seconds(wheelFirstWait);
    for (;;) {
        if (boardFreeForShots()) break;
        co_await engine::seconds(wheelPoll);
    }
    if (engine::Animator* animator = animatorOf(Wheel)) animator->play("remove", 0, true);
    if (SkillController* skills = SkillController::Controlle.get()) skills->QPEffect(row(), col());
    soundLaterOn("circle_candy_wheel");
}

// The colour-changing candy.

void CandyObj::ChangeColorCandy() {
    if (objRow().text("specialtype") != colourChangeKind) return;
    CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return;
    const std::string key = spawner->RandomCandy2(row(), col(), letterOf(candy.CandyType));
    const foundation::TableRow* next = DataManager::Instance().dDataGameObj.find(key);
    if (!next) {
        engine::log::info(" key not found ");
        return;
    }
    if (EffectSpawner* fx = EffectSpawner::spawn.get()) fx->PlaybianseFX(row(), col());
    const int colour = next->integer("type");
    ChangeCandyType(colour + colourChangeOffset);
    candy.CandyType = colour;
    candy.Key = key + "_B";
    issuoding = false;
}

void CandyObj::ChangeCandyType(int itype) {
    if (itype > colourChangeOffset && itype <= colourChangeOffset + 6)
        setPicture("board/pieces/" + letterOf(itype - colourChangeOffset) + "_B");
    else
        setPicture(pictureOf(SkillType::NONE, itype, candy.Key));
    candy.CandyType = itype;
}

std::string CandyObj::coverKey() const {
    const TopSpawner* covers = TopSpawner::spawn.get();
    return covers ? covers->keyAt(row(), col()) : std::string();
}

}  // namespace board
