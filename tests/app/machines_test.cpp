// The board's machines, launchers, jelly, the clear-screen wheel and the colour-changing candy, played through the
// real game with real swipes on small drawn boards.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "session/pass_level.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

using nlohmann::json;
using test::ask;
using Cell = std::pair<int, int>;  // (row, col), row 0 at the bottom

board::CandyObj* at(int row, int col) {
    return board::CandySpawner::spawn->at(row, col);
}

int countKey(const std::string& key) {
    int n = 0;
    board::CandySpawner::spawn->forEachPiece([&](const board::CandyObj& piece) { n += piece.candy.Key == key; });
    return n;
}

int goal(const json& board, const std::string& key) {
    for (const auto& counter : board["goals"])
        if (counter["key"] == key) return counter["value"].get<int>();
    return -1000;
}

// The cells of a multi-cell object whose first part is at `fromTop`, `col`, as a drawn level sets them.
std::vector<test::TextLevel::Cell> square(const std::string& key, int fromTop, int col) {
    return {{"obj", fromTop, col, key + "#@#0#@#"},
            {"obj", fromTop, col + 1, key + "#@#1#@#"},
            {"obj", fromTop + 1, col, key + "#@#2#@#"},
            {"obj", fromTop + 1, col + 1, key + "#@#3#@#"}};
}

int litSegments(const board::CandyObj& wheel) {
    return int(std::count(std::begin(wheel.isQingping), std::end(wheel.isQingping), true));
}

// Steps the game until `done` holds, at most `seconds`.
template <typename Done>
bool waitFor(app::Driver& driver, Done done, double seconds = 10) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        ask(driver, "wait 0.0167");
    }
    return done();
}

std::set<Cell> aimedAt() {
    std::set<Cell> cells;
    board::CandySpawner::spawn->forEachPiece([&](const board::CandyObj& piece) {
        if (piece.issuoding) cells.insert({piece.row(), piece.col()});
    });
    return cells;
}

