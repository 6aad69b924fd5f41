// The level screen's deliveries at the start of a level, and its out-of-moves check.
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "results/lose/lose_buy_step_panel.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <algorithm>
#include <array>

namespace hud {
namespace {

using board::SkillType;
using foundation::DataManager;
using session::PassLevel;

constexpr float flightSeconds = 0.8f;
constexpr float flyingStartScale = 3, ballEndScale = 0.25f;
constexpr int stripeChoices = 1000;
constexpr std::size_t noRepeatAbove = 10;  // with more candidates than this, one cell is never picked twice running
constexpr float blockingBase = 0.5f, blockingBooster = 3, blockingStreak = 3, blockingRetry = 0.5f;
constexpr float checkFirstWait = 0.1f, checkSecondWait = 0.01f, checkPoll = 0.2f, settledWait = 0.2f;
// The +5 moves badge.
constexpr float badgeFadeAfter = 1.3f, badgeFade = 0.5f, badgePop = 0.17f, badgeHold = 0.83f;
constexpr float movesStarFlight = 0.8f, effectsLast = 5, movesStarLeft = 20;
constexpr int movesAdded = 5;

// One delivery: the step it adds to the timetable, and what it places.
struct Plan {
    Delivery what;
    // Added to the shared delayTime only when the delivery is due, so a reward the player lacks
    // leaves no gap in the timetable.
    float step;
    SkillType kind;
    bool grouped;  // placed round the remembered cell when the level groups its placements
    int spends;    // the pre-level booster it spends on landing (6 to 8), or 0
};
// planOf uses the enum value as an index into this table, so the rows must stand in the order of
// Delivery. The same order makes the timetable, because startDeliveries walks the rows and each
// due one adds its step to the time of those before it.
constexpr std::array<Plan, 8> plans{{
    {Delivery::FiveMoves, 2, SkillType::NONE, false, 6},
    {Delivery::BoosterBall, 0.1f, SkillType::C_SKILL, true, 8},
    {Delivery::StreakBall, 0.1f, SkillType::C_SKILL, true, 0},
    {Delivery::BoosterStripe, 2, SkillType::H_SKILL, false, 7},
    {Delivery::StreakT, 2, SkillType::T_SKILL, false, 0},
    {Delivery::StreakL, 2, SkillType::L_SKILL, false, 0},
    {Delivery::RetryStripe, 0.1f, SkillType::H_SKILL, true, 0},
    {Delivery::RetryL, 0.1f, SkillType::L_SKILL, true, 0},
}};

const Plan& planOf(Delivery what) {
    return plans[std::size_t(what)];
}

bool streak(Delivery what) {
    return what == Delivery::StreakBall || what == Delivery::StreakT || what == Delivery::StreakL;
}

// Gives a reference into DataManager, so one mapping serves both to test a flag and to clear it.
// RetryL leaves the switch by its break and takes the last return.
bool& flagOf(Delivery what) {
    DataManager& data = DataManager::Instance();
    switch (what) {
        case Delivery::FiveMoves: return data.bSelectPlaySkill1;
        case Delivery::BoosterBall: return data.bSelectPlaySkill3;
        case Delivery::StreakBall: return data.blianxujiangliCaiqiu;
        case Delivery::BoosterStripe: return data.bSelectPlaySkill2;
        case Delivery::StreakT: return data.blianxujianglihengxiang;
        case Delivery::StreakL: return data.blianxujianglizadan;
        case Delivery::RetryStripe: return data.bRetrySkill1;
        case Delivery::RetryL: break;
    }
    return data.bRetrySkill2;
}

// Whether a delivery is due: its flag is set and, for the win streak's, the level is new to the player.
bool due(Delivery what) {
    return flagOf(what) && (!streak(what) || GamePanelUI::firstVisit());
}

// The kind in the plan decides the template, except that RetryL flies in the striped one;
// flySpecial then puts the picture of the L special on its "Look" child.
const char* templateOf(Delivery what) {
    switch (planOf(what).kind) {
        case SkillType::C_SKILL: return GamePanelUI::Candy5;
        case SkillType::T_SKILL: return GamePanelUI::CandyLXZHADAN;
        case SkillType::L_SKILL: return what == Delivery::RetryL ? GamePanelUI::Candy4 : GamePanelUI::CandyLZhadan;
        default: return GamePanelUI::Candy4;
    }
}

// Types 1 to 6 without a special count as plain. A type of 0 or 7 is refused, and so is a piece
// that already carries a special, which keeps the pick away from specials lying on the board.
bool plainCandy(const board::CandyObj& piece) {
    return piece.candy.CandyType >= 1 && piece.candy.CandyType <= 6 && piece.candy.skillType == SkillType::NONE;
}

}  // namespace

// With iNowPassLevelID at 12, level 13 counts as new, while level 12 and those below it do not.
bool GamePanelUI::firstVisit() {
    return foundation::UserManager::Instance().iNowPassLevelID < board::LevelManager::Instance().iLevelIndex;
}

// On a new level, the +5 moves, the striped booster and one streak reward give 0.5 + 3 + 3 + 3 =
// 9.5 seconds. On a level passed before, the streak part falls away and 6.5 remain.
float GamePanelUI::blockingTime() {
    const DataManager& data = DataManager::Instance();
    float seconds = blockingBase;
    for (const bool chosen : {data.bSelectPlaySkill1, data.bSelectPlaySkill2, data.bSelectPlaySkill3})
        if (chosen) seconds += blockingBooster;
    if (firstVisit())
        for (const bool won : {data.blianxujiangliCaiqiu, data.blianxujianglihengxiang, data.blianxujianglizadan})
            if (won) seconds += blockingStreak;
    for (const bool retry : {data.bRetrySkill1, data.bRetrySkill2})
        if (retry) seconds += blockingRetry;
    return seconds;
}

// The blocking time must be computed before the deliveries run, because each clears its own flag
// and a later sum would come out too short. A routine starts for every row, due or not; one that
// is not due adds no step and ends after its wait.
void GamePanelUI::startDeliveries() {
    DataManager::Instance().bplayGameSkill = true;
    startRoutine(clearBlocking(blockingTime()));
    for (const Plan& plan : plans) startRoutine(deliver(plan.what));
}

engine::Routine GamePanelUI::clearBlocking(float seconds) {
    co_await engine::seconds(seconds);
    DataManager::Instance().bplayGameSkill = false;
}

// The step has to be added before the wait, since delayTime is shared and the next routine builds
// on it. With only the +5 moves and the streak T due, delayTime goes from 2 to 4 for the moves and
// from 4 to 6 for the T, so they begin two seconds apart.
engine::Routine GamePanelUI::deliver(Delivery what) {
    if (due(what)) delayTime += planOf(what).step;
    co_await engine::seconds(delayTime);
    // The wait lasts seconds, so the flag is tested again. One cleared meanwhile drops the
    // delivery, but its step stays in the timetable of the later ones.
    if (!due(what)) co_return;
    if (what == Delivery::FiveMoves) {
        co_await fiveMoves();
        co_return;
    }
    const std::optional<glm::ivec2> cell = GetVector2Pos();
    // Without a candidate the delivery ends before its flag is cleared and before any booster is
    // spent.
    if (!cell) {
        engine::log::info("no plain candy takes the delivery {} on level {}", int(what),
                          board::LevelManager::Instance().iLevelIndex);
        co_return;
    }
    // The remembered cell steers every later pick, not just the grouped ones. After a ball at (4,
    // 4) the next delivery chooses among (5, 4), (3, 4), (4, 5) and (4, 3); a grouped one then
    // becomes the new centre, while an ungrouped one leaves the centre where it was.
    if (planOf(what).grouped && DataManager::Instance().bRetryAdd2Skill) {
        DataManager::SkillRow = cell->x;
        DataManager::SkillCol = cell->y;
    }
    co_await flySpecial(what, *cell);
}

// The special flies from the middle of the screen onto its candy, which turns into it on landing.
engine::Routine GamePanelUI::flySpecial(Delivery what, glm::ivec2 cell) {
    board::CandySpawner* pieces = board::CandySpawner::spawn.get();
    board::CandyObj* target = pieces ? pieces->at(cell.x, cell.y) : nullptr;
    // The pick also accepts a covered cell that is empty. Such a cell has no piece to turn into a
    // special, so the flight ends here with the flag still set.
    if (!target || !pieces->CandyParent) co_return;
    // Cleared at take-off, whereas the booster is spent only on landing.
    flagOf(what) = false;
    const Plan& plan = planOf(what);
    const bool ball = plan.kind == SkillType::C_SKILL;
    ui::playUiSound(ball ? "ui_add_shill_c" : "ui_add_shill");
    SkillType kind = plan.kind;
    if (kind == SkillType::H_SKILL)
        kind = engine::random().range(0, stripeChoices) < stripeChoices / 2 ? SkillType::H_SKILL : SkillType::V_SKILL;
    engine::Node& flyer = engine::world().instantiate(templateOf(what), pieces->CandyParent);
    flyer.setWorldPosition({0, 0});
    if (ball) {
        if (engine::Node* look = flyer.find("Candy2C"))
            if (auto* animator = look->get<engine::Animator>()) animator->play("Play_Long");
    } else {
        flyer.setScale(flyingStartScale);
        if (engine::Node* look = flyer.find("Look"))
            if (auto* image = look->get<engine::Image>())
                image->setPicture(board::CandyObj::pictureOf(kind, std::max(target->candy.CandyType, 1), ""));
    }
    // Keeps the identity of the candy across the wait. The cell is read afresh after the flight,
    // and only the same piece in the same cell is changed; the plain pointer from before the wait
    // must not be used again.
    const engine::Ref<board::CandyObj> aimed(*target);
    // A ball shrinks to a quarter of its template's scale, the others from 3 to 1. Move and scale
    // last as long as the wait below, so the flyer is removed as it arrives.
    engine::tween(flyer)
        .move(target->node().position(), flightSeconds)
        .ease(engine::Ease::inSine)
        .scale(ball ? flyer.scale().x * ballEndScale : 1, flightSeconds)
        .ease(engine::Ease::inSine);
    co_await engine::seconds(flightSeconds);
    flyer.destroy();
    board::CandyObj* landed = board::CandySpawner::spawn ? board::CandySpawner::spawn->at(cell.x, cell.y) : nullptr;
    if (!landed || landed != aimed.get()) co_return;  // the candy went meanwhile: nothing is spent
    // Streak and retry rewards have 0 here and leave the inventory alone.
    if (plan.spends) foundation::UserManager::Instance().DelSkillConut(plan.spends);
    landed->ChangeToSkill(kind, false, false, false);
}

engine::Routine GamePanelUI::fiveMoves() {
    ui::playUiSound("ui_add_5moves");
    flagOf(Delivery::FiveMoves) = false;
    // The level's total grows at once, but iNowMove follows only when the star has reached the
    // counter, so the number shown changes together with the animation.
    board::LevelManager::ilevelMove += movesAdded;
    board::LevelManager::ifiveadd = 1;
    if (!AddMove5 || !bushuObj || !imovetext) co_return;
    engine::Node& badge = *AddMove5;
    badge.setActive(true);
    badge.setAlpha(1);
    badge.setScale(0);
    engine::Node& burst = engine::world().instantiate(fx_addmove, bushuObj);
    burst.setPosition(badge.position());
    // The effect outlives this step, so its removal hangs on a tween of its own and holds a Ref,
    // which is tested in case the node went earlier.
    engine::tween(burst).wait(effectsLast).onComplete([b = engine::Ref<engine::Node>(burst)] {
        if (b) b->destroy();
    });
    engine::tween(badge).fade(0, badgeFade).delay(badgeFadeAfter).ease(engine::Ease::outSine);
    engine::tween(badge)
        .scale(1.5f, badgePop)
        .ease(engine::Ease::outSine)
        .then()
        .scale(1, badgePop)
        .ease(engine::Ease::inSine)
        .then()
        .scale(0.8f, badgePop)
        .ease(engine::Ease::outSine)
        .delay(badgeHold)
        .then()
        .scale(2, badgePop)
        .ease(engine::Ease::inSine);
    // Covers the whole scale chain: 4 * 0.17 + 0.83 = 1.51 seconds. The fade beside it runs from
    // 1.3 to 1.8, so the star leaves while the badge is still fading. With the star's 0.8 seconds
    // the new moves count about 2.31 seconds after the start.
    co_await engine::seconds(badgePop * 4 + badgeHold);
    foundation::UserManager::Instance().DelSkillConut(planOf(Delivery::FiveMoves).spends);
    engine::Node& star = engine::world().instantiate(fx_star_fly, bushuObj);
    star.setPosition(badge.position());
    const engine::Vec2 to = imovetext->node().position() - engine::Vec2{movesStarLeft, 0};
    engine::tween(star).move(to, movesStarFlight).ease(engine::Ease::inSine);
    engine::tween(star).wait(effectsLast).onComplete([s = engine::Ref<engine::Node>(star)] {
        if (s) s->destroy();
    });
    co_await engine::seconds(movesStarFlight);
    if (AddMove3) AddMove3->setActive(false);
    board::LevelManager::iNowMove += movesAdded;
    setMovesText(board::LevelManager::iNowMove);
}

// Picking a cell: the neighbours of the remembered cell, or every cell with an eligible neighbour; the last
// candidate is never picked, and with more than ten the same cell never twice running.
std::optional<glm::ivec2> GamePanelUI::GetVector2Pos() {
    const std::vector<glm::ivec2> candidates = deliveryCandidates(DataManager::SkillRow, DataManager::SkillCol);
    if (candidates.empty()) return std::nullopt;
    const auto pick = [&] { return candidates[std::size_t(engine::random().range(0, int(candidates.size()) - 1))]; };
    // The redraw loop can end because the candidates are distinct, so more than ten always leave
    // another cell to draw. With ten or fewer a repeat is accepted.
    glm::ivec2 picked = pick();
    while (picked == Vector2Pos && candidates.size() > noRepeatAbove) picked = pick();
    Vector2Pos = picked;
    return picked;
}

bool deliveryEligible(int row, int col) {
    const board::LevelManager& model = board::LevelManager::Instance();
    // Rows run against the height and columns against the width. Cells outside give false, which
    // lets deliveryCandidates probe past the edge without checks of its own.
    if (row < 0 || col < 0 || row >= model.GribVisibleSize.height || col >= model.GribVisibleSize.width) return false;
    const board::CandySpawner* pieces = board::CandySpawner::spawn.get();
    const board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!pieces || !cells) return false;
    const board::CandyObj* piece = pieces->at(row, col);
    const board::TopSpawner* covers = board::TopSpawner::spawn.get();
    // Under a cover the key and the grib cell are not looked at; only the piece counts, and having
    // none is allowed.
    if (covers && covers->at(row, col)) return !piece || plainCandy(*piece);
    return piece && cells->cellAt(row, col) && piece->candy.Key != "FM" && piece->candy.Key != "QP" &&
           plainCandy(*piece);
}

