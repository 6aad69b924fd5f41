// The board played through the real game: small boards drawn as text, real swipes, and what the board looks like
// once it rests.
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "session/bubble.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace {

using nlohmann::json;
using test::ask;

bool full(const json& board) {
    for (const auto& row : board["rows"])
        if (row.get<std::string>().find('.') != std::string::npos) return false;
    return true;
}

// Each piece stands in the cell that its record names, at rest on that cell's place, and no piece is left over.
std::string inconsistency() {
    const board::CandySpawner& spawner = *board::CandySpawner::spawn;
    int inGrid = 0;
    for (int r = 0; r < spawner.CandyObjArray.height(); ++r)
        for (int c = 0; c < spawner.CandyObjArray.width(); ++c) {
            const board::CandyObj* piece = spawner.at(r, c);
            if (!piece) continue;
            ++inGrid;
            const std::string at = "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
            if (piece->row() != r || piece->col() != c) return "the piece in " + at + " names another cell";
            if (piece->candy.State != board::CandyState::NONE) return "the piece in " + at + " is not at rest";
            const engine::Vec2 place = foundation::DataManager::GetPositionByRowCol(r, c);
            if (glm::length(piece->node().position() - place) > 1e-3f)
                return "the piece in " + at + " stands elsewhere";
        }
    int live = 0;
    for (const auto& child : spawner.CandyParent->children())
        live += child->get<board::CandyObj>() && !child->destroying();
    if (live != inGrid) return std::to_string(live) + " pieces for " + std::to_string(inGrid) + " in the grid";
    return "";
}

// Three in a row, or in a column, anywhere on the board.
bool hasLine(const json& board) {
    std::vector<std::string> rows;
    for (const auto& row : board["rows"]) rows.push_back(row.get<std::string>());
    const auto plain = [](char c) { return c >= 'A' && c <= 'F' ? c : c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : 0; };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char k = plain(rows[r][c]);
            if (!k) continue;
            if (c + 2 < rows[r].size() && plain(rows[r][c + 1]) == k && plain(rows[r][c + 2]) == k) return true;
            if (r + 2 < rows.size() && plain(rows[r + 1][c]) == k && plain(rows[r + 2][c]) == k) return true;
        }
    return false;
}

TEST(Board, ALineOfThreeGoesScoresAndRefills) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-three")));
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "board")["rows"], json(level.rows));
    ask(driver, "swipe 2 2 right");
    ask(driver, "wait 0.5");
    const json after = ask(driver, "board");
    EXPECT_EQ(after["moves"], 19);
    EXPECT_EQ(after["score"], 60);
    ask(driver, "settle");
    const json rest = ask(driver, "board");
    EXPECT_TRUE(full(rest)) << rest.dump();
    EXPECT_FALSE(hasLine(rest)) << rest.dump();
    EXPECT_LE(rest["goals"][0]["value"].get<int>(), 27);
}

// A line whose removal lets a column fall into a second line. The swap's own line goes in the swap's check, before
// the cascade's passes count their waves: the first pass scores as the swap did, and each later one 60 more a line.
TEST(Board, ACascadeScoresEachWaveHigher) {
    test::TextLevel level;
    level.rows = {"ECAEA", "DECAC", "DCECA", "BBCBE", "DEAAE"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-cascade"), 2));
    ask(driver, "settle");
    ask(driver, "swipe 1 2 right");
    ask(driver, "wait 0.5");
    EXPECT_EQ(ask(driver, "board")["score"], 60);
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "board")["score"], 60 + 60);
}

