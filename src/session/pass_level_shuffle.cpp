// The idle hint and the reshuffle of the level session: a hint after five seconds without progress, and, when no
// move is left or the shuffle booster is used, the plain pieces taken up, dealt anew until a deal has a move (up to
// 20,000 deals in one frame, without animation) and flown back to their new cells.
#include "board/level/level_manager.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "session/candy_shuffle_parent.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace session {
namespace {

using board::CandyObj;
using board::CandyState;
using foundation::DataManager;

constexpr float hintTick = 0.1f;
constexpr int hintPostpone = 20;  // ticks: a hint due during a reshuffle comes 2 s later
constexpr int lastColour = 6;
constexpr int fewestToMatch = 3;
constexpr float afterDeal = 0.1f;
constexpr float autoDealWait = 0.2f;
constexpr float settleWait = 1.5f;
constexpr int restingOrder = 2;  // the drawing order of a piece at rest
constexpr int raisedBy = 10;     // taken-up pieces are drawn above those that stay
constexpr float gatherDepth = -0.96f;
constexpr const char* autoShuffleSound = "candy_shuffling";
constexpr const char* boosterShuffleSound = "candy_shuffle";

/// Whether a piece's kind may be dealt anew, by key. The take-up asks it of every cell on each of thousands of
/// deals, so the answers are kept, those of one-letter keys by their letter; they are read again when the object
/// table is replaced.
bool shuffles(const CandyObj& piece) {
    struct Known {
        std::string key;
        bool shuffles;
    };
    static std::vector<Known> known;
    static std::array<signed char, 256> byLetter{};  // 0 not asked yet, 1 yes, -1 no
    static const foundation::Table* source = nullptr;
    static std::size_t rows = 0;
    const foundation::Table& table = DataManager::Instance().dDataGameObj;
    const std::string& key = piece.candy.Key;
    if (&table != source || table.size() != rows) {
        known.clear();
        byLetter.fill(0);
        source = &table;
        rows = table.size();
    }
    signed char* letter = key.size() == 1 ? &byLetter[static_cast<unsigned char>(key[0])] : nullptr;
    if (letter && *letter) return *letter > 0;
    if (!letter)
        for (const Known& kind : known)
            if (kind.key == key) return kind.shuffles;
    const foundation::TableRow* row = table.find(key);
    const std::string* cell = row ? row->find("shuffle") : nullptr;
    if (row && !cell) engine::log::error("{} has no column \"shuffle\": no piece is shuffled", table.file());
    const bool yes = cell && *cell == "Y";
    if (letter) {
        *letter = yes ? 1 : -1;
    } else {
        known.push_back({key, yes});
    }
    return yes;
}

/// Draws a taken-up piece above the board; one already drawn higher (in flight) stays there.
void raise(CandyObj& piece) {
    if (piece.render->sortingOrder() < restingOrder + raisedBy)
        piece.ChangeCandySwitchHigh(true, restingOrder + raisedBy);
}

void playSound(const char* key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow(key);
}

bool movesLeft() {
    return board::LevelManager::iNowMove > 0;
}

}  // namespace

// The idle hint.

engine::Routine PassLevel::idleHint() {
    for (;;) {
        co_await engine::seconds(hintTick);
        if (isWinFlag || isLoseFlag) co_return;
        if (++iNowbCheckTipTime > bCheckTipTime) iNowbCheckTipTime = 0;
        if (iNowbCheckTipTime != bCheckTipTime) continue;
        if (isRestChange) {
            iNowbCheckTipTime -= hintPostpone;
        } else if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get()) {
            match->CheckStalemateGoIEnumerator(false);
        }
    }
}

// The reshuffle.

engine::Vec2 PassLevel::gatherPoint() const {
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    return {float(size.width - 1) * cellPitch * 0.5f, gatherDepth};
}

engine::Vec2 PassLevel::boardCentre() const {
    const board::Size size = board::LevelManager::Instance().GribVisibleSize;
    return {float(size.width - 1) * cellPitch * 0.5f, float(size.height - 1) * cellPitch * 0.5f};
}

void PassLevel::StartCheckStalemate(bool bauto) {
    // A lost level stays as it was lost: the board ticks on, but nothing deals it again.
    if (isLoseFlag) return;
    if (!movesLeft()) {
        // With no move left the level is decided by the out-of-moves check, not by a reshuffle.
        DataManager::bSkillIng = false;
        return;
    }
    isRestChange = true;
    startRoutine(reshuffle(bauto));
}

void PassLevel::lose() {
    DataManager::bSkillIng = false;
    isLoseFlag = true;
    engine::log::info("level lost: no move can be made");
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Lose);
}

