/*
 * Reads the level in play through the static handles of the board, session, hud and ui classes and
 * turns it into text and points for the test driver. boardUnsettled puts its questions in a fixed
 * order and answers with the first thing still under way, while describeBoard draws the cells and
 * counters as JSON. hintedSwipe and cellPixel give the driver a move to make and the place on the
 * screen to make it. The only state kept here between calls is the memory of empty cells in
 * waitingCell, which works because the driver asks again step after step.
 */
#include "app/board_inspection.h"

#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "hud/guide.h"
#include "hud/ready_go_panel.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace app {
namespace {

using Json = nlohmann::json;

// The colour ball is tested first, so a piece of any type with C_SKILL becomes "*". A plain piece
// of type 3 gives 'A' + 2 = "C"; with another skill the same piece gives "c".
char letterOf(const board::CandyObj& piece) {
    if (piece.candy.skillType == board::SkillType::C_SKILL || piece.candy.CandyType == 100) return '*';
    const int type = piece.candy.CandyType;
    // Type 12 gives "Q" and type 18 gives "W", clear of the colour letters A to F and of the X
    // below. These return before the skill is looked at, so they stay upper case.
    if (type >= 12 && type <= 18) return char('Q' + type - 12);  // the chocolates, as levels drawn as text write them
    if (type == 54) return 'X';                                  // the blast stopper
    // Keeps the arithmetic below within A to F.
    if (type < 1 || type > 6) return '?';
    const char letter = char('A' + type - 1);
    return piece.candy.skillType == board::SkillType::NONE ? letter : char(letter - 'A' + 'a');
}

// NONE also ends in "other", but describeBoard asks only about pieces that have a skill, so there
// "other" means a skill without a name in this list.
const char* kindName(board::SkillType skill) {
    switch (skill) {
        case board::SkillType::H_SKILL: return "row";
        case board::SkillType::V_SKILL: return "column";
        case board::SkillType::L_SKILL: return "area";
        case board::SkillType::T_SKILL: return "diagonal";
        case board::SkillType::C_SKILL: return "colourBall";
        case board::SkillType::X_5_SKILL: return "smallCross";
        case board::SkillType::C_5_SKILL: return "smallPlus";
        default: return "other";
    }
}

// A cell that no fall, slide or door can reach (under pieces that never fall, or walled in by chains) stays empty
// until a removal beside it opens the way: once the same cells have waited this long with all else at rest, they
// are holes of the board's shape, not a refill under way.
constexpr double holeAfter = 2.0;

// Compares the full list of empty cells with that of the call before, and any change restarts the
// wait. If the same cells are first seen empty at game time 10.0, they are reported at 11.5 and no
// longer at 12.0, since 12.0 - 10.0 reaches holeAfter.
std::string waitingCell(const board::CandySpawner& spawner, const board::GribSpawner& cells) {
    static std::string lastEmpty;
    static double since = 0;
    std::string empty, first;
    for (int r = 0; r < spawner.CandyObjArray.height(); ++r)
        for (int c = 0; c < spawner.CandyObjArray.width(); ++c)
            if (cells.cellAt(r, c) && !spawner.at(r, c)) {
                const std::string cell = "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
                if (first.empty()) first = cell;
                empty += cell;
            }
    const double now = engine::world().time().gameTime();
    // Without the second test, a clock that starts again at 0 would make now - since negative, and
    // an unchanged list would be reported until the clock had caught up.
    if (empty != lastEmpty || now < since) {  // a new game's clock starts again
        lastEmpty = empty;
        since = now;
    }
    if (empty.empty() || now - since >= holeAfter) return "";
    return "cell " + first + " waits for a piece";
}

}  // namespace

// The answer is a complete driver command such as "swipe 3 4 left", with cell.x as the row and
// cell.y as the column, in the order the swipe command reads them.
std::optional<std::string> hintedSwipe() {
    board::RemoveControlle* match = board::RemoveControlle::Controlle.get();
    if (!match) return std::nullopt;
    const auto map = match->CheckStalemate(false, false, false);
    if (!map) return std::nullopt;
    // Indexed by the value of OrientationType, so the words must stand in the order of that enum.
    static const char* const ways[] = {"", "up", "down", "left", "right"};
    for (const auto& [cell, dir] : *map)
        if (dir != board::OrientationType::NONE)
            return "swipe " + std::to_string(int(cell.x)) + " " + std::to_string(int(cell.y)) + " " + ways[int(dir)];
    return std::nullopt;  // a won level's answer: a single cell without a move
}

