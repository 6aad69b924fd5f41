/*
 * Reads the running game's board into a BoardView, cell by cell, together with the level's goal
 * counters. The capture first checks that the piece and cell spawners exist, then asks each
 * existing cell for its cover, barrier, chains and piece. Chains are stored once per pair of
 * neighbours, and the lookup finds them from either side.
 */
#include "board_view.h"

#include "board/objects/barrier_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "foundation/table.h"
#include "session/bubble.h"
#include "session/pass_level.h"

namespace levels {
namespace {

constexpr int colourBallType = 100;
constexpr int colours = 6;

Special specialOf(const board::CandyObj& piece) {
    using board::SkillType;
    // The type is tested before the skill, so a piece of type 100 is a ball whatever its skill
    // says.
    if (piece.candy.CandyType == colourBallType) return Special::ball;
    switch (piece.candy.skillType) {
        case SkillType::NONE: return Special::none;
        case SkillType::H_SKILL: return Special::row;
        case SkillType::V_SKILL: return Special::column;
        case SkillType::L_SKILL: return Special::area;
        case SkillType::T_SKILL: return Special::diagonal;
        case SkillType::C_SKILL: return Special::ball;
        default: return Special::other;
    }
}

// A colour-changing candy shows its colour in its picture; its key names the colour it began with.
int colourOf(const board::CandyObj& piece) {
    // Types 1 to 6 pass through and anything else becomes 0, no colour: 3 stays 3, while a ball's
    // 100 gives 0.
    const int type = piece.candy.CandyType;
    return type >= 1 && type <= colours ? type : 0;
}

// Needs a live CandySpawner, which the capture has checked; covers and barriers are optional.
ViewCell cellOf(int row, int col) {
    ViewCell cell;
    cell.exists = true;
    if (const board::TopSpawner* covers = board::TopSpawner::spawn.get()) cell.cover = covers->keyAt(row, col);
    if (const board::GribSpawner* cells = board::GribSpawner::spawn.get())
        if (const board::BarrierObj* barrier = cells->BarrierArray.get(row, col, nullptr))
            cell.barrier = barrier->barrier.Key;
    cell.frozen = board::covers::freezes(row, col);
    cell.chainUp = board::covers::chainedBetween(row, col, row + 1, col);
    cell.chainRight = board::covers::chainedBetween(row, col, row, col + 1);
    const board::CandyObj* piece = board::CandySpawner::spawn->at(row, col);
    if (!piece) return cell;
    cell.piece = true;
    cell.key = piece->candy.Key;
    cell.colour = colourOf(*piece);
    cell.special = specialOf(*piece);
    // The piece's own row and the covers over its cell must both allow the move; a swap also needs
    // its collider on.
    const bool moves = piece->objRow().flag("move") && board::covers::letsMove(row, col);
    cell.swappable = moves && piece->colliderOn();
    // A piece without a colour, such as a type 100 ball, never counts for lines.
    cell.lines = cell.colour > 0 && piece->rowSays(board::CandyObj::RowAnswer::remove);
    return cell;
}

}  // namespace

// A link is kept on the cell with the lower row or column, so asking from (4,2) to (3,2) reads
// chainUp at (3,2).
bool BoardView::chained(int row, int col, int row2, int col2) const {
    if (!inside(row, col) || !inside(row2, col2)) return false;
    if (row2 == row + 1) return at(row, col).chainUp;
    if (row2 == row - 1) return at(row2, col).chainUp;
    if (col2 == col + 1) return at(row, col).chainRight;
    if (col2 == col - 1) return at(row, col2).chainRight;
    return false;
}

BoardView BoardView::capture() {
    const board::CandySpawner* pieces = board::CandySpawner::spawn.get();
    const board::GribSpawner* cells = board::GribSpawner::spawn.get();
    if (!pieces || !cells) return {};
    BoardView view(pieces->CandyObjArray.height(), pieces->CandyObjArray.width());
    // Positions without a cell keep the view's default entry.
    for (int r = 0; r < view.rows(); ++r)
        for (int c = 0; c < view.cols(); ++c)
            if (cells->cellAt(r, c)) view.at(r, c) = cellOf(r, c);
    // Without a running level the goals are left as they were constructed.
    if (const session::PassLevel* level = session::PassLevel::action.get())
        for (const session::Bubble* counter : level->AllTargetBubbles)
            view.goals.push_back({counter->key, counter->value});
    return view;
}

}  // namespace levels
