// The covers played through the real game: cages, biscuits, chains, fleas and doors on small boards drawn as text,
// with real swipes.
#include "board/logic/remove_controlle.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/cover_rules.h"
#include "board/spawn/top_spawner.h"
#include "board_support.h"
#include "engine/core/ref.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using test::ask;

// A row of three A's in the middle row once (2, 2) and (2, 3) are swapped.
const std::vector<std::string> lineBoard = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
constexpr int height = 5;

test::TextLevel withCovers(std::vector<std::string> rows,
                           const std::vector<std::pair<std::pair<int, int>, std::string>>& at) {
    test::TextLevel level;
    level.rows = std::move(rows);
    for (const auto& [cell, value] : at) level.cells.push_back({"top", height - 1 - cell.first, cell.second, value});
    return level;
}

std::string coverKey(int row, int col) {
    return board::TopSpawner::spawn->keyAt(row, col);
}

board::TopObj& cover(int row, int col) {
    board::TopObj* found = board::TopSpawner::spawn->at(row, col);
    if (!found) throw std::runtime_error("no cover at (" + std::to_string(row) + ", " + std::to_string(col) + ")");
    return *found;
}

const board::CandyObj* piece(int row, int col) {
    return board::CandySpawner::spawn->at(row, col);
}

int coversKeyed(const std::string& key) {
    int found = 0;
    const auto& grid = board::TopSpawner::spawn->TopObjArray;
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c) found += coverKey(r, c) == key;
    return found;
}

std::string chainKeysOf(const board::TopObj& cover) {
    std::string keys;
    for (std::size_t i = 0; i < 4; ++i) keys += (cover.chained[i] ? cover.chainKeys[i] : "-") + " ";
    return keys;
}

bool full(const json& board) {
    for (const auto& row : board["rows"])
        if (row.get<std::string>().find('.') != std::string::npos) return false;
    return true;
}

// Two pieces beside the cage go in one swap: the cage loses one stage, not two, and its piece stays.
TEST(Covers, ACageHitTwiceInOnePassLosesOneStage) {
    const auto level = withCovers({"BCDBC", "CDBAD", "DBCAB", "BCABA", "CDBAC"}, {{{2, 2}, "X2#0#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-cage-twice")));
    ask(driver, "settle");
    ask(driver, "swipe 0 3 up");
    ask(driver, "wait 0.4");
    EXPECT_EQ(coverKey(2, 2), "X1");
    ASSERT_NE(piece(2, 2), nullptr);
    EXPECT_EQ(piece(2, 2)->candy.Key, "C");
    EXPECT_EQ(ask(driver, "board")["moves"], 19);
}

// Three A's in a row with the middle one caged make no line, and the caged piece can be neither swiped nor swapped
// into.
TEST(Covers, ACageKeepsItsPieceOutOfLinesAndSwipes) {
    const auto level = withCovers({"CDCCD", "DBCDB", "BCDBC", "AAADC", "CDBCD"}, {{{1, 2}, "X1#0#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-cage-still")));
    ask(driver, "settle");
    json board = ask(driver, "board");
    EXPECT_EQ(board["rows"][3], "AAADC");
    EXPECT_EQ(board["score"], 0);
    for (const char* swipe : {"swipe 1 2 up", "swipe 2 2 down", "swipe 1 3 left"}) {
        SCOPED_TRACE(swipe);
        ask(driver, swipe);
        ask(driver, "settle");
        board = ask(driver, "board");
        EXPECT_EQ(board["moves"], 20);
        EXPECT_EQ(board["rows"][3], "AAADC");
    }
    EXPECT_EQ(coverKey(1, 2), "X1");
}

// A line through a biscuit's piece takes one stage of the biscuit and leaves the piece; a column blast over it does
// the same.
TEST(Covers, ABiscuitLosesAStageForEachHit) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int row, col;
        std::string before, after;
    };
    std::vector<std::string> blastBoard = lineBoard;
    blastBoard[2][0] = '1';  // a column special of A at (2, 0), whose blast runs up to (4, 0)
    const Case cases[] = {
        {"iced to plain", lineBoard, 2, 1, "bgdj3", "bgdj2"},
        {"plain to last", lineBoard, 2, 1, "bgdj2", "bgdj1"},
        {"last to gone", lineBoard, 2, 1, "bgdj1", ""},
        {"a column blast over it", blastBoard, 4, 0, "bgdj3", "bgdj2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto level = withCovers(c.rows, {{{c.row, c.col}, c.before + "#0#0#"}});
        app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-biscuit")));
        ask(driver, "settle");
        const engine::Ref<board::CandyObj> held(*board::CandySpawner::spawn->at(c.row, c.col));
        ask(driver, "swipe 2 2 right");
        ask(driver, "wait 1");
        EXPECT_EQ(coverKey(c.row, c.col), c.after);
        EXPECT_EQ(piece(c.row, c.col), held.get()) << "the biscuit's piece stays";
    }
}

