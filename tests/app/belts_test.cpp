// Belts, tracks and locked chains of beads, played through the real game with real swipes.
#include "board/level/level_manager.h"
#include "board/logic/drop_controller.h"
#include "board/logic/remove_controlle.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/belt_obj.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board/spawn/top_spawner.h"
#include "board_support.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/sound_controller.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using nlohmann::json;
using test::ask;

std::string pieceKey(int row, int col) {
    const board::CandyObj* piece = board::CandySpawner::spawn->at(row, col);
    return piece ? piece->candy.Key : "";
}

std::string barrierKey(int row, int col) {
    const board::BarrierObj* barrier = board::GribSpawner::spawn->BarrierArray.get(row, col, nullptr);
    return barrier ? barrier->barrier.Key : "";
}

// Every barrier and cover stands in the cell its record names, at rest on that cell's place.
std::string misplaced() {
    const board::GribSpawner& cells = *board::GribSpawner::spawn;
    const board::TopSpawner& covers = *board::TopSpawner::spawn;
    for (int r = 0; r < cells.BarrierArray.height(); ++r)
        for (int c = 0; c < cells.BarrierArray.width(); ++c) {
            const engine::Vec2 place = foundation::DataManager::GetPositionByRowCol(r, c);
            const std::string at = "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
            if (const board::BarrierObj* barrier = cells.BarrierArray.at(r, c)) {
                if (barrier->row() != r || barrier->col() != c) return "the barrier in " + at + " names another cell";
                if (glm::length(barrier->node().position() - place) > 1e-3f)
                    return "the barrier in " + at + " stands elsewhere";
            }
            if (const board::TopObj* cover = covers.at(r, c)) {
                if (cover->row() != r || cover->col() != c) return "the cover in " + at + " names another cell";
                if (glm::length(cover->node().position() - place) > 1e-3f || !cover->node().activeSelf())
                    return "the cover in " + at + " is not shown on its cell";
            }
        }
    return "";
}

// The effects among `names` that the game asked for, in order.
std::vector<std::string> heardOf(std::initializer_list<const char*> names) {
    std::vector<std::string> heard;
    const engine::Audio* audio = engine::world().findSystem<engine::Audio>();
    if (!audio) return heard;
    for (const engine::AudioRequest& request : audio->requests())
        for (const char* name : names)
            if (request.name == name) heard.push_back(name);
    return heard;
}

std::vector<std::string> praiseWordsHeard() {
    return heardOf({"good", "great", "perfect", "wonderful"});
}

// A board four wide with a belt along its bottom row, left to right, that holds A, B, C and D. The last two cells
// hold a barrier and a cover each, so that the wrap must not erase the pair the belt brings into the last cell.
test::TextLevel beltLevel(const std::string& bottomRow) {
    test::TextLevel level;
    level.rows = {"BCDB", "CDBC", "AABA", "DBCD", bottomRow};
    level.barriers = {"....", "....", "....", "....", "..ic"};
    level.cells = {{"transfer", 4, 0, "LHLR#1#"}, {"transfer", 4, 1, "LHLR#0#"}, {"transfer", 4, 2, "LHLR#0#"},
                   {"transfer", 4, 3, "LHLR#2#"}, {"top", 4, 2, "S#0#0#"},       {"top", 4, 3, "Z#0#0#"}};
    return level;
}