// A row blast through the machine, and a match beside it, each give the machine their colour: one piece for each
// part of it that they reach.
TEST(Machines, TheCandyMachineCollectsFromARowBlastAndAMatchBesideIt) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int machineFromTop, machineCol;
        const char* swipe;
        const char* goalKey;
        const char* colours;  // none of the collected colour drops in, so no cascade adds to it
    };
    const Case cases[] = {
        {"a row blast of green",
         {"BCABCAB", "dDCEB??", "ABDCA??", "CABCDCA", "BCABCAB"},
         1,
         5,
         "swipe 2 2 up",
         "DF",
         R"({"A": 1, "B": 1, "C": 1})"},
        {"a blue line beside it",
         {"BABDAB", "ADC??D", "DCA??A", "BACBDB", "ADBABA"},
         1,
         3,
         "swipe 2 1 right",
         "CF",
         R"({"A": 1, "B": 1, "D": 1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = c.rows;
        level.cells = square("FM", c.machineFromTop, c.machineCol);
        level.goals = std::string(R"([{")") + c.goalKey + R"(": 5}])";
        level.colours = c.colours;
        app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-fm")));
        ask(driver, "settle");
        ask(driver, c.swipe);
        ask(driver, "settle");
        const json board = ask(driver, "board");
        EXPECT_EQ(goal(board, c.goalKey), 3) << board.dump();
        EXPECT_EQ(countKey("FM"), 4) << "the machine never leaves";
    }
}

// Three matches beside a launcher charge it; ready, it shows so and waits for a still board, then fires: the candy
// launcher paints four pieces yellow, the special launcher "JNFSQ2" makes two specials. A shot whose target became a
// special in flight leaves it as it is, and the launcher is done all the same.
TEST(Machines, ThreeHitsChargeALauncherThatThenFires) {
    struct Case {
        const char* key;
        std::size_t shots;
        bool spoilTargets;
    };
    for (const Case& c :
         {Case{"FSQ", 4, false}, Case{"JNFSQ2", 2, false}, Case{"FSQ", 4, true}, Case{"JNFSQ2", 2, true}}) {
        SCOPED_TRACE(std::string(c.key) + (c.spoilTargets ? ", targets spoilt" : ""));
        test::TextLevel level;
        level.rows = {"DA?CA", "CABCD", "ABBDC", "CBDAB", "DCABA", "ADCDC"};
        level.cells = {{"obj", 0, 2, std::string(c.key) + "#@#0#@#"}};
        app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-launcher")));
        ask(driver, "settle");
        const bool special = std::string(c.key) != "FSQ";
        board::CandyObj& launcher = *at(5, 2);
        const auto charge = [&] { return special ? launcher.jnfsqCount : launcher.fsqCount; };
        const auto ready = [&] { return special ? launcher.isJNFSQReady : launcher.isFSQReady; };
        const auto shooting = [&] { return special ? launcher.isJNFSQShooting : launcher.isFSQShooting; };
        ask(driver, "swipe 3 0 right");
        ask(driver, "settle");
        EXPECT_EQ(charge(), 1);
        ask(driver, "swipe 3 4 left");
        ask(driver, "settle");
        EXPECT_EQ(charge(), 2);
        ask(driver, "swipe 2 1 right");
        ASSERT_TRUE(waitFor(driver, ready, 2));
        EXPECT_EQ(charge(), 0);
        // It shoots only once its ready look has come on, at the end of its third charge.
        const double readyLook = special ? 1.02 : 1.52;
        EXPECT_FALSE(waitFor(driver, shooting, readyLook - 0.05));
        ASSERT_TRUE(waitFor(driver, shooting, 5));
        const std::set<Cell> targets = aimedAt();
        EXPECT_EQ(targets.size(), c.shots);
        std::map<Cell, std::string> keys;
        for (const Cell& cell : targets) {
            board::CandyObj& piece = *at(cell.first, cell.second);
            if (c.spoilTargets) piece.ChangeToSkill(board::SkillType::L_SKILL, false, false, false);
            keys[cell] = piece.candy.Key;
        }
        ASSERT_TRUE(waitFor(
            driver, [&] { return !shooting(); }, 2));
        for (const Cell& cell : targets) {
            const board::CandyObj* piece = at(cell.first, cell.second);
            ASSERT_NE(piece, nullptr);
            if (c.spoilTargets) {
                EXPECT_EQ(piece->candy.skillType, board::SkillType::L_SKILL);
                EXPECT_EQ(piece->candy.Key, keys[cell]);
            } else if (special) {
                EXPECT_NE(piece->candy.skillType, board::SkillType::NONE);
            } else {
                EXPECT_EQ(piece->candy.Key, "B");
            }
            EXPECT_FALSE(piece->issuoding);
        }
        ask(driver, "settle");
        EXPECT_FALSE(ready() || shooting());
        EXPECT_EQ(countKey(c.key), 1) << "the launcher never leaves";
    }
}

// A ready launcher with nothing to aim at keeps waiting, but it does not hold the board up.
TEST(Machines, AReadyLauncherWithNoTargetDoesNotHoldTheBoard) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BC?BC"};
    level.cells = {{"obj", 4, 2, "FSQ#@#0#@#"}};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-idle")));
    ask(driver, "settle");
    board::CandySpawner::spawn->forEachPiece([](board::CandyObj& piece) { piece.issuoding = true; });
    board::CandyObj& launcher = *at(0, 2);
    for (int hit = 0; hit < 3; ++hit) launcher.AddCandyFSQ();
    ASSERT_TRUE(launcher.isFSQReady);
    EXPECT_FALSE(session::PassLevel::action->isFsqShooting());
    ask(driver, "wait 3");
    EXPECT_TRUE(launcher.isFSQReady);
    EXPECT_FALSE(launcher.isFSQShooting);
    ask(driver, "settle");
}

