// Cakes brought down to an exit, layered cakes and pies, pieces that count as a colour, and the boss levels' set-up,
// played through the real game with real swipes.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "session/wolf_ui.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using test::ask;

const board::CandyObj* pieceAt(int row, int col) {
    return board::CandySpawner::spawn->at(row, col);
}

// The drawn levels play as level 1, whose first drops are scripted; those would take the place of a cake.
void settleUnscripted(app::Driver& driver) {
    ask(driver, "settle");
    for (auto& list : foundation::DataManager::Instance().level) list.clear();
}

std::string keyAt(int row, int col) {
    const board::CandyObj* piece = pieceAt(row, col);
    return piece ? piece->candy.Key : "";
}

// A cake on the board falls onto the exit when the candy under it goes, leaves there and counts; the next one is
// asked for at once, enters at the top with the next refill and is brought down in its turn.
TEST(Cakes, ACakeBroughtDownOntoAnExitIsCollectedAndTheNextComesIn) {
    test::TextLevel level;
    level.rows = {"BCDC", "DABD", "CADA", "AABA"};
    level.cells = {{"obj", 2, 1, "DG#@#0#@#"}, {"top", 3, 1, "S#0#0#"}};
    level.goals = R"([{"DG": 2}])";
    app::Driver driver(test::levelOptions(test::writeLevel(level, "cakes-exit")));
    settleUnscripted(driver);
    EXPECT_EQ(keyAt(1, 1), "DG");
    ask(driver, "swipe 0 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_EQ(board["goals"][0]["value"], 1) << board.dump();
    EXPECT_FALSE(board["won"].get<bool>());
    // The request was served by the refill of the cascade that followed: one cake, come in at the top.
    EXPECT_EQ(board::RemoveControlle::Controlle->addDangao, 0);
    std::vector<int> cakeRows;
    board::CandySpawner::spawn->forEachPiece([&](const board::CandyObj& p) {
        if (p.candy.Key == "DG") cakeRows.push_back(p.row());
    });
    EXPECT_EQ(cakeRows, std::vector<int>{3}) << board.dump();
    // This seed's refill laid two blues under it, and a blue beside the exit: their line brings it down.
    ASSERT_EQ(board["rows"], json({"A?BC", "BCDD", "DCBA", "CADB"}));
    ask(driver, "swipe 0 0 right");
    ask(driver, "settle");
    const json end = ask(driver, "board");
    EXPECT_EQ(end["goals"][0]["value"], 0) << end.dump();
    EXPECT_TRUE(end["won"].get<bool>());
}

// A layered block loses a layer to each removal beside it, from each side in turn, and goes with its last; each
// layer counts for a goal of its own key.
TEST(Cakes, ALayeredBlockStepsDownAtEachHitAndCountsEachLayer) {
    struct Case {
        const char* name;
        std::vector<std::string> stages;
    };
    const Case cases[] = {
        {"a cake", {"cake8", "cake9", "cake10", "cake11"}},
        {"a pie", {"pie19", "pie20", "pie21", "pie22"}},
    };
    // Each swipe makes a line beside the block at (1, 2): above it, left of it, right of it, then below it.
    const char* const swipes[] = {"swipe 4 2 right", "swipe 3 0 right", "swipe 3 4 left", "swipe 1 4 down"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"CFEDF", "ABDDC", "DADCB", "CA?CE", "BDEEA"};
        level.cells = {{"obj", 3, 2, c.stages[0] + "#@#0#@#"}};
        level.goals = "[{\"" + c.stages[2] + "\": 1}, {\"" + c.stages[3] + "\": 1}]";
        app::Driver driver(test::levelOptions(test::writeLevel(level, "cakes-layers")));
        settleUnscripted(driver);
        for (int hit = 0; hit < 4; ++hit) {
            SCOPED_TRACE(swipes[hit]);
            EXPECT_EQ(keyAt(1, 2), c.stages[std::size_t(hit)]);
            ask(driver, swipes[hit]);
            ask(driver, "settle");
            const json board = ask(driver, "board");
            EXPECT_EQ(board["goals"][0]["value"], hit >= 2 ? 0 : 1) << board.dump();
            EXPECT_EQ(board["goals"][1]["value"], hit >= 3 ? 0 : 1) << board.dump();
        }
        EXPECT_THAT(keyAt(1, 2), testing::Not(testing::AnyOfArray(c.stages)));
        EXPECT_TRUE(ask(driver, "board")["won"].get<bool>());
    }
}