// One move carries everything on the belt one cell on, and what stood on the last cell round to the first; a
// belt whose first cell holds no piece stays as it is.
TEST(Belts, ABeltCarriesWhatLiesOnItOneCellAMove) {
    struct Case {
        const char* name;
        std::string bottomRow;
        std::string pieces;  // the keys of the belt's four cells once the move has settled, "-" for none
        std::vector<std::string> barriers, covers;
        bool moves;
    };
    const Case cases[] = {
        {"a full belt", "ABCD", "DABC", {"CO1", "", "", "BI1"}, {"Z", "", "", "S"}, true},
        {"a belt that starts on a gap", " BCD", "-BCD", {"", "", "BI1", "CO1"}, {"", "", "S", "Z"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::Driver driver(test::levelOptions(test::writeLevel(beltLevel(c.bottomRow), "belts-carry")));
        ask(driver, "settle");
        const board::GribSpawner& cells = *board::GribSpawner::spawn;
        for (int col = 0; col < 4; ++col) ASSERT_TRUE(cells.BeltArray.at(0, col)) << col;
        EXPECT_TRUE(cells.BeltArray.at(0, 0)->node().at("Start").activeSelf());
        EXPECT_TRUE(cells.BeltArray.at(0, 3)->node().at("End").activeSelf());
        EXPECT_FALSE(cells.BeltArray.at(0, 1)->node().at("End").activeSelf());
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");
        std::string pieces;
        for (int col = 0; col < 4; ++col) {
            const std::string key = pieceKey(0, col);
            pieces += key.empty() ? "-" : key;
            EXPECT_EQ(barrierKey(0, col), c.barriers[std::size_t(col)]) << col;
            EXPECT_EQ(board::TopSpawner::spawn->keyAt(0, col), c.covers[std::size_t(col)]) << col;
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(heardOf({"obstacle_belt"}).size(), c.moves ? 1u : 0u);
        EXPECT_EQ(misplaced(), "");
        EXPECT_FALSE(board::DropController::Controlle->nowUserTransfer);
    }
}

// Input waits for the after-move phase: while it runs no swipe is taken.
TEST(Belts, NoSwipeIsTakenWhileTheBeltsAreDue) {
    app::Driver driver(test::levelOptions(test::writeLevel(beltLevel("ABCD"), "belts-gate")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    board::DropController& drop = *board::DropController::Controlle;
    for (int i = 0; i < 200 && !drop.nowUserTransfer; ++i) ask(driver, "wait 0.05");
    ASSERT_TRUE(drop.nowUserTransfer);
    // The move has settled the third row to C D B B: moving its D down makes three B.
    const int moves = board::LevelManager::iNowMove;
    ask(driver, "swipe 2 1 down");
    EXPECT_EQ(board::LevelManager::iNowMove, moves);
    ask(driver, "settle");
    ask(driver, "swipe 2 1 down");
    EXPECT_EQ(board::LevelManager::iNowMove, moves - 1);
}

// A track feeds new pieces from its source along its cells, the farthest empty cell first, each through the
// track's turns. Its cells hold their pieces still: nothing falls into them or out of them.
TEST(Belts, ATrackFeedsPiecesFromItsSourceAlongItsCells) {
    test::TextLevel level;
    // Pieces of colours that the track never brings (E, F) stand round it, so that no line takes them.
    level.rows = {"EEFEF", ".E...", "...FE", "EFEFE"};
    // Down from the source, right along the row below, up, and right to the last cell.
    const std::vector<std::pair<int, int>> track = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {1, 4}};
    const char* const keys[] = {"JD#1#", "JR#0#", "JR#0#", "JU#0#", "JR#0#", "JR#0#", "JD#0#"};
    for (std::size_t i = 0; i < track.size(); ++i) {
        level.cells.push_back({"transfer", track[i].first, track[i].second, keys[i]});
        level.cells.push_back({"sub", track[i].first, track[i].second, "S3#@#0#@#"});
    }
    app::Driver driver(test::levelOptions(test::writeLevel(level, "belts-track")));
    const board::CandySpawner* spawner = nullptr;
    // The first piece runs to the last cell, board row 2, column 4, by way of the row below.
    const board::CandyObj* runner = nullptr;
    for (int i = 0; i < 200 && !runner; ++i) {
        ask(driver, "wait 0.05");
        spawner = board::CandySpawner::spawn.get();
        if (spawner && !spawner->CandyObjArray.empty()) runner = spawner->at(2, 4);
    }
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->candy.State, board::CandyState::MOVE);
    ask(driver, "wait 0.45");
    const float rowBelow = foundation::DataManager::GetPositionByRowCol(1, 0).y;
    EXPECT_NEAR(runner->node().position().y, rowBelow, 1e-3f) << runner->node().position().x;
    ask(driver, "settle");
    spawner = board::CandySpawner::spawn.get();
    for (const auto& [fromTop, col] : track) {
        const board::CandyObj* piece = spawner->at(3 - fromTop, col);
        ASSERT_TRUE(piece) << fromTop << "," << col;
        EXPECT_EQ(piece->candy.State, board::CandyState::NONE);
        // Its run along the track ended in a landing, so its next fall lands with a bounce again.
        EXPECT_TRUE(piece->candy.PlayMoveEndAnim) << fromTop << "," << col;
        EXPECT_LT(
            glm::length(piece->node().position() - foundation::DataManager::GetPositionByRowCol(3 - fromTop, col)),
            1e-3f);
    }
    // The fixed pieces round the track are where they were.
    EXPECT_EQ(pieceKey(2, 1), "E");
    EXPECT_EQ(pieceKey(1, 3), "F");
    EXPECT_EQ(pieceKey(0, 0), "E");
}

// A chain of beads locked at its first cell stays while a biscuit lies on any of its cells, and goes with its lock
// and its end on the tick after the last biscuit has gone.
TEST(Belts, AChainOfBeadsGoesOnceNoBiscuitIsLeftOnIt) {
    test::TextLevel level;
    level.rows = {"...BC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.cells = {{"obj", 0, 0, "bgs5#@#0#@#"}, {"obj", 0, 1, "bgs9#@#0#@#"}, {"obj", 0, 2, "bgs6#@#0#@#"},
                   {"top", 0, 0, "topQ#0#0#"},   {"top", 0, 1, "bgdj1#0#0#"},  {"top", 0, 2, "topZ#0#0#"}};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "belts-chain")));
    ask(driver, "settle");
    ask(driver, "wait 0.5");
    EXPECT_EQ(pieceKey(4, 0) + pieceKey(4, 1) + pieceKey(4, 2), "bgs5bgs9bgs6");
    board::TopSpawner& covers = *board::TopSpawner::spawn;
    ASSERT_EQ(covers.keyAt(4, 1), "bgdj1");
    // The biscuit's own hits are the covers' business: here it is simply taken away.
    board::TopObj* biscuit = covers.at(4, 1);
    covers.TopObjArray.at(4, 1) = nullptr;
    biscuit->node().destroy();
    EXPECT_TRUE(heardOf({"obstacle_chainlock"}).empty());
    ask(driver, "wait 0.1");
    EXPECT_EQ(heardOf({"obstacle_chainlock"}).size(), 1u);
    EXPECT_EQ(covers.keyAt(4, 0), "");
    EXPECT_EQ(covers.keyAt(4, 2), "");
    ask(driver, "settle");
    for (int col = 0; col < 3; ++col) {
        const board::CandyObj* piece = board::CandySpawner::spawn->at(4, col);
        ASSERT_TRUE(piece) << col;
        EXPECT_LE(piece->candy.CandyType, 6) << col;
    }
}