// Launchers do not fire once the level is won, so one that the win readies must not keep the board from resting.
TEST(Machines, ALauncherReadiedAfterTheWinDoesNotHoldTheBoard) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BC?BC"};
    level.goals = R"([{"A": 3}])";
    level.cells = {{"obj", 4, 2, "FSQ#@#0#@#"}};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-won")));
    ask(driver, "settle");
    ask(driver, "swipe 2 3 left");
    ASSERT_TRUE(waitFor(driver, [] { return session::PassLevel::isWinFlag; }));
    board::CandyObj& launcher = *at(0, 2);
    for (int hit = 0; hit < 3; ++hit) launcher.AddCandyFSQ();
    ASSERT_TRUE(launcher.isFSQReady);
    ask(driver, "settle");  // fails after 120 s while the launcher counts as aiming
    EXPECT_TRUE(launcher.isFSQReady) << "it never fired";
}

// A board left without a move while a launcher's shots are in the air is dealt anew only once they have landed:
// a shot landing on a dealt piece still in the gathered pile would make it a special that stays in the pile, on a
// cell it is not drawn on, where no swipe can reach it. Afterwards every piece lies on its cell and a move is left.
TEST(Machines, ADeadBoardWaitsForTheLaunchersShotsBeforeItIsDealtAnew) {
    test::TextLevel level;
    // Its one piece out of the pattern, the A in the fourth row, makes every move; as a D it leaves none.
    level.rows = {"AB?BA", "CDCDC", "ABABA", "CACDC", "ABABA", "CDCDC"};
    level.cells = {{"obj", 0, 2, "JNFSQ2#@#0#@#"}};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-dead-board")));
    ask(driver, "settle");
    const int movesBefore = ask(driver, "board")["moves"].get<int>();
    board::CandyObj& launcher = *at(5, 2);
    for (int hit = 0; hit < 3; ++hit) launcher.AddJNFSQ();
    ASSERT_TRUE(waitFor(
        driver, [&] { return launcher.isJNFSQShooting; }, 5));
    board::CandyObj& odd = *at(2, 1);
    odd.ChangeCandyType(4);
    odd.candy.Key = "D";
    ASSERT_EQ(test::botMove(), "") << "the board has no move left";

    bool dealtInFlight = false;
    ASSERT_TRUE(waitFor(
        driver,
        [&] {
            dealtInFlight = dealtInFlight || session::PassLevel::action->isRestChange;
            return !launcher.isJNFSQShooting;
        },
        2));
    EXPECT_FALSE(dealtInFlight) << "the board was dealt while a shot was in the air";
    // The board at rest is found without a move on the next tick, and dealt anew.
    ask(driver, "wait 0.5");
    ask(driver, "settle");

    board::CandySpawner::spawn->forEachPiece([](const board::CandyObj& piece) {
        const engine::Vec2 cell = foundation::DataManager::GetPositionByRowCol(piece.row(), piece.col());
        EXPECT_NEAR(piece.node().position().x, cell.x, 1e-3)
            << piece.candy.Key << " at " << piece.row() << "," << piece.col();
        EXPECT_NEAR(piece.node().position().y, cell.y, 1e-3)
            << piece.candy.Key << " at " << piece.row() << "," << piece.col();
    });
    // The move the game's own search offers, a swap of two specials or a line, goes through and spends a move.
    board::RemoveControlle& match = *board::RemoveControlle::Controlle;
    std::optional<board::MoveMap> move = match.CheckStalemateTipSkillToSkill_Precedence();
    if (!move) move = match.CheckSkillForCai();
    if (!move) move = match.CheckStalemate(false, false, false);
    ASSERT_TRUE(move) << "the board is left without a move: " << ask(driver, "board").dump();
    static const char* names[] = {"", "up", "down", "left", "right"};
    for (const auto& [cell, dir] : *move)
        if (dir != board::OrientationType::NONE)
            ask(driver,
                "swipe " + std::to_string(int(cell.x)) + " " + std::to_string(int(cell.y)) + " " + names[int(dir)]);
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "board")["moves"].get<int>(), movesBefore - 1);
}