std::vector<glm::ivec2> deliveryCandidates(int rememberedRow, int rememberedCol) {
    static constexpr std::array<glm::ivec2, 4> around{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    std::vector<glm::ivec2> found;
    // A remembered row of -1 means that no cell is remembered. Otherwise only the four neighbours
    // are tried, and the result stays empty when none of them is eligible, with no fallback to the
    // whole board.
    if (rememberedRow != -1) {
        for (const glm::ivec2 step : around) {
            const glm::ivec2 cell{rememberedRow + step.x, rememberedCol + step.y};
            if (deliveryEligible(cell.x, cell.y)) found.push_back(cell);
        }
        return found;
    }
    const board::LevelManager& model = board::LevelManager::Instance();
    for (int r = 0; r < model.GribVisibleSize.height; ++r)
        for (int c = 0; c < model.GribVisibleSize.width; ++c) {
            if (!deliveryEligible(r, c)) continue;
            // One eligible neighbour is enough, and the break keeps a cell from entering the list
            // once per neighbour. A plain candy standing alone among ineligible cells is left out.
            for (const glm::ivec2 step : around)
                if (deliveryEligible(r + step.x, c + step.y)) {
                    found.push_back({r, c});
                    break;
                }
        }
    return found;
}

// Out of moves: wait for the board to come to rest, then hand the level to the continue offer unless it was won
// meanwhile or moves came back.

void GamePanelUI::OpenResultUI() {
    // Further calls while a check is running are ignored, so two polling loops never drive the
    // board at the same time.
    if (checking_) return;
    checking_ = true;
    startRoutine(outOfMoves());
}

namespace {

// A missing level session counts as not idle and so as unsettled, while a missing flight counter,
// drop controller or screen counts as having nothing in motion.
bool boardSettled() {
    const PassLevel* level = PassLevel::action.get();
    const bool shooting = level && level->isFsqShooting();
    const bool idle = level && level->isCanUseSkill(true);
    const ui::BaseUIAnimation* flights = ui::BaseUIAnimation::action.get();
    const bool flying = flights && flights->flyCount > 0;
    const board::DropController* drop = board::DropController::Controlle.get();
    const bool carrying = drop && drop->nowUserTransfer;
    const GamePanelUI* screen = GamePanelUI::action.get();
    const bool wheel = screen && screen->isUseQP();
    engine::log::info("out of moves: shooting {}, idle {}, flying {}, carrying {}, wheel {}", shooting, idle, flying,
                      carrying, wheel);
    return !shooting && idle && !flying && !carrying && !wheel;
}

}  // namespace

// On a board already at rest the decision comes after 0.1 + 0.01 + 0.2 = 0.31 seconds; each failed
// poll adds 0.2.
engine::Routine GamePanelUI::outOfMoves() {
    co_await engine::seconds(checkFirstWait);
    if (PassLevel::isWinFlag) {
        checking_ = false;
        co_return;
    }
    co_await engine::seconds(checkSecondWait);
    for (;;) {
        // Every round asks for drops and then for matches before it tests, so the loop itself
        // pushes the board on towards rest.
        if (board::DropController* drop = board::DropController::Controlle.get()) drop->DropAndSpawn();
        if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get()) match->CheckRemove();
        if (boardSettled()) break;
        co_await engine::seconds(checkPoll);
    }
    co_await engine::seconds(settledWait);
    // Lowered before the last tests so that each exit below leaves a new check possible. Moves and
    // the win flag are read only now, because the settling cascades may have changed them.
    checking_ = false;
    if (board::LevelManager::iNowMove > 0 || PassLevel::isWinFlag || isOpenLoseBuyStep) co_return;
    // From here on, later checks for this level stop at the test above for as long as the flag
    // stays set.
    isOpenLoseBuyStep = true;
    PassLevel* level = PassLevel::action.get();
    if (!level) co_return;
    level->CheckLoseType();
    // A counter above zero is a goal still open; empty slots in the list are skipped.
    const bool open = std::any_of(level->AllTargetBubbles.begin(), level->AllTargetBubbles.end(),
                                  [](const session::Bubble* counter) { return counter && counter->value > 0; });
    if (board::LevelManager::iNowMove <= 0 && open && !results::LoseBuyStepPanel::panel) {
        engine::log::info("level {} is out of moves with goals left: the continue offer opens",
                          board::LevelManager::Instance().iLevelIndex);
        ui::UI::Instance().OpenPanel(ui::UIPanelType::LoseBuyStep);
    }
}

}  // namespace hud
