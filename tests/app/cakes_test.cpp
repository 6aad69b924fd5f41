// Cakes brought down to an exit, layered cakes and pies, pieces that count as a colour, and the boss levels' set-up,
// played through the real game with real swipes.
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board_support.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"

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
    ask(driver, "shot /tmp/cakes/exit-before.png");
    ask(driver, "swipe 0 2 right");
    ask(driver, "wait 0.6");
    ask(driver, "shot /tmp/cakes/exit-gathered.png");
    ask(driver, "settle");
    ask(driver, "shot /tmp/cakes/exit-next.png");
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

}  // namespace