// Cells under a wall are fed by pieces that slide in diagonally from the columns beside them.
TEST(Board, CellsUnderAWallAreFedDiagonally) {
    test::TextLevel level;
    level.rows = {"B#C", "CDB", "ABD", "DAC", "BAD"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-wall"), 2));
    ask(driver, "settle");
    ask(driver, "swipe 2 0 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_GE(board["score"].get<int>(), 60);
    EXPECT_EQ(board["rows"][0].get<std::string>()[1], ' ');
    EXPECT_TRUE(full(board)) << board.dump();
    EXPECT_EQ(inconsistency(), "") << board.dump();
}

// A goal counter shows its count in digit pictures, a check mark once met, and rises over the tutorial's mask.
TEST(Board, AGoalCounterShowsItsCountAndRisesForTheTutorial) {
    test::TextLevel level;
    level.rows = std::vector<std::string>(5, "?????");
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-counter")));
    ask(driver, "settle");
    session::Bubble& counter = *session::PassLevel::action->AllTargetBubbles.at(0);
    const auto shown = [&] {
        std::vector<std::string> pictures;
        for (const char* digit : {"Number1", "Number2", "Number3"}) {
            const engine::Node& node = counter.node().at(digit);
            if (node.activeSelf()) pictures.push_back(node.require<engine::Image>().picture()->name);
        }
        return pictures;
    };
    counter.SetBubbleNumber(7);
    EXPECT_EQ(shown(), std::vector<std::string>{"board/goals/digit7"});
    counter.SetBubbleNumber(0);
    EXPECT_EQ(shown(), std::vector<std::string>{"board/goals/done"});
    counter.SetBubbleNumber(-2);
    EXPECT_EQ(shown(), std::vector<std::string>{"board/goals/done"});
    counter.SetBubbleNumber(125);
    EXPECT_EQ(shown(), (std::vector<std::string>{"board/goals/digit1", "board/goals/digit2", "board/goals/digit5"}));
    EXPECT_FLOAT_EQ(counter.node().at("Number1").scale().x, 0.8f);
    const int strip = counter.node().sortingOrder();
    counter.GuideEnhanceSprite();
    EXPECT_EQ(counter.node().at("BGguanzi").sortingOrder(), 1001);
    EXPECT_EQ(counter.node().at("Number3").sortingOrder(), 1004);
    counter.GuideRestoreSprite();
    EXPECT_EQ(counter.node().at("BubbleSprite").sortingOrder(), strip);
}

// Barriers under a line are struck by its removal and count for their goal; an ice cream goes, and counts, once
// no barrier is left over it.
TEST(Board, BarriersStepDownAndFreeTheIceCreamBeneath) {
    struct Case {
        const char* name;
        std::string barriers, goals;
        int barrierGoal, iceGoal;
        bool won;
    };
    // Cell (2, 1) holds three stages in the first case: struck once it keeps two, and the ice cream stays.
    const Case cases[] = {
        {"a strong barrier holds the ice cream", "iIi..", R"([{"BI1": 2}, {"IC2H": 1}])", 0, 1, false},
        {"the last barrier frees it", "iii..", R"([{"BI1": 3}, {"IC2H": 1}])", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
        level.barriers = {".....", ".....", c.barriers, ".....", "....."};
        level.ices = {".....", ".....", "h+...", ".....", "....."};
        level.goals = c.goals;
        app::Driver driver(test::levelOptions(test::writeLevel(level, "board-barriers")));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        ask(driver, "settle");
        const json board = ask(driver, "board");
        EXPECT_EQ(board["goals"][0]["value"], c.barrierGoal) << board.dump();
        EXPECT_EQ(board["goals"][1]["value"], c.iceGoal) << board.dump();
        EXPECT_EQ(board["won"].get<bool>(), c.won);
    }
}

// A line that touches laid floor lays it on the cells it empties; a floor-covering level is won when every cell is
// covered.
TEST(Board, ALineOnLaidFloorLaysItAndCoveringTheFloorWins) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.barriers = {"ppppp", "ppppp", "p..pp", "ppppp", "ppppp"};
    level.goals = R"([{"PDB": 2}])";
    level.kind = 4;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-floor")));
    ask(driver, "settle");
    EXPECT_FALSE(ask(driver, "board")["won"].get<bool>());
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_TRUE(board["won"].get<bool>()) << board.dump();
    EXPECT_EQ(board["goals"][0]["value"], 0);
}

// A special fired from laid floor carries it along its blast.
TEST(Board, AStripedCandyOnLaidFloorLaysItAlongItsRow) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "aABAD", "DBCDB", "BCDBC"};
    level.barriers = {"ppppp", "ppppp", "p....", "ppppp", "ppppp"};
    level.goals = R"([{"PDB": 4}])";
    level.kind = 4;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-floor-blast")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_TRUE(board["won"].get<bool>()) << board.dump();
}

// A chocolate breaks when a candy beside it goes; a coloured one only for a candy of its colour. Both count for a
// chocolate goal.
TEST(Board, ChocolatesBreakBesideARemoval) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CQBCD", "AABAD", "RBTDB", "BCDBC"};
    level.goals = R"([{"CHO": 2}])";
    level.moves = 1;  // no move is left for the win's finale to turn into a blast
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-chocolate")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_TRUE(board["won"].get<bool>()) << board.dump();
    EXPECT_EQ(board["rows"][3].get<std::string>()[2], 'T') << board.dump();
    EXPECT_TRUE(full(board)) << board.dump();
    EXPECT_EQ(inconsistency(), "") << board.dump();
}