// A piece that counts as a colour lines up with candies of that colour, but three of its own kind make no line:
// the swap that would bring them together is refused, and three laid by the level stay.
TEST(Cakes, APieceThatCountsAsAColourLinesUpWithThatColourOnly) {
    struct Case {
        const char* name;
        std::string row2;   // the board's middle row, "s" for "A_S"
        const char* swipe;  // none: the board only settles
        int moves;          // left afterwards
        std::string after;  // the middle row afterwards, when it stays
    };
    const Case cases[] = {
        {"beside two reds", "sABAD", "swipe 2 2 right", 0, ""},
        {"beside two of its kind", "ssBsD", "swipe 2 2 right", 1, "ssBsD"},
        {"three laid in a row", "sssCD", nullptr, 1, "sssCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", c.row2, "DBCDB", "BCDBC"};
        for (int col = 0; col < 5; ++col)
            if (c.row2[std::size_t(col)] == 's') {
                level.rows[2][std::size_t(col)] = 'A';
                level.cells.push_back({"obj", 2, col, "A_S#@#0#@#"});
            }
        level.goals = R"([{"A_S": 1}, {"A": 2}])";
        level.moves = 1;  // a win leaves no move for its finale to turn into a blast
        app::Driver driver(test::levelOptions(test::writeLevel(level, "cakes-counting")));
        settleUnscripted(driver);
        if (c.swipe) ask(driver, c.swipe);
        ask(driver, "settle");
        const json board = ask(driver, "board");
        EXPECT_EQ(board["moves"], c.moves) << board.dump();
        if (c.after.empty()) {
            EXPECT_EQ(board["goals"][0]["value"], 0) << board.dump();
            EXPECT_EQ(board["goals"][1]["value"], 0) << board.dump();
            continue;
        }
        EXPECT_EQ(board["goals"][0]["value"], 1) << board.dump();
        std::string row2;
        for (int col = 0; col < 5; ++col) row2 += keyAt(2, col) == "A_S" ? "s" : keyAt(2, col);
        EXPECT_EQ(row2, c.after);
    }
}

// The deal treats a piece that counts as a colour as that colour: no dealt candies finish a line with it.
TEST(Cakes, TheDealLaysNoLineThroughAPieceThatCountsAsAColour) {
    test::TextLevel level;
    level.rows = std::vector<std::string>(5, "?????");
    for (int r = 0; r < 5; r += 2)
        for (int c = 0; c < 5; c += 2) level.cells.push_back({"obj", r, c, "B_S#@#0#@#"});
    level.colours = R"({"A": 1, "B": 1, "C": 1})";
    level.goals = R"([{"B_S": 9}])";
    const auto folder = test::writeLevel(level, "cakes-deal");
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        app::Driver driver(test::levelOptions(folder, seed));
        ask(driver, "settle");
        const json board = ask(driver, "board");
        EXPECT_EQ(board["score"], 0) << "seed " << seed << board.dump();
    }
}

// A wolf level lays the wolf's panel on the goal card with its life bar full and the pictures of its goals; its
// goals are shown but never credited, so a line of a goal's colour leaves every count and the bar as they were.
TEST(Cakes, AWolfLevelShowsItsPanelFullAndIsNeverWon) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.kind = 3;
    level.objective = R"({"wolfHp": 100, "wolfbout": 3, "wolfskill": {"A": 2}, "wolftarget": {"A": 3, "C": 8}})";
    app::Driver driver(test::levelOptions(test::writeLevel(level, "cakes-wolf")));
    ask(driver, "settle");
    session::WolfUI* bar = session::WolfUI::wolfui.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->node().parent()->name(), "CenterBG");
    EXPECT_EQ(bar->node().position(), engine::Vec2(198, 74.6f));
    EXPECT_FLOAT_EQ(bar->wolfBlood->fill(), 1);
    EXPECT_EQ(bar->txtwolfBlood->text(), "100%");
    const auto icon = [&](int i) {
        const engine::Node& slot = *bar->lWolf.at(std::size_t(i));
        return slot.activeSelf() ? slot.at("Icon").require<engine::Image>().picture()->name : std::string();
    };
    EXPECT_EQ(icon(0), "board/candies/A");
    EXPECT_EQ(icon(1), "board/candies/C");
    EXPECT_EQ(icon(2), "");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_EQ(board["goals"], json::parse(R"([{"key": "A", "value": 3}, {"key": "C", "value": 8}])")) << board.dump();
    EXPECT_FALSE(board["won"].get<bool>());
    EXPECT_EQ(bar->txtwolfBlood->text(), "100%");
}

// A tiger level serves its goals on dishes, which stay empty: its goals are never credited either.
TEST(Cakes, ATigerLevelShowsEmptyDishesThatNeverFill) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.kind = 2;
    level.goals = R"([{"A": 3}, {"B": 4}])";
    app::Driver driver(test::levelOptions(test::writeLevel(level, "cakes-tiger")));
    ask(driver, "settle");
    const auto& counters = session::PassLevel::action->AllTargetBubbles;
    ASSERT_EQ(counters.size(), 2u);
    for (const session::Bubble* counter : counters) {
        const engine::Node& dish = counter->node().at("Dish/Box/PBox");
        EXPECT_EQ(dish.require<engine::Image>().picture()->name, "board/boxes/nullDish");
        EXPECT_FALSE(counter->node().at("BGguanzi").activeSelf());
    }
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_EQ(board["goals"][0]["value"], 3) << board.dump();
    EXPECT_FALSE(board["won"].get<bool>());
}

// A level that asks for cakes without an exit, or names a wolf's goal that no table has, is refused when it loads.
TEST(Cakes, ALevelWhoseCakesOrWolfCannotBePlayedIsRefused) {
    struct Case {
        const char* name;
        int kind;
        std::string goals, objective;
        const char* says;
    };
    const Case cases[] = {
        {"cakes without an exit", 1, R"([{"DG": 2}])", "{}", "\"Objective.target.DG\" asks for cakes"},
        {"a wolf's goal that no table has", 3, "[]",
         R"({"wolfHp": 100, "wolfbout": 3, "wolfskill": {}, "wolftarget": {"NOPE": 3}})",
         "\"Objective.wolftarget.NOPE\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.cells = {{"obj", 0, 0, "DG#@#0#@#"}};
        level.kind = c.kind;
        level.goals = c.goals;
        level.objective = c.objective;
        test::expectRefused(level, "cakes-refused", c.says);
    }
}

}  // namespace
