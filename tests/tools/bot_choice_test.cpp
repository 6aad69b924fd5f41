// The bot's choice on small boards played in the real game: what it sees of the board and which move it takes.
#include "board_support.h"
#include "board_view.h"
#include "bot.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> barriers;
    const char* goals;
    const char* expected;  // the swipe it must choose
};

// Each board has a plain three elsewhere, so the choice is between moves.
const Case cases[] = {
    {"ColourBallOverThree",
     {"BCADBC", "AABAAD", "CDCDCB", "DCDCDB", "CDCDCA"},
     {},
     R"([{"D": 30}])",
     "swipe 3 2 up"},  // five reds in the second row make a colour ball
    {"GoalColourOverAnother",
     {"DBABDB", "AADCCB", "BDBDBC", "DBDBDB", "BDBDBD"},
     {},
     R"([{"C": 10}])",
     "swipe 2 5 up"},  // three blues, the goal, over three reds
    {"IceOverPlainThree",
     {"DBABDB", "AADCCB", "BDBDBC", "DBDBDB", "BDBDBD"},
     {"......", "iii...", "......", "......", "......"},
     R"([{"BI1": 3}])",
     "swipe 3 2 up"},  // the reds lie on the ice the goal counts
};

class BotChoice : public testing::TestWithParam<Case> {};

TEST_P(BotChoice, TakesTheMoveThatServesMost) {
    const Case& c = GetParam();
    test::TextLevel level;
    level.rows = c.rows;
    level.barriers = c.barriers;
    level.goals = c.goals;
    app::Driver driver(test::levelOptions(test::writeLevel(level, std::string("bot-") + c.name)));
    test::ask(driver, "settle");
    const levels::BoardView view = levels::BoardView::capture();
    ASSERT_EQ(view.rows(), int(c.rows.size()));
    const auto moves = levels::legalMoves(view);
    ASSERT_GE(moves.size(), 2u) << "the board offers no choice";
    std::mt19937_64 random(1);
    const auto chosen = levels::chooseMove(view, random);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->swipe(), c.expected) << [&] {
        std::string all;
        for (const levels::Move& move : moves) all += move.swipe() + " " + std::to_string(move.value) + "\n";
        return all + test::ask(driver, "board").dump();
    }();
    // The move it chose is one the game takes: it spends a move, or wins the level.
    const int before = test::ask(driver, "board")["moves"].get<int>();
    test::ask(driver, chosen->swipe());
    test::ask(driver, "settle");
    const auto after = test::ask(driver, "board");
    EXPECT_TRUE(after["moves"].get<int>() == before - 1 || after["won"].get<bool>()) << after.dump();
}

INSTANTIATE_TEST_SUITE_P(Boards, BotChoice, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A chain between two cells, or a cage over one, keeps the bot from counting on that swap.
TEST(BotView, SeesChainsAndCagesAndLeavesTheirSwapsOut) {
    test::TextLevel level;
    level.rows = {"BCADBC", "AABAAD", "CDCDCB", "DCDCDB", "CDCDCA"};
    level.goals = R"([{"D": 30}])";
    level.cells = {{"top", 0, 2, "SZ1#0#0100#"}, {"top", 4, 5, "X2#0#0#"}};  // chain below the red, cage in a corner
    app::Driver driver(test::levelOptions(test::writeLevel(level, "bot-chains")));
    test::ask(driver, "settle");
    const levels::BoardView view = levels::BoardView::capture();
    EXPECT_TRUE(view.chained(4, 2, 3, 2));
    EXPECT_EQ(view.at(0, 5).cover, "X2");
    EXPECT_TRUE(view.at(0, 5).frozen);
    for (const levels::Move& move : levels::legalMoves(view)) {
        EXPECT_FALSE(move.row == 3 && move.col == 2 && move.direction == levels::Direction::up) << move.swipe();
        EXPECT_FALSE(move.row == 0 && move.col == 5) << move.swipe();
        EXPECT_FALSE(move.toRow() == 0 && move.toCol() == 5) << move.swipe();
    }
}

}  // namespace