// The blast stopper is taken by a blast, and the blast's arm ends there.
TEST(Board, AStopperEndsTheArmOfABlast) {
    test::TextLevel level;
    level.rows = {"BCDBCDB", "CDBCDBC", "aABAXCD", "DBCDBCD", "BCDBCDB"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-stopper")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    board::GameLogic::action->setEnabled(false);
    ask(driver, "wait 2");
    const json board = ask(driver, "board");
    EXPECT_EQ(board["rows"][2], ".....CD") << board.dump();
}

TEST(Board, ASwapThatMakesNoLineBumpsBackAndCostsNoMove) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-refused")));
    ask(driver, "settle");
    ask(driver, "swipe 4 0 right");
    ask(driver, "settle");
    const json after = ask(driver, "board");
    EXPECT_EQ(after["rows"], json(level.rows));
    EXPECT_EQ(after["moves"], 20);
    EXPECT_EQ(after["score"], 0);
}

// Each shape makes its special where the player moved, and the rest of the shape goes.
TEST(Board, ShapesMakeTheirSpecials) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* swipe;
        int row, col;
        const char* kind;
    };
    const Case cases[] = {
        {"four in a row", {"BCDBC", "CDADB", "AABAC", "DBCDB", "BCDBC"}, "swipe 3 2 down", 2, 2, "column"},
        {"four in a column", {"BCDBC", "CDABD", "BABCD", "CDADB", "DBACB"}, "swipe 2 1 right", 2, 2, "row"},
        {"five in a row", {"BCDBC", "CDADB", "AABAA", "DBCDB", "BCDBC"}, "swipe 3 2 down", 2, 2, "colourBall"},
        {"an L", {"ACDBC", "ACBCD", "BAADB", "ADCDB", "BCDBC"}, "swipe 1 0 up", 2, 0, "area"},
        {"a T", {"BCDBC", "CDADB", "BACAB", "DBADC", "BCACD"}, "swipe 3 2 down", 2, 2, "diagonal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = c.rows;
        app::Driver driver(test::levelOptions(test::writeLevel(level, "board-shape")));
        ask(driver, "settle");
        ask(driver, c.swipe);
        ask(driver, "wait 0.35");
        const json board = ask(driver, "board");
        bool found = false;
        for (const auto& special : board["specials"])
            // The special is made where the player moved, and falls as the cells below it empty.
            found = found || (special["row"] <= c.row && special["col"] == c.col && special["kind"] == c.kind);
        EXPECT_TRUE(found) << board.dump();
    }
}

// Random swipes, legal and not, over many seeds: the board always comes to rest full and with no line left.
TEST(Board, RandomSwipesAlwaysLeaveAFullConsistentBoard) {
    test::TextLevel level;
    level.rows = std::vector<std::string>(7, "???????");
    level.moves = 40;
    level.goals = R"([{"A": 500}])";
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        app::Driver driver(test::levelOptions(test::writeLevel(level, "board-soak"), seed));
        ask(driver, "settle");
        std::mt19937 pick{unsigned(seed)};
        const char* directions[] = {"up", "down", "left", "right"};
        for (int move = 0; move < 20; ++move) {
            const int r = int(pick() % 7), c = int(pick() % 7);
            ask(driver, "swipe " + std::to_string(r) + " " + std::to_string(c) + " " + directions[pick() % 4]);
            ask(driver, "settle");
            const json board = ask(driver, "board");
            ASSERT_TRUE(full(board)) << board.dump();
            ASSERT_FALSE(hasLine(board)) << board.dump();
            ASSERT_EQ(inconsistency(), "") << board.dump();
        }
    }
}

