/*
 * Answers questions about covers from the grid that TopSpawner holds at the time of the call;
 * nothing is cached, so an answer holds only until the covers change. Without a spawner or a
 * cover, letsMove and letsSupply are true and the other yes-or-no answers are false. The number of
 * the removal pass is kept here too, and endPass advances it.
 */
#include "board/spawn/cover_rules.h"

#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "board/objects/top_obj.h"
#include "board/spawn/top_spawner.h"

#include <cstdlib>

namespace board::covers {
namespace {

const TopObj* at(int row, int col) {
    const TopSpawner* spawner = TopSpawner::spawn.get();
    return spawner ? spawner->at(row, col) : nullptr;
}

bool has(int row, int col, Side side) {
    const TopObj* cover = at(row, col);
    return cover && cover->hasChain(side);
}

template <typename Test>
bool anyCover(Test test) {
    const TopSpawner* spawner = TopSpawner::spawn.get();
    if (!spawner) return false;
    const Grid<TopObj*>& grid = spawner->TopObjArray;
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c)
            if (const TopObj* cover = grid.at(r, c); cover && test(*cover)) return true;
    return false;
}

}  // namespace

bool freezes(int row, int col) {
    const TopObj* cover = at(row, col);
    return cover && cover->freezes();
}

bool letsMove(int row, int col) {
    const TopObj* cover = at(row, col);
    return !cover || cover->letsMove();
}

bool letsSupply(int row, int col) {
    const TopObj* cover = at(row, col);
    return !cover || cover->letsSupply();
}

bool pins(int row, int col) {
    const TopObj* cover = at(row, col);
    return cover && cover->pins();
}

bool is(int row, int col, std::string_view key) {
    const TopObj* cover = at(row, col);
    return cover && cover->key() == key;
}

bool chainedBetween(int row, int col, int row2, int col2) {
    // Either neighbour's cover may hold the chain. Rows grow upwards, so between (3, 2) and (4, 2)
    // it is row 4's Down or row 3's Up.
    if (col == col2 && std::abs(row - row2) == 1) {
        const int upper = std::max(row, row2), lower = std::min(row, row2);
        return has(upper, col, Side::Down) || has(lower, col, Side::Up);
    }
    if (row == row2 && std::abs(col - col2) == 1) {
        const int left = std::min(col, col2), right = std::max(col, col2);
        return has(row, right, Side::Left) || has(row, left, Side::Right);
    }
    return false;
}

int chainStopsStep(int row, int col, int dRow, int dCol) {
    if (!chainedBetween(row, col, row + dRow, col + dCol)) return 0;
    // The side is named from the stepping piece, even when the neighbour's cover holds the chain:
    // a blocked step from row 3 to row 4 gives Up.
    if (dRow > 0) return int(Side::Up);
    if (dRow < 0) return int(Side::Down);
    return dCol < 0 ? int(Side::Left) : int(Side::Right);
}

bool anyJumpingOrLanding() {
    return anyCover([](const TopObj& cover) { return cover.isJump || cover.LockTop; });
}

bool anyJumpingOrCarried() {
    return anyCover([](const TopObj& cover) { return cover.isJump || cover.isDrop; });
}

bool anyJumpingOrGoing() {
    return anyCover([](const TopObj& cover) { return cover.isJump || cover.isRemove; });
}

namespace {
int pass = 0;
}  // namespace

int passNumber() {
    return pass;
}

void endPass() {
    // Counted before the spawner test, so the number advances on a board without covers too, and
    // before the loop, so a cover that asks for passNumber in its own endPass gets the new one.
    ++pass;
    TopSpawner* spawner = TopSpawner::spawn.get();
    if (!spawner) return;
    Grid<TopObj*>& grid = spawner->TopObjArray;
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c)
            if (TopObj* cover = grid.at(r, c)) cover->endPass();
}

std::string_view doorIndex(int row, int col) {
    const TopObj* cover = at(row, col);
    if (!cover || (cover->key() != "I" && cover->key() != "O")) return {};
    // The view does not own its text, so it is good only while the cover and its index stay as
    // they are.
    return cover->index;
}

}  // namespace board::covers