// Jelly spreads to one neighbour after a move that broke none, never onto a special nor under a cover, and not from
// under a box; a grown jelly first thickens a neighbouring jelly; the jelly machine makes jelly once no jelly is free;
// after a move that broke jelly, none spreads.
TEST(Machines, JellySpreadsOnceAfterAQuietMove) {
    struct Case {
        const char* name;
        std::vector<test::TextLevel::Cell> jelly;
        int goalBefore;
        int gd, gd2;  // after the move
        std::vector<Cell> jellyAt;
    };
    const Case cases[] = {
        {"one jelly beside a special", {{"obj", 4, 0, "GD#@#0#@#"}}, 1, 2, 0, {{0, 0}, {0, 1}}},
        {"a grown jelly beside a jelly",
         {{"obj", 4, 0, "GD2#@#0#@#"}, {"obj", 4, 1, "GD#@#0#@#"}},
         2,
         1,
         2,
         {{0, 0}, {0, 1}}},
        {"a jelly broken by the move", {{"obj", 3, 1, "GD#@#0#@#"}, {"obj", 4, 4, "GD#@#0#@#"}}, 2, 1, 0, {{0, 4}}},
        {"a jelly under a box", {{"obj", 4, 0, "GD#@#0#@#"}, {"top", 4, 0, "X1#0#0#"}}, 1, 1, 0, {{0, 0}}},
        {"a jelly machine with no jelly left", {{"obj", 4, 4, "GDFSQ#@#0#@#"}}, 1, 1, 0, {}},
        {"a jelly machine beside a boxed jelly",
         {{"obj", 4, 4, "GDFSQ#@#0#@#"}, {"obj", 4, 0, "GD#@#0#@#"}, {"top", 4, 0, "X1#0#0#"}},
         1,
         2,
         0,
         {{0, 0}}},
        {"a jelly whose one free neighbour is boxed in",
         {{"obj", 4, 0, "GD#@#0#@#"}, {"top", 4, 1, "X2#0#0#"}},
         1,
         1,
         0,
         {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "dBCDB", "BCDBC"};
        level.cells = c.jelly;
        level.goals = R"([{"GD": )" + std::to_string(c.goalBefore) + "}]";
        app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-jelly")));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");  // the move, and after it the jelly's turn
        EXPECT_EQ(countKey("GD"), c.gd);
        EXPECT_EQ(countKey("GD2"), c.gd2);
        for (const Cell& cell : c.jellyAt) {
            const board::CandyObj* piece = at(cell.first, cell.second);
            ASSERT_NE(piece, nullptr);
            EXPECT_THAT(piece->candy.Key, testing::StartsWith("GD"));
        }
        EXPECT_EQ(at(1, 0)->candy.skillType, board::SkillType::H_SKILL) << "the special beside it stays";
        EXPECT_EQ(goal(ask(driver, "board"), "GD"), c.gd + c.gd2);
    }
}

// Each part of the wheel lights one segment a move, however often it is hit; with all eight lit the wheel clears
// the board around it and goes.
TEST(Machines, TheWheelLightsASegmentAPartAMoveAndFiresAtEight) {
    test::TextLevel level;
    level.rows = {"BCDBCD", "CABCDB", "DBAACB", "BA??BC", "CA??BD"};
    level.cells = square("QP", 3, 2);
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-wheel")));
    ask(driver, "settle");
    board::CandyObj& wheel = *at(1, 2);
    ask(driver, "swipe 3 1 down");
    ask(driver, "settle");
    // The L beside the wheel took three of its parts, the top left one twice.
    EXPECT_EQ(litSegments(wheel), 3);
    EXPECT_TRUE(wheel.isQingping[0] && wheel.isQingping[2] && wheel.isQingping[6]);
    // Four more moves' worth of hits, as earlier moves would have made them.
    board::CandySpawner::spawn->ClearisQingpingList();
    for (const Cell& part : {Cell{1, 2}, Cell{1, 3}, Cell{0, 2}}) at(part.first, part.second)->qingPing(0);
    board::CandySpawner::spawn->ClearisQingpingList();
    at(0, 3)->qingPing(0);
    ASSERT_EQ(litSegments(wheel), 7);
    const int scoreBefore = ask(driver, "board")["score"].get<int>();
    ask(driver, "swipe 2 5 left");
    ASSERT_TRUE(waitFor(
        driver, [&] { return wheel.isUseQP; }, 3));
    ask(driver, "wait 3");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_EQ(countKey("QP"), 0) << board.dump();
    EXPECT_GT(board["score"].get<int>(), scoreBefore + 20 * 20) << board.dump();
    board::GribSpawner& cells = *board::GribSpawner::spawn;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(cells.BarrierArray.get(r, c, nullptr), nullptr) << "no floor was asked for";
    for (const auto& row : board["rows"]) EXPECT_EQ(row.get<std::string>().find('.'), std::string::npos);
}