// The shipped shapes, with their gaps, walls and notches, and the diagonal slides under them.
TEST(Board, RandomSwipesOnTheShippedShapesLeaveAFullConsistentBoard) {
    for (int number : {4, 7, 9, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(number);
        app::Options options = test::levelOptions(std::filesystem::temp_directory_path() / "board-shipped", 7);
        options.data.clear();
        options.level = number;
        std::filesystem::remove_all(options.save);
        app::Driver driver(options);
        ask(driver, "settle");
        json board = ask(driver, "board");
        const int height = int(board["rows"].size()), width = int(board["rows"][0].get<std::string>().size());
        std::mt19937 pick{unsigned(number)};
        const char* directions[] = {"up", "down", "left", "right"};
        for (int move = 0; move < 15 && !board["won"].get<bool>() && board["moves"].get<int>() > 0; ++move) {
            const int r = int(pick() % unsigned(height)), c = int(pick() % unsigned(width));
            if (board["rows"][std::size_t(height - 1 - r)].get<std::string>()[std::size_t(c)] == ' ') continue;
            ask(driver, "swipe " + std::to_string(r) + " " + std::to_string(c) + " " + directions[pick() % 4]);
            ask(driver, "settle");
            board = ask(driver, "board");
            ASSERT_TRUE(full(board)) << board.dump();
            ASSERT_FALSE(hasLine(board)) << board.dump();
            ASSERT_EQ(inconsistency(), "") << board.dump();
        }
    }
}

// Icons fly to the counter, and the landing that meets the last goal wins the level.
TEST(Board, ABotThatMakesTheFoundMovesCollectsTheGoalAndWins) {
    test::TextLevel level;
    level.rows = std::vector<std::string>(7, "???????");
    level.goals = R"([{"A": 8}, {"B": 5}])";
    level.moves = 40;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-win"), 5));
    ask(driver, "settle");
    json board = ask(driver, "board");
    ASSERT_EQ(board["goals"].size(), 2u);
    int made = 0;
    for (int move = 0; move < 40 && !board["won"].get<bool>(); ++move, ++made) {
        const std::string swipe = test::botMove();
        ASSERT_FALSE(swipe.empty()) << board.dump();
        ask(driver, swipe);
        ask(driver, "settle");
        board = ask(driver, "board");
        ASSERT_FALSE(hasLine(board)) << board.dump();
    }
    EXPECT_TRUE(board["won"].get<bool>()) << board.dump();
    for (const auto& goal : board["goals"]) EXPECT_LE(goal["value"].get<int>(), 0) << board.dump();
    EXPECT_LT(made, 40);  // won with moves to spare, which the win's finale then spends
}

// A line of three against a goal of one sends three icons to the counter, all three in the air before the first
// lands: the two that land after it is met leave it at zero, not owing a negative count.
TEST(Board, IconsLandingOnAMetGoalLeaveItAtZero) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.goals = R"([{"A": 1}, {"B": 40}])";
    level.moves = 5;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-met-goal")));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    ASSERT_EQ(board["goals"].size(), 2u) << board.dump();
    EXPECT_EQ(board["goals"][0]["value"], 0) << board.dump();
    EXPECT_FALSE(board["won"].get<bool>()) << board.dump();
}

// A level that cannot be played sends the player back to the map, with what they had.
TEST(Board, ALevelThatCannotBeBuiltGoesBackToTheMap) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string colours;
        const char* says;
    };
    const Case cases[] = {
        {"no move can ever be made",
         {"ABCABC", "CABCAB", "BCABCA", "ABCABC", "CABCAB"},
         R"({"A": 1, "B": 1, "C": 1})",
         "no opening board"},
        {"a colour that no table has", {"????", "????", "????"}, R"({"Q": 1, "A": 1})", "\"gemSpawnChance.Q\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = c.rows;
        level.colours = c.colours;
        test::expectRefused(level, "board-bad", c.says);
    }
}

// What belongs to one level start begins afresh with the next, whatever the last level left behind.
TEST(Board, ALevelLeftInMidMoveDoesNotBlockTheNext) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    app::Driver driver(test::levelOptions(test::writeLevel(level, "board-again")));
    ask(driver, "settle");
    ui::BaseUIAnimation::instance().flyCount = 3;
    foundation::DataManager::bSkillIng = true;
    foundation::DataManager::isPanda = foundation::DataManager::NowPanda = true;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "board")["moves"], 19);
    // The panda mode went with the last level: the pause button answers.
    EXPECT_TRUE(test::tap(driver, "Pause"));
    EXPECT_EQ(test::panels(driver), std::vector<std::string>{"Pause"});
}