// A colour ball made with an area special picks the biscuit's piece, which starts to shake; the biscuit takes the
// sweep's hit for it, and a moment later the first area special that the ball made goes off two cells away and
// pushes it. The shake ends during the push, and the piece must still come to rest under what is left of its
// biscuit.
TEST(Covers, ABiscuitsShakingPiecePushedByABlastComesToRest) {
    const auto level = withCovers({"BCBDA", "CDACD", "BDCBC", "CBDCD", "DC*rB"}, {{{3, 2}, "bgdj3#0#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-biscuit-pushed")));
    ask(driver, "settle");
    const engine::Ref<board::CandyObj> held(*board::CandySpawner::spawn->at(3, 2));
    ask(driver, "swipe 0 2 right");
    ask(driver, "settle");
    EXPECT_NE(coverKey(3, 2), "bgdj3");
    ASSERT_EQ(piece(3, 2), held.get()) << "the biscuit's piece stays";
    EXPECT_EQ(held->candy.State, board::CandyState::NONE);
    EXPECT_EQ(ask(driver, "board")["moves"], 19);
}

// The wooden box breaks at the first hit on its own piece and keeps the piece; a removal beside it leaves it be.
TEST(Covers, AWoodenBoxBreaksOnlyWhenItsOwnPieceIsHit) {
    struct Case {
        const char* name;
        int row, col;
        std::string after;
    };
    const Case cases[] = {{"its piece in the line", 2, 0, ""}, {"beside the line", 3, 1, "Z"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::Driver driver(
            test::levelOptions(test::writeLevel(withCovers(lineBoard, {{{c.row, c.col}, "Z#0#0#"}}), "covers-box")));
        ask(driver, "settle");
        const engine::Ref<board::CandyObj> held(*board::CandySpawner::spawn->at(c.row, c.col));
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");
        EXPECT_EQ(coverKey(c.row, c.col), c.after);
        EXPECT_EQ(piece(c.row, c.col), held.get()) << "the box's piece stays";
        EXPECT_EQ(ask(driver, "board")["moves"], 19);
    }
}

// Chains: a chain on an edge stops a swipe across it, and a fall; a cell chained on four edges loses one stage a
// pass, and the iron chain none.
TEST(Covers, AChainStopsTheSwipeAcrossIt) {
    const auto level = withCovers(lineBoard, {{{2, 2}, "SZ1#0#0001#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-chain-swipe")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_EQ(board["moves"], 20);
    EXPECT_EQ(board["rows"], json(lineBoard));
}

TEST(Covers, AChainHoldsThePieceAboveIt) {
    const auto level = withCovers(lineBoard, {{{3, 1}, "SZB#0#0100#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-chain-fall")));
    ask(driver, "settle");
    const engine::Ref<board::CandyObj> above(*board::CandySpawner::spawn->at(3, 1));
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    EXPECT_EQ(piece(3, 1), above.get());
    EXPECT_TRUE(full(ask(driver, "board")));
}

TEST(Covers, ChainsLoseOneStageAPass) {
    struct Case {
        const char* key;
        std::string afterSwipe;
    };
    for (const Case& c : {Case{"SZ3", "SZ2 SZ2 SZ2 SZ2 "}, Case{"SZB", "SZB SZB SZB SZB "}}) {
        SCOPED_TRACE(c.key);
        const auto level = withCovers(lineBoard, {{{2, 1}, std::string(c.key) + "#0#1111#"}});
        app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-chain-stages")));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        ask(driver, "wait 1");
        // Three removals reached the chains in that pass: the cell's own piece and its two neighbours in the line.
        EXPECT_EQ(chainKeysOf(cover(2, 1)), c.afterSwipe);
        if (std::string(c.key) != "SZ3") continue;
        cover(2, 1).RemvoeSZ();
        cover(2, 1).RemvoeSZ();
        EXPECT_EQ(chainKeysOf(cover(2, 1)), "SZ1 SZ1 SZ1 SZ1 ");
        board::covers::endPass();
        cover(2, 1).RemvoeSZ();
        EXPECT_EQ(coverKey(2, 1), "") << "the last stage gone, the cell keeps no cover";
    }
}

// A flea leaps onto a plain neighbour after a move; the flea still landing does not leap again.
TEST(Covers, AFleaJumpsOntoAPlainNeighbour) {
    const auto level = withCovers(lineBoard, {{{4, 4}, "T#0#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-flea-jump")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    // Once the move has settled, the after-move phase makes the flea jump.
    const auto landedNext = [] { return coverKey(3, 4) == "T" || coverKey(4, 3) == "T"; };
    for (int i = 0; i < 200 && !landedNext(); ++i) ask(driver, "wait 0.02");
    ASSERT_TRUE(landedNext());
    EXPECT_EQ(coverKey(4, 4), "T");
    const bool down = coverKey(3, 4) == "T";
    ASSERT_NE(down, coverKey(4, 3) == "T") << "one neighbour takes the flea";
    board::TopObj& landing = down ? cover(3, 4) : cover(4, 3);
    EXPECT_TRUE(landing.LockTop);
    landing.jump();
    EXPECT_FALSE(landing.isJump);
    ask(driver, "wait 0.7");
    EXPECT_EQ(coverKey(4, 4), "");
    EXPECT_EQ(coversKeyed("T"), 1);
    EXPECT_FALSE((down ? cover(3, 4) : cover(4, 3)).LockTop);
}

// A removal beside a flea takes it off, a double flea too; a blast on a double flea's piece splits it in two.
TEST(Covers, FleasGoBesideARemovalAndADoubleFleaSplitsUnderABlast) {
    for (const char* key : {"T", "T2"}) {
        SCOPED_TRACE(key);
        const auto level = withCovers(lineBoard, {{{3, 1}, std::string(key) + "#0#0#"}});
        app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-flea-ground")));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        ask(driver, "wait 1");
        ask(driver, "settle");
        EXPECT_EQ(coversKeyed("T") + coversKeyed("T2"), 0);
        EXPECT_NE(piece(3, 1), nullptr);
    }
    std::vector<std::string> blastBoard = lineBoard;
    blastBoard[2][0] = '1';
    const auto level = withCovers(blastBoard, {{{4, 0}, "T2#0#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-flea-split")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    ask(driver, "wait 1.5");
    ask(driver, "settle");
    EXPECT_EQ(coverKey(4, 0), "");
    EXPECT_EQ(coverKey(3, 0), "T");
    EXPECT_EQ(coverKey(4, 1), "T");
    EXPECT_TRUE(cover(3, 0).noJump) << "a flea born of a split skips its next jump";
}

// A door's exit that loses its piece is fed from the door's entrance.
TEST(Covers, ADoorExitIsFedFromItsEntrance) {
    const auto level =
        withCovers({"BCBAA", "CDABD", "BCDBC", "CDBCD", "DBCDB"}, {{{4, 4}, "O#1#0#"}, {{0, 0}, "I#1#0#"}});
    app::Driver driver(test::levelOptions(test::writeLevel(level, "covers-door")));
    ask(driver, "settle");
    const engine::Ref<board::CandyObj> entering(*board::CandySpawner::spawn->at(0, 0));
    ask(driver, "swipe 3 2 up");
    ask(driver, "settle");
    ASSERT_NE(entering.get(), nullptr);
    EXPECT_EQ(entering->row(), 4);
    EXPECT_EQ(entering->col(), 4);
    EXPECT_EQ(piece(4, 4), entering.get());
    EXPECT_TRUE(full(ask(driver, "board")));
}

// The move search never counts on moving a piece that a cover pins, nor on a swap across a chain.
TEST(Covers, TheMoveSearchDoesNotCountOnAPinnedPiece) {
    std::pair<int, int> mover{-1, -1};
    {
        app::Driver plain(test::levelOptions(test::writeLevel(withCovers(lineBoard, {}), "covers-search-plain")));
        ask(plain, "settle");
        const auto move = board::RemoveControlle::Controlle->CheckStalemate(false, false, false);
        ASSERT_TRUE(move.has_value());
        for (const auto& [cell, dir] : *move)
            if (dir != board::OrientationType::NONE) mover = {int(cell.x), int(cell.y)};
    }
    ASSERT_GE(mover.first, 0);

    for (const char* cover : {"bgdj3#0#0#", "SZB#0#1111#"}) {
        SCOPED_TRACE(cover);
        app::Driver pinned(
            test::levelOptions(test::writeLevel(withCovers(lineBoard, {{mover, cover}}), "covers-search-pinned")));
        ask(pinned, "settle");
        const auto found = board::RemoveControlle::Controlle->CheckStalemate(false, false, false);
        ASSERT_TRUE(found.has_value());
        for (const auto& [cell, dir] : *found) {
            if (dir != board::OrientationType::NONE) {
                EXPECT_NE((std::pair<int, int>{int(cell.x), int(cell.y)}), mover);
            }
        }
    }
}

}  // namespace