// A belt or a track that runs round for ever, or leads off the board, is refused when the level loads, naming
// the cell.
TEST(Belts, ALoopingOrOffBoardBeltOrTrackIsRefused) {
    struct Case {
        const char* name;
        std::vector<test::TextLevel::Cell> cells;
        const char* says;
    };
    const Case cases[] = {
        {"a belt in a ring",
         {{"transfer", 4, 0, "LHLR#1#"},
          {"transfer", 4, 1, "LVDU#0#"},
          {"transfer", 3, 1, "LHRL#0#"},
          {"transfer", 3, 0, "LVUD#0#"}},
         "\"board.transfer[4][0]\" holds \"LHLR#1#\": the belt runs round in a circle without an end marker"},
        {"a belt off the right edge",
         {{"transfer", 2, 3, "LHLR#1#"}, {"transfer", 2, 4, "LHLR#0#"}},
         "\"board.transfer[2][4]\" holds \"LHLR#0#\": the belt leads off the board"},
        {"a track in a ring",
         {{"transfer", 0, 0, "JR#1#"},
          {"transfer", 0, 1, "JD#0#"},
          {"transfer", 1, 1, "JL#0#"},
          {"transfer", 1, 0, "JU#0#"}},
         "\"board.transfer[0][0]\" holds \"JR#1#\": the track runs round in a circle"},
        {"a track off the bottom",
         {{"transfer", 3, 2, "JD#1#"}, {"transfer", 4, 2, "JD#0#"}},
         "\"board.transfer[4][2]\" holds \"JD#0#\": the track leads off the board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.cells = c.cells;
        test::expectRefused(level, "belts-refused", c.says);
    }
}

// The praise word after a move follows its cascade step: a plain match says nothing, a cascade of seven
// "wonderful". The step is the removal passes' count; here it is set as the after-move phase begins.
TEST(Belts, TheMovesPraiseWordFollowsItsCascade) {
    struct Case {
        const char* name;
        int step;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a single match", 0, {}},
        {"a cascade of seven", 7, {"wonderful"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        app::Driver driver(test::levelOptions(test::writeLevel(level, "belts-praise")));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        board::DropController& drop = *board::DropController::Controlle;
        for (int i = 0; i < 200 && !drop.nowUserTransfer; ++i) ask(driver, "wait 0.05");
        ASSERT_TRUE(drop.nowUserTransfer);
        EXPECT_LT(ui::SoundController::iSonudLv, 3);
        if (c.step) ui::SoundController::iSonudLv = c.step;
        ask(driver, "settle");
        ask(driver, "wait 0.5");
        EXPECT_EQ(praiseWordsHeard(), c.heard);
    }
}

}  // namespace