// Each check returns at once, so a cause further down stays unnamed until those above it have
// cleared. The flags come first and the scans over cells and pieces last.
std::string boardUnsettled() {
    board::GameLogic* logic = board::GameLogic::action.get();
    if (!logic || logic->failed()) return "";
    if (!logic->GameReday) return "the board is being built";
    session::PassLevel* level = session::PassLevel::action.get();
    // Holds only between the building of the board and the start of play: a level already won or
    // lost passes on to the checks below.
    if (level && !session::PassLevel::isLevelStart && !session::PassLevel::isWinFlag && !session::PassLevel::isLoseFlag)
        return "the level has not gone live";
    if (hud::ReadyGoPanel::panel) return "the ready-go banner leaves";
    if (const hud::Guide* guide = hud::Guide::action.get(); guide && guide->preparing())
        return "the tutorial prepares its step";
    if (level && level->isRestChange) return "the board is being reshuffled";
    if (level)
        if (std::string win = level->winBusy(); !win.empty()) return win;
    if (level && !level->isCanUseSkill(true)) return "a piece moves or is being removed";
    if (level && level->isFsqShooting()) return "a launcher aims or shoots";
    if (const ui::BaseUIAnimation* flights = ui::BaseUIAnimation::action.get(); flights && flights->flyCount > 0)
        return "goal icons fly";
    if (foundation::DataManager::bSkillIng) return "a booster or shuffle acts";
    if (foundation::DataManager::Instance().bplayGameSkill) return "the level's start delivers what was brought";
    if (!logic->boardIdle()) return "a piece moves, is being removed or shakes";
    // A won level never ends its after-move phase: nothing is left to do after the move that won it.
    if (const board::DropController* drop = board::DropController::Controlle.get();
        drop && (drop->isUserTransfer || drop->nowUserTransfer) && !session::PassLevel::isWinFlag)
        return "the move's after-move phase runs";
    if (const board::TopSpawner* covers = board::TopSpawner::spawn.get())
        for (int r = 0; r < covers->TopObjArray.height(); ++r)
            for (int c = 0; c < covers->TopObjArray.width(); ++c)
                if (const board::TopObj* cover = covers->at(r, c); cover && cover->isDrop)
                    return "a cover rides a belt to (" + std::to_string(r) + ", " + std::to_string(c) + ")";
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!spawner || !cells) return "";
    // A won level's wheel fires no more: one that the win's blasts lit holds nothing up.
    if (!session::PassLevel::isWinFlag && spawner->anyPiece([](const board::CandyObj& piece) { return piece.isUseQP; }))
        return "the wheel fires";
    // Asked before the search for lines, so a refill under way is named ahead of a line it may
    // complete.
    if (std::string empty = waitingCell(*spawner, *cells); !empty.empty()) return empty;
    // A line of three that no pass has taken yet; pieces that never line up among themselves make none.
    using Answer = board::CandyObj::RowAnswer;
    for (board::CandyObj* piece : spawner->pieces()) {
        if (!piece->objRow().flag("remove")) continue;
        const int type = piece->candy.CandyType;
        // Two pieces in the run make a line of three with the piece itself. When that piece is one
        // that never lines up, the run still counts if at least one of its members can.
        const auto lines = [piece](const std::vector<board::CandyObj*>& run) {
            if (run.size() < 2) return false;
            if (!piece->rowSays(Answer::neverLines)) return true;
            return !std::all_of(run.begin(), run.end(),
                                [](const board::CandyObj* p) { return p->rowSays(Answer::neverLines); });
        };
        if (lines(piece->GetRow(piece->candy.Position, type, nullptr)) ||
            lines(piece->GetCollumn(piece->candy.Position, type, nullptr)))
            return "a line waits at (" + std::to_string(piece->row()) + ", " + std::to_string(piece->col()) + ")";
    }
    return "";
}

// With no level the error thrown here reaches Driver::run, which answers it as a failed command.
std::string describeBoard() {
    Json answer;
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!spawner || !cells) throw engine::Error("no level is in play");
    Json rows = Json::array(), specials = Json::array();
    // Counts down so that the text reads as the screen does. On a board 9 rows high the first
    // string is row 8 and the last is row 0; the specials carry the board's own row number, not
    // the place of the string.
    for (int r = spawner->CandyObjArray.height() - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < spawner->CandyObjArray.width(); ++c) {
            // Each column adds exactly one character, so the place in the string is the column
            // even where the board has gaps.
            if (!cells->cellAt(r, c)) {
                line += ' ';
                continue;
            }
            const board::CandyObj* piece = spawner->at(r, c);
            line += piece ? letterOf(*piece) : '.';
            if (piece && piece->candy.skillType != board::SkillType::NONE)
                specials.push_back({{"row", r}, {"col", c}, {"kind", kindName(piece->candy.skillType)}});
        }
        rows.push_back(line);
    }
    answer["rows"] = rows;
    answer["specials"] = specials;
    answer["moves"] = board::LevelManager::iNowMove;
    answer["score"] = board::LevelManager::Instance().GetScore();
    Json goals = Json::array();
    if (session::PassLevel* level = session::PassLevel::action.get())
        for (const session::Bubble* counter : level->AllTargetBubbles)
            goals.push_back({{"key", counter->key}, {"value", counter->value}});
    answer["goals"] = goals;
    answer["won"] = session::PassLevel::isWinFlag;
    answer["lost"] = session::PassLevel::isLoseFlag;
    return answer.dump();
}

// Goes from the cell's offset to a world point, then to the screen, then to pixels. Only the
// position of CandyParent is added, so the result relies on that node being neither scaled nor
// turned.
engine::Vec2 cellPixel(int row, int col) {
    board::CandySpawner* spawner = board::CandySpawner::spawn.get();
    if (!spawner) throw engine::Error("no level is in play");
    engine::World& world = engine::world();
    const engine::Vec2 local = foundation::DataManager::GetPositionByRowCol(row, col);
    const engine::Vec2 worldPoint = spawner->CandyParent->worldPosition() + local;
    return world.screenToPixel(world.worldToScreen(worldPoint));
}

}  // namespace app
