// What happens between the win and the win screen: the specials left on the board detonate, every move left turns a
// plain piece into a special, those detonate too, the result is saved once, and then the booster-unlocked panel or
// the win screen follows.
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "foundation/saved_keys.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "results/win_screen.h"
#include "session/pass_level.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

namespace session {
namespace {

using board::CandyObj;
using board::CandyState;
using board::SkillType;

constexpr float passWait = 0.1f;     // between two looks at the board while it settles
constexpr float walkStart = 0.001f;  // a detonation walk begins on the next step
constexpr float walkSpacing = 0.2f;  // between two detonations of one walk
constexpr float conversionsAfter = 0.5f;
constexpr float lastDetonationsAfter = 0.5f;  // added to the conversions' own spacing
constexpr float handOffAfter = 0.01f;
constexpr int plainTypes = 6;
constexpr int smallBoard = 50;  // cells; on larger boards the rule for the moves' specials turns round
constexpr int fewMoves = 4;
constexpr int stripedChance = 50;  // percent of striped candies that stand upright

/// The booster numbers that a level's win may unlock; the pre-level boosters unlock elsewhere.
constexpr int inLevelBoosters = 5;

bool busy(const CandyObj& piece) {
    const CandyState s = piece.candy.State;
    return s == CandyState::REMOVE || s == CandyState::REMOVING || s == CandyState::REMOVEEND;
}

// A detonation is loud on its own: the cascade's combo sound and praise start over for each.
void restartCombo() {
    board::CalcScore::_iCombo = 1;
    ui::SoundController::iSonudLv = 1;
    ui::SoundController::iCombonTime = 1;
}

// The board ticks itself every 0.05 s; a look at the board also asks for one refill and one match pass, so that a
// hole left by a blast is never taken for a board at rest.
void tickBoard() {
    if (board::DropController* drop = board::DropController::Controlle.get()) drop->DropAndSpawn();
    if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get()) match->CheckRemove();
}

// The moves counter counts down with the conversions.
engine::Routine movesShownLater(int moves, float delay) {
    if (delay > 0) co_await engine::seconds(delay);
    board::LevelManager::iNowMove = moves;
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->SetMovesView(moves, 0);
}

}  // namespace

bool PassLevel::haveSkill() const {
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    return spawner && spawner->anyPiece([](const CandyObj& piece) { return piece.candy.skillType != SkillType::NONE; });
}

int PassLevel::GetGridNumber() const {
    const board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!cells) return 0;
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    int n = 0;
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) n += cells->cellAt(r, c) != nullptr;
    return n;
}

std::vector<glm::ivec2> PassLevel::GetSwitchSkillPos_White_List() const {
    std::vector<glm::ivec2> cells;
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) return cells;
    const board::TopSpawner* covers = board::TopSpawner::spawn.get();
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) {
            const CandyObj* piece = spawner->at(r, c);
            if (!piece || piece->candy.skillType != SkillType::NONE || busy(*piece)) continue;
            if (covers && covers->at(r, c)) continue;
            if (piece->objRow().integer("type") > plainTypes) continue;
            cells.push_back({r, c});
        }
    return cells;
}

SkillType PassLevel::GetRemainSkill(int score, int movesLeft) const {
    const board::LevelManager& model = board::LevelManager::Instance();
    const bool few = movesLeft <= fewMoves;
    const bool striped = GetGridNumber() <= smallBoard ? !(few && score <= model.levelMasteryScore2)
                                                       : few && score <= model.levelMasteryScore1;
    if (!striped) return SkillType::C_5_SKILL;
    return engine::random().range(0, 100) < stripedChance ? SkillType::V_SKILL : SkillType::H_SKILL;
}

// Phase one: the board settles, and whatever special is left on it goes off.
engine::Routine PassLevel::PrepareKillSkill() {
    finaleRunning_ = true;
    for (;;) {
        tickBoard();
        const bool idle = isCanUseSkill(true), specials = haveSkill();
        if (idle && specials) {
            startRoutine(Fase_detonate());
        } else if (idle) {
            break;
        }
        co_await engine::seconds(passWait);
    }
    bReadyWinUI = false;
    PlayAnimationWin1();
    startRoutine(OverGameCalc());
}

// One walk over the board, columns from the left and rows from the bottom, setting off each special in turn.
engine::Routine PassLevel::Fase_detonate() {
    co_await engine::seconds(walkStart);
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    for (int c = 0; c < size.width; ++c)
        for (int r = 0; r < size.height; ++r) {
            const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
            if (!spawner) co_return;
            CandyObj* piece = spawner->at(r, c);
            if (!piece || piece->candy.skillType == SkillType::NONE || busy(*piece)) continue;
            restartCombo();
            piece->Destroy();
            co_await engine::seconds(walkSpacing);
        }
}