// The wheel does not fire once the level is won, so one that the win lights up must not keep the board from resting.
TEST(Machines, AWheelLitAfterTheWinDoesNotHoldTheBoard) {
    test::TextLevel level;
    level.rows = {"BCDBCD", "CABCDB", "DBAACB", "BA??BC", "CA??BD"};
    level.goals = R"([{"A": 3}])";
    level.cells = square("QP", 3, 2);
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-wheel-won")));
    ask(driver, "settle");
    board::CandyObj& wheel = *at(1, 2);
    ask(driver, "swipe 3 1 down");
    ASSERT_TRUE(waitFor(driver, [] { return session::PassLevel::isWinFlag; }));
    for (int round = 0; round < 8 && litSegments(wheel) < 8; ++round) {
        board::CandySpawner::spawn->ClearisQingpingList();
        for (const Cell& part : {Cell{1, 2}, Cell{1, 3}, Cell{0, 2}, Cell{0, 3}})
            at(part.first, part.second)->qingPing(0);
    }
    ASSERT_TRUE(wheel.isUseQP);
    ask(driver, "settle");  // fails after 120 s while the wheel counts as firing
}

// The colour-changing candy lines up as its colour, and after a move takes another colour.
TEST(Machines, TheColourChangingCandyTakesAnotherColourAfterAMove) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDB?"};
    level.cells = {{"obj", 4, 4, "C_B#@#0#@#"}};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "machines-colour")));
    ask(driver, "settle");
    board::CandyObj& candy = *at(0, 4);
    EXPECT_EQ(candy.candy.CandyType, 3);
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");  // the move, and after it the colour change
    const std::string key = candy.candy.Key;
    ASSERT_EQ(key.size(), 3u);
    EXPECT_EQ(key.substr(1), "_B");
    EXPECT_NE(key[0], 'C');
    EXPECT_EQ(candy.candy.CandyType, key[0] - 'A' + 1);
    EXPECT_EQ(countKey("B") + countKey("A") + countKey("C") + countKey("D") + 1, 25) << "nothing else changed";
    ask(driver, "settle");
}

// A machine or wheel that reaches off the board stops the level as it loads, naming its cell.
TEST(Machines, AnObjectThatReachesOffTheBoardIsRefused) {
    struct Case {
        const char* name;
        std::vector<test::TextLevel::Cell> cells;
        const char* says;
    };
    const Case cases[] = {
        {"off the right edge", {{"obj", 1, 4, "FM#@#0#@#"}}, "\"board.obj[1][4]\" holds \"FM#@#0#@#\": the FM reaches"},
        {"a part missing", {{"obj", 0, 1, "QP#@#0#@#"}, {"obj", 0, 2, "QP#@#1#@#"}}, "\"board.obj[1][1]\""},
        {"a part off the left edge",
         {{"obj", 2, 0, "FM#@#1#@#"}},
         "\"board.obj[2][0]\" holds \"FM#@#1#@#\": the FM reaches"},
        {"a part without its first part",
         {{"obj", 3, 2, "QP#@#3#@#"}},
         "its first part belongs at \"board.obj[2][1]\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.cells = c.cells;
        test::expectRefused(level, "machines-bad", c.says);
    }
}

}  // namespace
