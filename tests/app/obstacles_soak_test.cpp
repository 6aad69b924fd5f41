// Every kind of board object on one board, played by random swipes over many seeds: nothing is logged as an error,
// and after every swipe the board comes to rest again, ready for the next one or with the level over.
#include "board/logic/drop_controller.h"
#include "board/logic/game_logic.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "session/pass_level.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using nlohmann::json;
using test::ask;
using Cell = test::TextLevel::Cell;

void square(std::vector<Cell>& cells, const std::string& key, int fromTop, int col) {
    for (int part = 0; part < 4; ++part)
        cells.push_back({"obj", fromTop + part / 2, col + part % 2, key + "#@#" + std::to_string(part) + "#@#"});
}

// Rows counted from the top, as the level is drawn.
test::TextLevel everyObject() {
    test::TextLevel level;
    level.rows = std::vector<std::string>(9, "?????????");
    level.moves = 40;
    level.goals = R"([{"A": 99}, {"DG": 2}, {"GD": 9}, {"CHO": 2}])";
    level.colours = R"({"A": 1, "B": 1, "C": 1, "D": 1, "E": 1})";
    std::vector<Cell>& cells = level.cells;
    square(cells, "FM", 0, 0);
    square(cells, "QP", 0, 7);
    const std::pair<Cell, int> pieces[] = {
        {{"obj", 0, 3, "FSQ"}, 0},     {{"obj", 0, 4, "JNFSQ2"}, 0}, {{"obj", 0, 5, "GDFSQ"}, 0},
        {{"obj", 2, 0, "GD"}, 0},      {{"obj", 2, 1, "GD2"}, 0},    {{"obj", 2, 3, "CHO"}, 0},
        {{"obj", 2, 4, "CHO_LAN"}, 0}, {{"obj", 2, 5, "RES"}, 0},    {{"obj", 8, 0, "cake8"}, 0},
        {{"obj", 8, 1, "pie19"}, 0},   {{"obj", 3, 0, "A_B"}, 0},    {{"obj", 3, 1, "C_S"}, 0},
        {{"obj", 3, 8, "DG"}, 0},      {{"obj", 8, 2, "bgs5"}, 0},   {{"obj", 8, 3, "bgs9"}, 0},
        {{"obj", 8, 4, "bgs6"}, 0},
    };
    for (auto [cell, unused] : pieces) {
        cell.value += "#@#0#@#";
        cells.push_back(cell);
    }
    const Cell rest[] = {
        {"top", 3, 3, "X2#0#0#"},      {"top", 3, 4, "X1#0#0#"},      {"top", 3, 5, "Z#0#0#"},
        {"top", 3, 6, "bgdj3#0#0#"},   {"top", 4, 0, "T#0#0#"},       {"top", 4, 1, "T2#0#0#"},
        {"top", 4, 3, "SZ2#0#1111#"},  {"top", 4, 5, "SZB#0#1010#"},  {"top", 4, 7, "SZ4#0#0101#"},
        {"top", 6, 4, "I#1#0#"},       {"top", 8, 6, "O#1#0#"},       {"top", 8, 8, "S#0#0#"},
        {"top", 8, 2, "topQ#0#0#"},    {"top", 8, 3, "bgdj2#0#0#"},   {"top", 8, 4, "topZ#0#0#"},
        {"barrier", 5, 0, "BI3#0#"},   {"barrier", 5, 1, "BI1#0#"},   {"barrier", 5, 2, "CO3#0#"},
        {"barrier", 5, 3, "CO1#0#"},   {"barrier", 5, 4, "PDB#0#"},   {"ice", 5, 0, "IC2H#0#N#"},
        {"ice", 5, 1, "IC2H#1#N#"},    {"transfer", 6, 0, "LHLR#1#"}, {"transfer", 6, 1, "CUR#0#"},
        {"transfer", 7, 1, "LHRL#0#"}, {"transfer", 7, 0, "CDL#2#"},
    };
    cells.insert(cells.end(), std::begin(rest), std::end(rest));
    return level;
}

class EveryObject : public testing::TestWithParam<unsigned> {};

TEST_P(EveryObject, RandomPlayAlwaysComesToRest) {
    const test::TextLevel level = everyObject();
    const char* directions[] = {"up", "down", "left", "right"};
    {
        const unsigned seed = GetParam();
        app::Driver driver(test::levelOptions(test::writeLevel(level, "obstacles-soak"), seed));
        ask(driver, "settle");
        std::mt19937 pick{unsigned(seed)};
        json board = ask(driver, "board");
        for (int move = 0; move < 30 && !board["won"].get<bool>() && board["moves"].get<int>() > 0; ++move) {
            // Mostly the moves that the board's own search finds, and now and then any swipe at all.
            std::string swipe = pick() % 4 ? test::botMove() : "";
            if (swipe.empty())
                swipe = "swipe " + std::to_string(pick() % 9) + " " + std::to_string(pick() % 9) + " " +
                        directions[pick() % 4];
            ask(driver, swipe);
            ask(driver, "settle");  // refused when the board does not come to rest within its limit
            board = ask(driver, "board");
            ASSERT_TRUE(engine::log::errors().empty()) << engine::log::errors().front();
            // At rest the board takes the next swipe: nothing of the last move is still due.
            const board::DropController& gravity = *board::DropController::Controlle;
            ASSERT_TRUE(board::GameLogic::action->boardIdle() && !gravity.isUserTransfer && !gravity.nowUserTransfer &&
                        !session::PassLevel::action->isRestChange)
                << board.dump();
        }
        std::printf("seed %d: %d moves left, won %d\n", int(seed), board["moves"].get<int>(),
                    int(board["won"].get<bool>()));
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, EveryObject, testing::Range(1u, 9u));

}  // namespace