engine::Routine PassLevel::reshuffle(bool bauto) {
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    const auto settled = [&] {
        if (!spawner || !board::RemoveControlle::Controlle || !isCanUseSkill(true)) return false;
        // A launcher's shot lands on whatever piece holds its cell: during a deal that is a piece still in the
        // gathered pile, which would become a special that the take-up leaves where it lies, off its cell. A
        // launcher waits for no reshuffle to run, so the reshuffle waits for the launchers in turn.
        if (isFsqShooting()) return false;
        for (const CandyObj* piece : spawner->pieces()) {
            const CandyState s = piece->candy.State;
            if (s == CandyState::REMOVEEND || piece->candyObjAnim->onShaking || piece->candyObjAnim->IsFouronShaking)
                return false;
        }
        return true;
    };
    if (!settled()) {
        // Asked while the board moves: dropped, and the next idle check asks again.
        isRestChange = false;
        DataManager::bSkillIng = false;
        co_return;
    }
    playSound(bauto ? autoShuffleSound : boosterShuffleSound);
    if (isWinFlag) {
        co_await engine::seconds(afterDeal);
    } else {
        std::vector<std::pair<std::string, int>> perKey;
        for (const CandyObj* piece : spawner->pieces()) {
            if (piece->candy.CandyType > lastColour) continue;
            auto found = std::find_if(perKey.begin(), perKey.end(),
                                      [&](const auto& entry) { return entry.first == piece->candy.Key; });
            if (found == perKey.end()) {
                perKey.emplace_back(piece->candy.Key, 1);
            } else {
                ++found->second;
            }
        }
        if (std::none_of(perKey.begin(), perKey.end(),
                         [](const auto& entry) { return entry.second >= fewestToMatch; })) {
            // Lost before any deal: nothing is being reshuffled any more.
            lose();
            isRestChange = false;
            co_return;
        }

        const engine::Ref<CandyShuffleParent> overlay(
            CandyShuffleParent::instance(spawner->CandyParent, boardCentre()));
        if (bauto) {
            CandyShuffle(true, true);
            overlay->candy_in = false;
        } else {
            overlay->UpdateImgPos(boardCentre());
            overlay->ShowImgShuffle();
            auto opened = engine::until([overlay] { return !overlay || overlay->candy_in; });
            co_await opened;
            CandyShuffle(true, false);
        }
        if (DealList.empty()) {
            lose();
            isRestChange = false;
            co_return;
        }
        if (bauto) {
            auto gathered = engine::until([overlay] { return !overlay || overlay->candy_in; });
            co_await gathered;
        }

        bool accepted = false;
        for (int deal = 0; deal < maxDeals && !accepted; ++deal) {
            CandyDeal(false, false);
            accepted = ReadCandyDeal(deal);
            // The last refused deal stays on the board, so that the lost board is whole.
            if (!accepted && deal + 1 < maxDeals) CandyShuffle(false, bauto);
        }
        if (!accepted) {
            engine::log::info("no deal of {} pieces had a move in {} deals", DealListOver.size(), maxDeals);
            lose();
        } else if (bauto) {
            co_await engine::seconds(autoDealWait);
        } else {
            auto open = engine::until([overlay] { return !overlay || overlay->candy_out; });
            co_await open;
        }
        // Taken up again in the same order, every piece goes back to the cell the accepted deal gave it.
        CandyShuffle(false, bauto);
        CandyDeal(true, bauto);
        co_await engine::seconds(afterDeal);
    }
    co_await engine::seconds(settleWait);
    isRestChange = false;
    if (!movesLeft()) DataManager::bSkillIng = false;
}

void PassLevel::CandyShuffle(bool bFly, bool bauto) {
    ShuffleOldPos.clear();
    DealList.clear();
    ResetNowbCheckTipTime();
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    board::RemoveControlle* match = board::RemoveControlle::Controlle.get();
    if (!spawner || !match) return;
    board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
    const engine::Vec2 target = bauto ? gatherPoint() : boardCentre();
    for (int col = 0; col < grid.width(); ++col)
        for (int row = 0; row < grid.height(); ++row) {
            CandyObj* piece = grid.at(row, col);
            if (!piece || piece->candy.skillType != board::SkillType::NONE || piece->candy.CandyType > lastColour ||
                match->isLockMove(row, col) || !shuffles(*piece))
                continue;
            DealList.push_back(piece);
            ShuffleOldPos.emplace_back(row, col);
            raise(*piece);
            grid.at(row, col) = nullptr;
            if (bFly)
                ui::BaseUIAnimation::instance().CandyShuffle(piece->node(), target, shuffleFlight, row, col, bauto);
        }
    ResetNowbCheckTipTime();
}

void PassLevel::CandyDeal(bool bFly, bool bauto) {
    if (bFly) {
        DealListOver = DealList;
    } else {
        DealListOver.clear();
    }
    ResetNowbCheckTipTime();
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!spawner || !cells) return;
    board::Grid<CandyObj*>& grid = spawner->CandyObjArray;
    for (const glm::ivec2 cell : ShuffleOldPos) {
        if (DealList.empty()) break;
        const int row = cell.x;
        const int col = cell.y;
        if (!grid.inside(row, col) || grid.at(row, col) || !cells->cellAt(row, col)) continue;
        // Never the last piece while others are left: kept as the deal has always drawn.
        const int pick = bFly ? 0 : engine::random().range(0, int(DealList.size()) - 1);
        CandyObj* piece = DealList[std::size_t(pick)];
        if (!bFly) DealListOver.push_back(piece);
        grid.at(row, col) = piece;
        piece->candy.Position = board::BoardPosition(row, col);
        if (bFly) {
            ui::BaseUIAnimation::instance().CandyShuffleOut(piece->node(), DataManager::GetPositionByRowCol(row, col),
                                                            shuffleFlight, row, col, bauto);
            engine::tween(piece->node()).wait(dealSettle).onComplete([settled = engine::Ref<CandyObj>(piece)] {
                if (settled) settled->ChangeCandySwitchHigh(false, 0);
                DataManager::bSkillIng = false;
            });
        }
        DealList.erase(DealList.begin() + pick);
    }
}

bool PassLevel::ReadCandyDeal(int deal) {
    board::RemoveControlle* match = board::RemoveControlle::Controlle.get();
    if (!match) return false;
    if (deal < strictDeals && match->CheckThreeRemove()) return false;
    const std::optional<board::MoveMap> move = match->CheckStalemate(false, false, false);
    // A map of one entry is the answer for a level already won, not a move.
    return move && move->size() != 1;
}

}  // namespace session