// Phase two: each move left becomes a special on a random plain piece, one every 0.2 s.
engine::Routine PassLevel::OverGameCalc() {
    if (CloseCDKeyPanelEvent) CloseCDKeyPanelEvent();
    co_await engine::seconds(conversionsAfter);
    const int score = board::LevelManager::Instance().GetScore();
    const int moves = board::LevelManager::iNowMove;
    std::vector<glm::ivec2> cells = GetSwitchSkillPos_White_List();
    engine::log::info("the win turns {} moves left into specials on {} candidates", moves, cells.size());
    for (int k = 0; k < moves; ++k) {
        startRoutine(movesShownLater(moves - 1 - k, winDelayTime * float(k)));
        if (cells.empty()) break;
        // The last candidate is drawn only when it is alone.
        const int drawn = engine::random().range(0, int(cells.size()) - 1);
        const glm::ivec2 cell = cells[std::size_t(drawn)];
        cells.erase(cells.begin() + drawn);
        startRoutine(WinChangeToSkill(cell.x, cell.y, GetRemainSkill(score, moves), k));
    }
    startRoutine(KillSkill(winDelayTime * float(moves) + lastDetonationsAfter));
}

engine::Routine PassLevel::WinChangeToSkill(int row, int col, SkillType skill, int index) {
    co_await engine::seconds(winDelayTime * float(index));
    const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    CandyObj* piece = spawner ? spawner->at(row, col) : nullptr;
    // A cell emptied or changed meanwhile is skipped.
    if (!piece || piece->candy.skillType != SkillType::NONE || busy(*piece)) co_return;
    piece->ChangeToSkill(skill, false, true, false);
}

// Phase three: every special goes off, staggered in board order, until the board rests with none left.
engine::Routine PassLevel::KillSkill(float delay) {
    co_await engine::seconds(delay);
    finaleSettling_ = true;
    for (;;) {
        tickBoard();
        const bool idle = isCanUseSkill(true), specials = haveSkill();
        if (idle && specials) {
            int order = 1;
            const board::CandySpawner* spawner = board::CandySpawner::spawn.get();
            for (CandyObj* piece : spawner->pieces()) {
                if (piece->candy.skillType == SkillType::NONE || piece->candy.State == CandyState::REMOVE ||
                    piece->candy.State == CandyState::REMOVING)
                    continue;
                restartCombo();
                piece->candy.RemoveIndex = float(order++);
                piece->Destroy();
            }
        } else if (idle) {
            break;
        }
        co_await engine::seconds(passWait);
    }
    saveResultOnce();
    co_await engine::seconds(handOffAfter);
    finaleRunning_ = false;
    if (open_skill())
        ui::UI::Instance().OpenPanel(ui::UIPanelType::Unlook);
    else
        PlayWinAnim();
}

// One result a win, whatever calls come after: the sums, the chest, the streak and the daily counts see it once.
void PassLevel::saveResultOnce() {
    if (resultSaved_) return;
    resultSaved_ = true;
    const board::LevelManager& model = board::LevelManager::Instance();
    engine::log::info("level {} passed with {} stars and {} points", model.iLevelIndex, model.iStarResult,
                      model.GetScore());
    foundation::UserManager::Instance().SetLevelStarAndScore(model.iLevelIndex, model.iStarResult, model.GetScore());
    // The new stars' gold is saved with the stars, not later when the win screen comes in.
    if (results::WinScreen* screen = results::WinScreen::screen.get()) screen->payNewStars();
}

bool PassLevel::open_skill() {
    const int passed = foundation::UserManager::Instance().iNowPassLevelID;
    for (int number = 1; number <= inLevelBoosters; ++number) {
        const foundation::Booster& booster = *foundation::boosterByNumber(number);
        if (booster.unlockLevel != passed) continue;
        foundation::DataManager& data = foundation::DataManager::Instance();
        const std::string lock = foundation::keys::composed(foundation::keys::boosterLock, booster.lockNumber);
        if (data.GetDBKey(lock, 0) != 1) return false;
        data.SaveDBKey(lock, 0);
        foundation::DataManager::FreeDropsID = booster.timedListId;
        return true;
    }
    return false;
}

void PassLevel::PlayAnimationWin1() {
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get()) screen->DescMoves_Img();
    engine::Node* parent = engine::world().find("TopParent1");
    if (!parent) parent = engine::world().find("Canvas");
    if (!parent) return;
    engine::Node& ribbon = engine::world().instantiate(winRibbon, parent);
    if (engine::Node* words = ribbon.find("Ribbon/Words")) foundation::SetLanguageText(*words, "Win_Ribbon");
    ribbon.setActive(true);
}

}  // namespace session