// Two specials swapped by a swipe fire the blast of their pair from the cell the first one moved to. The board's
// tick is stopped once the swap is made, so that the cells the blast empties stay empty to be read.
TEST(Board, EachPairOfSpecialsClearsItsCells) {
    using Cells = std::set<std::pair<int, int>>;
    const int centreRow = 4, centreCol = 5;
    const auto rows = [](int from, int to) {
        Cells cells;
        for (int r = from; r <= to; ++r)
            for (int c = 0; c < 9; ++c) cells.insert({r, c});
        return cells;
    };
    const auto cols = [](int from, int to) {
        Cells cells;
        for (int c = from; c <= to; ++c)
            for (int r = 0; r < 9; ++r) cells.insert({r, c});
        return cells;
    };
    const auto diagonals = [&] {
        Cells cells;
        for (int d = -8; d <= 8; ++d)
            for (int s : {1, -1})
                if (int r = centreRow + d, c = centreCol + s * d; r >= 0 && r < 9 && c >= 0 && c < 9)
                    cells.insert({r, c});
        return cells;
    };
    const auto join = [](std::initializer_list<Cells> parts) {
        Cells all;
        for (const Cells& part : parts) all.insert(part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* name;
        char first, second;
        Cells cleared;
    };
    const Case cases[] = {
        {"row and column", 'a', '1', join({rows(4, 4), cols(5, 5)})},
        {"two rows", 'a', 'b', join({rows(4, 4), cols(5, 5)})},
        {"two areas", 'r', 's', join({rows(3, 5), cols(4, 6)})},
        {"two diagonals", 'k', 'l', join({rows(3, 5), cols(4, 6)})},
        {"area and row", 'r', 'a', rows(3, 5)},
        {"area and column", 'r', '1', join({cols(4, 6), {{4, 4}}})},
        {"diagonal and row", 'k', 'a', join({rows(4, 4), cols(5, 5), diagonals()})},
        {"two colour balls", '*', '*', rows(0, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TextLevel level;
        level.rows = std::vector<std::string>(9, "?????????");
        level.rows[8 - centreRow][4] = c.first;
        level.rows[8 - centreRow][5] = c.second;
        app::Driver driver(test::levelOptions(test::writeLevel(level, "board-pair")));
        ask(driver, "settle");
        ask(driver, "swipe 4 4 right");
        board::GameLogic::action->setEnabled(false);
        // The double colour ball waits 3.4 s before its rings go out, 0.15 s apart.
        ask(driver, c.first == '*' ? "wait 6" : "wait 3");
        const json board = ask(driver, "board");
        Cells empty;
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < 9; ++col)
                if (board["rows"][std::size_t(8 - r)].get<std::string>()[std::size_t(col)] == '.')
                    empty.insert({r, col});
        EXPECT_EQ(empty, c.cleared) << board.dump();
        EXPECT_EQ(board["moves"], 19);
        // The double colour ball's bubble has the ball's colour, which no score bubble counts.
        if (c.first == '*')
            EXPECT_EQ(board["score"], 0);
        else
            EXPECT_GT(board["score"].get<int>(), 0);
    }
}

// A colour ball swapped with a candy takes every candy of that colour, the partner too; with a striped candy,
// those candies turn striped first and go off one after another.
TEST(Board, AColourBallTakesItsPartnersColour) {
    for (const char partner : {'B', 'b'}) {
        SCOPED_TRACE(partner);
        test::TextLevel level;
        level.rows = std::vector<std::string>(9, "?????????");
        level.rows[4][4] = '*';
        level.rows[4][5] = partner;
        app::Driver driver(test::levelOptions(test::writeLevel(level, "board-ball")));
        ask(driver, "settle");
        const json before = ask(driver, "board");
        ask(driver, "swipe 4 4 right");
        board::GameLogic::action->setEnabled(false);
        // The balls fly after 1.6 s and the sweep comes 1.2 s later; striped targets then go 0.1 s apart.
        ask(driver, partner == 'B' ? "wait 4" : "wait 9");
        const json after = ask(driver, "board");
        int yellow = 0;
        for (std::size_t r = 0; r < 9; ++r)
            for (std::size_t c = 0; c < 9; ++c) {
                const char was = before["rows"][r].get<std::string>()[c];
                const char now = after["rows"][r].get<std::string>()[c];
                if (was == 'B' || was == 'b') ++yellow;
                EXPECT_NE(now, 'B') << after.dump();
                if (partner == 'B' && (was == 'B' || was == '*')) {
                    EXPECT_EQ(now, '.') << r << ", " << c;
                }
            }
        EXPECT_GE(yellow, 3);
        EXPECT_GT(after["score"].get<int>(), 0);
    }
}

}  // namespace
