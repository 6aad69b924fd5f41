// The searches over a resting board and what the level does with them: a dead board is found dead and reshuffled,
// the hint prefers the moves that make the best specials, a deal is tested for ready-made lines, a board that can
// never move again loses the level, and goal icons land on their counters. Boards are drawn as text on a real level
// scene, top row first; every drawing starts from a filler that holds no move and no line.
#include "board/components.h"
#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "devtools/devtools_components.h"
#include "engine/clip/clip_system.h"
#include "engine/clip/components.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/components.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/components.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"
#include "foundation/components.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"
#include "foundation/table.h"
#include "results/lose/lose_components.h"
#include "session/bubble.h"
#include "session/candy_ico.h"
#include "session/candy_shuffle_parent.h"
#include "session/pass_level.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"
#include "ui/ui.h"
#include "ui/ui_components.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <numeric>
#include <sstream>

namespace board {
namespace {

using foundation::DataManager;
using session::PassLevel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

/// Kinds that only these tests need, added to the shipped object table: an F-coloured piece that cannot be moved,
/// a piece that can be moved but never lines up and never moves in a reshuffle, F-coloured pieces that never make a
/// line among themselves, and pieces that are reshuffled but never line up.
const std::map<std::string, std::map<std::string, std::string>> testKinds{
    {"W", {{"type", "6"}, {"remove", "Y"}, {"move", "N"}, {"shuffle", "N"}}},
    {"X", {{"type", "1"}, {"remove", "N"}, {"move", "N"}, {"shuffle", "N"}}},
    {"Y", {{"type", "6"}, {"specialtype", "100"}, {"remove", "Y"}, {"move", "Y"}, {"shuffle", "N"}}},
    {"Z", {{"type", "1"}, {"remove", "N"}, {"move", "Y"}, {"shuffle", "Y"}}},
};

/// The filler: no two cells of one colour one or two apart along a row or a column, so no pair, no move and no line;
/// F never appears in it.
char filler(int row, int col) {
    // Along a row the colour index grows by 1 a cell, along a column by 2, both modulo 5. Offsets
    // of one or two cells therefore shift it by 1 or 2 in a row and by 2 or 4 in a column, never
    // by 0: (0,0) is A, (0,1) B, (0,2) C, (1,0) C and (2,0) E.
    return "ABCDE"[(col + 2 * row) % 5];
}

// Builds the text of a level whose layers hold the same cell everywhere; the pieces come from the
// deal and are drawn over later. The goals go in as they are, so they must already be a JSON
// value.
std::string levelFile(int height, int width, const std::string& goals) {
    std::string sub, obj, top, ice, rest;
    for (int r = 0; r < height; ++r) {
        // Gives one row as a JSON array, with the cell repeated width times.
        const auto line = [width](const char* cell) {
            std::string text = "[";
            for (int c = 0; c < width; ++c) text += fmt::format("{}\"{}\"", c ? ", " : "", cell);
            return text + "]";
        };
        const char* comma = r ? ", " : "";
        sub += comma + line("S1#@#0#@#");
        obj += comma + line("@#@#0#@#");
        top += comma + line("@#0#0#");
        ice += comma + line("X#0#N#");
        rest += comma + line("N#0#");
    }
    // The placeholders are filled by position, so the arguments follow the template (width before
    // height, top before obj), not the order in which the layers were built. Doubled braces are
    // literal ones. The spawn pool holds A to E and leaves out F, so the F pieces of a test come
    // from its drawing.
    return fmt::format(
        R"({{"name": 1, "isOpenGuide": 0, "Objective": {{"imove": 20, "levelTpye": 1, "target": {}, "targetPeople": {{}}}},)"
        R"( "levelMasteryScore1": 1000, "levelMasteryScore2": 2000, "levelMasteryScore3": 3000,)"
        R"( "gemSpawnChance": {{"A": 1, "B": 1, "C": 1, "D": 1, "E": 1}},)"
        R"( "board": {{"visibleSize": {{"width": {}, "height": {}}}, "sub": [{}], "top": [{}], "obj": [{}],)"
        R"( "ice": [{}], "transfer": [{}], "barrier": [{}]}}}})",
        goals, width, height, sub, top, obj, ice, rest, rest);
}

// Runs the real game scene in a world without a player: a test lays out a board, lets time pass
// and reads the pieces and the level's state back. A test may call play several times; each call
// loads the scene anew in the same world.
class SearchTest : public ::testing::Test {
protected:
    SearchTest() {
        // Drops errors logged by earlier tests, because the destructor expects the list to be
        // empty.
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        clock.startAt(1'800'000'000);
        registerComponents();
        // The fixed seed makes the deals and reshuffles repeat from run to run.
        world.emplace(engine::World::Options{.screenPixels = {720, 1280}, .seed = 5, .resources = resources});
        world->addSystem<engine::EventSystem>();
        engine::addTweenSystem(*world);
        engine::clipSystem(*world);
        engine::particleSystem(*world);
        DataManager::Instance().attach(*resources, preferences, clock, platform::PlatformId::Android);
        DataManager::Instance().LocalStaticLoadData();
        // Must follow LocalStaticLoadData: the added rows are laid out by the columns of the
        // loaded table, and the load fills that table.
        addTestKinds();
    }
    ~SearchTest() override {
        // The world goes first, while DataManager still has its data for the scene's components.
        // The error list is read last, so an error logged during this teardown fails the test as
        // well.
        world.reset();
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    /// Opens level 1 at the drawing's size, dealt as the game deals it, then lays the drawing over it: "." the
    /// filler, "A" to "F" a candy, "a" to "f" a row special, "1" to "6" a column special, "*" a colour ball, and the
    /// test kinds by their keys.
    void play(const std::vector<std::string>& drawing, const std::string& goals = R"([{"A": 30}])") {
        const int height = int(drawing.size());
        const int width = int(drawing.front().size());
        fs::create_directories(folder.path() / "Data" / "level");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the scene reads it.
        std::ofstream(folder.path() / "Data" / "level" / "lv1_1.txt") << levelFile(height, width, goals);
        DataManager::iSelectNowLv = 1;
        world->loadSceneNow("GameScene");
        // Waits for the opening deal to finish, for at most 600 steps; drawing earlier would work
        // on a board that is still being filled.
        for (int step = 0; step < 600 && !(GameLogic::action && GameLogic::action->GameReday); ++step) world->step();
        ASSERT_TRUE(GameLogic::action && GameLogic::action->GameReday) << engine::log::errors().size();
        draw(drawing);
    }

    void draw(const std::vector<std::string>& drawing) {
        const int height = int(drawing.size());
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < int(drawing[std::size_t(r)].size()); ++c) {
                const char mark = drawing[std::size_t(height - 1 - r)][std::size_t(c)];
                std::string key(1, mark == '.' ? filler(r, c) : mark);
                // The special's id as a level file places it: 1 for a row special, 2 for a column
                // special, 7 for a colour ball, and -1 for none. So "c" becomes key C with id 1,
                // and "3" becomes key C with id 2.
                int special = -1;
                if (mark >= 'a' && mark <= 'f') key = std::string(1, char(mark - 'a' + 'A')), special = 1;
                if (mark >= '1' && mark <= '6') key = std::string(1, char(mark - '1' + 'A')), special = 2;
                if (mark == '*') key = "A", special = 7;
                // The pieces already on the board are set up again in place. None is added or
                // removed, so each cell has to hold a piece when this is called.
                piece(r, c).InitCandyObj(r, c, key, special, "0");
            }
        // Starts the idle wait again, so that the time to a hint counts from the drawing and not
        // from the deal.
        level().ResetNowbCheckTipTime();
    }

    /// The board as the drawing gives it, top row first: keys, with "a"-"f" for any special.
    std::vector<std::string> board() const {
        // Reads the grid from the highest row down, which undoes the flip made in draw. Only the
        // first letter of a key is shown, and an empty cell is a space. Row specials, column
        // specials and colour balls look alike: a ball drawn as "*" reads back as "a", because
        // draw gives it the key A.
        const Grid<CandyObj*>& grid = CandySpawner::spawn->CandyObjArray;
        std::vector<std::string> rows;
        for (int r = grid.height() - 1; r >= 0; --r) {
            std::string row;
            for (int c = 0; c < grid.width(); ++c) {
                const CandyObj* at = grid.at(r, c);
                char mark = at ? at->candy.Key.front() : ' ';
                if (at && at->candy.skillType != SkillType::NONE) mark = char(mark - 'A' + 'a');
                row += mark;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Dereferences what the cell holds, so it may be used only for cells that have a piece.
    CandyObj& piece(int row, int col) const { return *CandySpawner::spawn->at(row, col); }
    RemoveControlle& match() const { return *RemoveControlle::Controlle; }
    PassLevel& level() const { return *PassLevel::action; }
    void run(double seconds) { world->runFor(seconds); }

    /// Runs until the level is not reshuffling and no piece is in flight, at most `limit` seconds.
    void runUntilSettled(double limit) {
        // Reaching the limit is not a failure here, so a test that depends on the board having
        // settled checks the flags itself. The last tenth of a second runs even if there was
        // nothing to wait for.
        for (double t = 0; t < limit && (level().isRestChange || DataManager::bSkillIng); t += 0.1) run(0.1);
        run(0.1);
    }

    bool tipShown(int row, int col) const {
        // A piece whose mark is not set counts as showing none.
        const CandyObj& at = piece(row, col);
        return at.Tips && at.Tips->activeSelf();
    }
    bool anyTipShown() const {
        for (const CandyObj* at : CandySpawner::spawn->pieces())
            if (at->Tips && at->Tips->activeSelf()) return true;
        return false;
    }

    /// Every piece stands on its own cell, drawn at rest.
    void expectPiecesOnTheirCells() const {
        const Grid<CandyObj*>& grid = CandySpawner::spawn->CandyObjArray;
        for (int r = 0; r < grid.height(); ++r)
            for (int c = 0; c < grid.width(); ++c) {
                const CandyObj* at = grid.at(r, c);
                ASSERT_NE(at, nullptr) << r << ", " << c;
                // The grid, the piece's own record of its cell and the node's place on screen are
                // three separate things, and a reshuffle has to bring them back into agreement.
                EXPECT_EQ(at->candy.Position, BoardPosition(r, c));
                const engine::Vec2 place = DataManager::GetPositionByRowCol(r, c);
                EXPECT_NEAR(at->node().position().x, place.x, 1e-3f) << r << ", " << c;
                EXPECT_NEAR(at->node().position().y, place.y, 1e-3f) << r << ", " << c;
                EXPECT_EQ(at->render->sortingOrder(), 2) << r << ", " << c;
            }
    }

    // Counts the marks without regard to place, duplicates included. Equal results before and
    // after a reshuffle mean that pieces were only moved, not created, lost or recoloured.
    static std::multiset<std::string> keysOf(const std::vector<std::string>& rows) {
        std::multiset<std::string> keys;
        for (const std::string& row : rows)
            for (char mark : row) keys.insert(std::string(1, mark));
        return keys;
    }

    // The preferences and the resources below are built from this path, so the folder has to be
    // declared before them; it is also destroyed after them.
    foundation::test::TemporaryFolder folder;
    platform::WallClock clock;
    platform::Preferences preferences{folder.path() / "preferences.db"};
    // The temporary folder is a root of its own, listed ahead of the shipped data, so the level
    // file written by play is found under the usual path.
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>(
        std::vector<fs::path>{folder.path(), foundation::test::gameData}, fs::path(ASSET_DIR));
    std::optional<engine::World> world;

private:
    static void registerComponents() {
        // Registration lasts for the whole process while the fixture is built for each test.
        // GameLogic stands for the entire set, which is registered together.
        if (engine::isRegistered("GameLogic")) return;
        engine::registerUiComponents();
        engine::registerTextComponents();
        engine::registerClipComponents();
        engine::registerParticleComponents();
        foundation::registerFoundationComponents();
        ui::registerSoundComponents();
        ui::registerPanelComponents();
        registerBoardComponents();
        results::registerLoseComponents();
        devtools::registerDevtoolsComponents();
    }

    /// The shipped table with the test kinds added, each cell by its column's name.
    static void addTestKinds() {
        // The table is extended as text: the shipped file is read again, one line per test kind is
        // appended, and the whole is parsed in place of the loaded table under the same file name.
        foundation::Table& objects = DataManager::Instance().dDataGameObj;
        std::ifstream file(foundation::test::gameData / "Data" / "GameObj.txt");
        std::stringstream text;
        text << file.rdbuf();
        std::string table = text.str();
        for (const auto& [key, cells] : testKinds) {
            std::string line = key + ",";
            // Starts at 1 because column 0 is the key, already written. A column that the kind
            // does not give gets "1" if it is the shape and "N" otherwise, so a column added to
            // the shipped table needs no change here.
            for (std::size_t i = 1; i < objects.columns().size(); ++i) {
                const std::string& column = objects.columns()[i];
                const auto given = cells.find(column);
                line += (given != cells.end() ? given->second : column == "shape" ? "1" : "N") + ",";
            }
            table += "\n" + line;
        }
        objects = foundation::Table::parse(table, objects.file());
    }
};

// What the search finds, as text: the cells in the map's order, the moving one with its direction.
std::string describe(const std::optional<MoveMap>& map) {
    // An empty result means that the search found no move. The direction's number indexes the
    // names, and 0, an empty name, marks a piece that stays. The first number of a cell is its row
    // from the bottom, the second its column.
    if (!map) return "none";
    static const char* const names[] = {"", " up", " down", " left", " right"};
    std::string text;
    for (const auto& [cell, dir] : *map)
        text += fmt::format("{}({},{}){}", text.empty() ? "" : " ", int(cell.x), int(cell.y), names[int(dir)]);
    return text;
}

TEST_F(SearchTest, DeadBoardsAreFoundDeadAndBoardsWithOnlySpecialSwapsAreNotButShowNoHint) {
    struct Case {
        const char* name;
        std::vector<std::string> drawing;
        bool dead;
    };
    // In the three dead cases with F or Y pieces the shape of a move is there, but a rule forbids
    // it. W at (3,2) would complete the line at (2,2) to (2,4) by moving down, yet it may not
    // move; with X at (2,2), the F above has no piece to swap with.
    const std::vector<Case> cases{
        {"no pair anywhere", {".......", ".......", ".......", ".......", "......."}, true},
        {"two specials side by side", {".......", ".......", "...ff..", ".......", "......."}, false},
        {"a colour ball", {".......", ".......", "...*...", ".......", "......."}, false},
        {"the only piece that completes the line cannot move",
         {".......", "..W....", "...FF..", ".......", "......."},
         true},
        {"the only completing move goes into a piece that cannot move",
         {".......", "..F....", "..XFF..", ".......", "......."},
         true},
        {"the line would hold only pieces that never line up",
         {".......", "..Y....", "...YY..", ".......", "......."},
         true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        play(one.drawing);
        run(0.2);  // a few board ticks
        EXPECT_EQ(level().isRestChange, one.dead);
        // A dead board is now being reshuffled, so its hint is not looked at.
        if (one.dead) continue;
        level().ResetNowbCheckTipTime();
        // Outlasts the five seconds of the idle wait with some ticks to spare, so a hint would be
        // showing by now if the level gave one for a swap of specials.
        run(5.3);
        EXPECT_FALSE(anyTipShown());
    }
}

TEST_F(SearchTest, TheHintPrefersFiveThenTThenLThenAColumnOfFourThenARowOfFour) {
    // In each board the weaker move stands to the left, so it comes first in board order.
    struct Case {
        const char* name;
        std::vector<std::string> drawing;
        const char* hint;
    };
    // In the first case the F at (3,9) moves left into column 8 and joins rows 1 to 5 there, a
    // line of five. In the second, (1,8) moves up to (2,8), where row 2 and column 8 cross in a T,
    // while on the left (1,4) could move to (1,3) for an L. In the last, (3,8) moves right to fill
    // rows 1 to 4 of column 9, and (1,2) could move up for a row of four.
    const std::vector<Case> cases{
        {"five before T",
         {"...........", "........F..", "..F.....F..", "..F......F.", ".F.F....F..", "..F.....F..", "..........."},
         "(3,9) left (1,8) (2,8) (4,8) (5,8)"},
        {"T before L",
         {"...........", "...........", "........F..", "...F....F..", "...F...F.F.", ".FF.F...F..", "..........."},
         "(2,7) (2,9) (3,8) (4,8) (1,8) up"},
        {"L before a column of four",
         {"...........", "...........", "..F........", ".F......F..", "..F.....F..", "..F...FF.F.", "..........."},
         "(2,8) (3,8) (1,7) (1,6) (1,9) left"},
        {"a column of four before a row of four",
         {"...........", "...........", ".........F.", "........F..", ".F.FF....F.", "..F......F.", "..........."},
         "(4,9) (2,9) (1,9) (3,8) right"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        play(one.drawing);
        // The drawing itself must hold no line, or the search would be asked about a board that is
        // not at rest.
        EXPECT_FALSE(match().CheckThreeRemove());
        // The text fixes the order of the cells as well as the choice of move; the moving piece
        // comes last, except in the line of five, where it comes first.
        EXPECT_EQ(describe(match().CheckStalemateTipCreateSkill_Precedence()), one.hint);
    }
}

TEST_F(SearchTest, TheIdleHintBlinksTheMovingPieceFiveSecondsAfterTheLastResetAndAgainEveryFivePointOne) {
    // The F at (2,2) can move down to (1,2) and line up with (1,3) and (1,4), so it is the one to
    // carry the mark.
    play({".......", ".......", "..F....", "...FF..", "......."});
    const auto hinted = [this] { return tipShown(2, 2); };
    run(4.85);
    EXPECT_FALSE(hinted());
    double waited = 4.85;
    while (!hinted() && waited < 5.2) run(1.0 / 60), waited += 1.0 / 60;
    // From here single frames are run until the mark appears. The tolerance leaves room for a
    // board tick of a tenth of a second and one frame.
    EXPECT_NEAR(waited, 5.0, 0.11);
    EXPECT_FALSE(tipShown(1, 3)) << "the pieces that stay carry no mark";
    // Counted from the moment the mark was first seen: after 5.05 s the first mark has gone and
    // the next is just short of due, and the further 0.1 s carries the time past 5.1 s.
    run(5.05);
    EXPECT_FALSE(hinted()) << "the mark lasts 1.2 s and the next comes 5.1 s after the first";
    run(0.1);
    EXPECT_TRUE(hinted());
}

// The test looks at a cell, the one above it and the one to its right; if the three match, that
// counts as a line, as three in a row or column do. The other corners of a two by two block are
// not looked at, so a deal may contain them.
TEST_F(SearchTest, OnlyOneCornerOfABlockCountsAsAReadyMadeLine) {
    struct Case {
        const char* name;
        std::vector<std::string> drawing;
        bool line;
    };
    const std::vector<Case> cases{
        {"three in a row", {".....", ".....", ".FFF.", ".....", "....."}, true},
        {"three in a column", {".....", "..F..", "..F..", "..F..", "....."}, true},
        {"a block without its upper right", {".....", "..F..", "..FF.", ".....", "....."}, true},
        {"a block without its lower left", {".....", "..FF.", "...F.", ".....", "....."}, false},
        {"a block without its lower right", {".....", "..FF.", "..F..", ".....", "....."}, false},
        {"a block without its upper left", {".....", "...F.", "..FF.", ".....", "....."}, false},
        {"the filler", {".....", ".....", ".....", ".....", "....."}, false},
    };
    // The scene is loaded once and the drawings are laid over it without running any time, so the
    // level has no chance to clear a line or reshuffle between the cases.
    play(cases.front().drawing);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        draw(one.drawing);
        EXPECT_EQ(match().CheckThreeRemove(), one.line);
    }
}

TEST_F(SearchTest, ADeadBoardIsReshuffledIntoABoardWithAMoveAndNoLine) {
    const std::vector<std::string> drawing{".......", ".......", ".......", ".......", ".......", ".......", "......."};
    play(drawing);
    // Taken before any time passes: the filler holds no move, so the level starts to reshuffle
    // within the next ticks.
    const std::vector<std::string> before = board();
    run(0.2);
    ASSERT_TRUE(level().isRestChange);
    runUntilSettled(6);
    EXPECT_FALSE(level().isRestChange);
    EXPECT_FALSE(PassLevel::isLoseFlag);
    EXPECT_NE(board(), before);
    EXPECT_EQ(keysOf(board()), keysOf(before));
    expectPiecesOnTheirCells();
    EXPECT_FALSE(match().CheckThreeRemove());
    const auto move = match().CheckStalemate(false, false, false);
    ASSERT_TRUE(move);
    // Three cells are the smallest result: the piece that moves and the two that wait for it.
    EXPECT_EQ(move->size(), 3u);
}

TEST_F(SearchTest, SpecialsAndPiecesThatMayNotMoveKeepTheirCellsThroughAReshuffle) {
    // W and X stay because their kind says N for shuffle. The two A specials stay because they are
    // specials; plain A pieces take part in the reshuffle.
    play({"a.....X", ".......", "...W...", ".......", "1......"});
    run(0.2);
    ASSERT_TRUE(level().isRestChange);
    runUntilSettled(6);
    const std::vector<std::string> after = board();
    EXPECT_EQ(after[0][0], 'a');
    EXPECT_EQ(after[4][0], 'a');  // the column special, drawn as any special
    EXPECT_EQ(after[0][6], 'X');
    EXPECT_EQ(after[2][3], 'W');
    expectPiecesOnTheirCells();
}

TEST_F(SearchTest, TheShuffleBoosterGathersIntoItsOverlayAndDealsOutWhenTheOverlayHasChurned) {
    // This board has a move, so it is not dead, and the reshuffle below can only come from the
    // booster's call.
    play({".......", ".......", "..F....", "...FF..", "......."});
    const std::vector<std::string> before = board();
    DataManager::bSkillIng = true;  // as the booster sets it
    level().StartCheckStalemate(false);
    ASSERT_TRUE(level().isRestChange);
    const session::CandyShuffleParent* overlay = session::CandyShuffleParent::action.get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->xipai1Obj && overlay->xipai2Obj);
    EXPECT_EQ(overlay->xipai1Obj->position(), engine::Vec2(0, 0));
    // The times add up from the call: at 0.4 s the overlay is still opening, at 0.6 s gathering
    // has begun, at 1.4 s the pieces lie at the centre, at 1.9 s they are still held, and at 2.2 s
    // the deal out has begun. Changing one wait shifts the checks after it.
    run(0.4);
    EXPECT_FALSE(overlay->candy_in) << "the pieces wait for the overlay to open";
    // Seven by five cells: the pieces stay in the grid while they are gathered, and only their
    // nodes move.
    EXPECT_EQ(CandySpawner::spawn->pieces().size(), 35u);
    run(0.2);
    EXPECT_TRUE(overlay->candy_in);
    run(0.8);
    const engine::Vec2 centre = level().boardCentre();
    for (const CandyObj* gathered : CandySpawner::spawn->pieces())
        EXPECT_LT(glm::length(gathered->node().position() - centre), 1e-3f) << "every plain piece is gathered";
    run(0.5);
    EXPECT_FALSE(overlay->candy_out) << "dealt out only once the overlay has churned";
    run(0.3);
    EXPECT_TRUE(overlay->candy_out);
    runUntilSettled(6);
    // The test raised this flag in the booster's place; the end of the reshuffle has to lower it,
    // or the board would count as busy from then on.
    EXPECT_FALSE(DataManager::bSkillIng);
    run(1);
    // These references turn empty when their nodes are destroyed, whereas the parent that holds
    // them stays and can still be read.
    EXPECT_FALSE(overlay->xipai1Obj || overlay->xipai2Obj) << "the overlay has closed and gone";
    EXPECT_EQ(keysOf(board()), keysOf(before));
    expectPiecesOnTheirCells();
}

TEST_F(SearchTest, ABoardWithTwoOfEachColourIsLostWithoutADeal) {
    // Twelve cells hold six colours twice each. A line needs three alike, so no order of these
    // pieces can help, and the unchanged board below shows that none was tried.
    const std::vector<std::string> drawing{"ABCD", "EFAB", "CDEF"};
    play(drawing);
    run(0.3);
    EXPECT_TRUE(PassLevel::isLoseFlag);
    // The lose panel opens over whatever is open (here the ready-go banner of the level's first second).
    ASSERT_FALSE(ui::UI::Instance().openTypes().empty());
    EXPECT_EQ(ui::UI::Instance().openTypes().back(), ui::UIPanelType::Lose) << "the lose panel opens";
    EXPECT_EQ(board(), drawing);
    expectPiecesOnTheirCells();
}

/// The baseline of the reshuffle's figure: the same deals and the same tests over a flat array of numbers, for
/// pieces that never line up.
double flatDealsMilliseconds(int side, int deals) {
    // The tests look at most three cells away, so a border three cells wide lets them read past
    // the board's edge without a bounds check. With a side of 9 the stride is 15, and cell (0,0)
    // lies at index 3 * 15 + 3 = 48.
    constexpr int frame = 3;
    const int stride = side + 2 * frame;
    // The border keeps this smallest value, which no piece has, so a comparison with it fails.
    std::vector<int> cells(std::size_t(stride * stride), std::numeric_limits<int>::min());
    std::vector<int> pool(std::size_t(side * side)), left;
    // Numbers from 101 up, all different (101 to 181 for a side of 9), so no two cells can match
    // and no deal can be accepted.
    std::iota(pool.begin(), pool.end(), 101);
    const auto type = [&](int r, int c) { return cells[std::size_t((r + frame) * stride + c + frame)]; };
    struct Shape {
        int dr, dc;
        std::vector<std::array<int, 2>> candidates;
    };
    // Each shape is a partner cell of the same type, followed by the cells from which a third
    // could move in. For a neighbour to the right, (1,-1) would move down into (0,-1), and (0,3)
    // would move left into (0,2). The last two shapes have a gap in the middle that is filled from
    // either side.
    const std::vector<Shape> shapes{{0, 1, {{1, -1}, {0, -2}, {-1, -1}, {1, 2}, {0, 3}, {-1, 2}}},
                                    {1, 0, {{-1, -1}, {-2, 0}, {-1, 1}, {2, -1}, {2, 1}, {3, 0}}},
                                    {2, 0, {{1, -1}, {1, 1}}},
                                    {0, 2, {{1, 1}, {-1, 1}}}};
    engine::Random random(7);
    int accepted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int deal = 0; deal < deals; ++deal) {
        left = pool;
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r) {
                // Drawn without replacement: the number taken is erased, so a deal is a new order
                // of the same pool and the pool is empty at the end.
                const int pick = random.range(0, int(left.size()) - 1);
                cells[std::size_t((r + frame) * stride + c + frame)] = left[std::size_t(pick)];
                left.erase(left.begin() + pick);
            }
        bool line = false, move = false;
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r) {
                const int t = type(r, c);
                // The same line test as the board's: three in a row, three in a column, or a cell
                // with its upper and right neighbours. As no two numbers match, neither this nor
                // the search for moves can stop early, which is the costliest case.
                line = line || (type(r, c + 1) == t && type(r, c + 2) == t) ||
                       (type(r + 1, c) == t && (type(r + 2, c) == t || type(r, c + 1) == t));
                for (const Shape& shape : shapes)
                    if (type(r + shape.dr, c + shape.dc) == t)
                        for (const auto& [dr, dc] : shape.candidates) move = move || type(r + dr, c + dc) == t;
            }
        // A ready-made line rules out only the first 1000 deals; from then on a deal with a move
        // is taken even if it holds a line. Without a move no deal is accepted.
        if (!(deal < 1000 && line) && move) ++accepted;
    }
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Besides checking the baseline, this uses the result of the loop, so the timed work cannot be
    // dropped as having no effect.
    EXPECT_EQ(accepted, 0);
    return elapsed;
}

// The worst case of the reshuffle: no deal of these pieces can ever have a move, so all 20,000 are tried and refused
// in one frame; the level is lost and the last deal is flown back onto the board.
TEST_F(SearchTest, TwentyThousandRefusedDealsLoseTheLevelInOneFrame) {
    // The 81 pieces share one key, yet Z is marked as never removed, so they form no line and no
    // move. As Z may be reshuffled, the level has pieces to deal and goes on trying.
    const std::vector<std::string> drawing(9, "ZZZZZZZZZ");
    play(drawing);
    double longest = 0;
    for (int step = 0; step < 120 && !PassLevel::isLoseFlag; ++step) {
        const auto start = std::chrono::steady_clock::now();
        world->step();
        // Which step does the dealing is not known beforehand, so each one is timed and the
        // longest kept; the loop ends with the step that loses the level.
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ASSERT_TRUE(PassLevel::isLoseFlag);
    const double flat = flatDealsMilliseconds(9, PassLevel::maxDeals);
    std::cout << fmt::format(
        "[ reshuffle ] 20,000 refused deals of 81 pieces: the longest frame took {:.1f} ms; the same deals over a "
        "flat array {:.1f} ms ({:.1f} x)\n",
        longest, flat, longest / flat);
    // The two figures are recorded for comparison, with no limit set on them, so a slow machine
    // does not fail the test.
    RecordProperty("reshuffle_ms", std::to_string(longest));
    RecordProperty("flat_ms", std::to_string(flat));
    // The loss is declared before the last deal has flown back, so the pieces need this time to
    // reach their cells.
    runUntilSettled(6);
    EXPECT_EQ(ui::UI::Instance().openTypes(), std::vector{ui::UIPanelType::Lose}) << "the lose panel opens";
    EXPECT_FALSE(level().isRestChange) << "a lost level is not reshuffled again";
    EXPECT_EQ(board(), drawing);
    expectPiecesOnTheirCells();
}

TEST_F(SearchTest, GoalIconsLandOneByOneAndTheLastLandingWinsTheLevel) {
    play({".......", ".......", ".......", "...F...", "......."}, R"([{"F": 2}])");
    ASSERT_EQ(level().AllTargetBubbles.size(), 1u);
    const session::Bubble& counter = *level().AllTargetBubbles.front();
    ASSERT_EQ(counter.value, 2);
    const int collected = LevelManager::RemoveTargetNum;
    // Collecting only sends an icon on its way. The counter still reads 2 while both are in
    // flight, and goes down when an icon lands.
    level().RemoveTarget({0, 0}, 1, 3, "F", nullptr, 0);
    run(0.3);
    level().RemoveTarget({0, 0}, 1, 3, "F", nullptr, 0);
    EXPECT_EQ(ui::BaseUIAnimation::instance().flyCount, 2);
    double waited = 0;
    while (counter.value == 2 && waited < 3) run(0.05), waited += 0.05;
    EXPECT_EQ(counter.value, 1);
    EXPECT_FALSE(PassLevel::isWinFlag);
    EXPECT_EQ(ui::BaseUIAnimation::instance().flyCount, 1);
    // Longer than the 0.3 s between the two starts, so the second icon has landed too and brings
    // the counter to 0, which wins the level.
    run(0.4);
    EXPECT_EQ(counter.value, 0);
    EXPECT_TRUE(PassLevel::isWinFlag);
    EXPECT_EQ(ui::BaseUIAnimation::instance().flyCount, 0);
    EXPECT_EQ(LevelManager::RemoveTargetNum, LevelManager::AllTargetNum + 1);
    EXPECT_GT(LevelManager::RemoveTargetNum, collected);
    EXPECT_EQ(DataManager::Instance().GetDBKey("DB_NowPsscandy", 0), 2);
}

TEST_F(SearchTest, ABoosterIconFliesToItsCellAndTurnsThePieceThereIntoItsSpecial) {
    play({".......", ".......", ".......", ".......", "......."});
    engine::Node& icon = engine::world().instantiate(PassLevel::GCandyIco, CandySpawner::spawn->CandyParent);
    icon.setPosition({0, 6});
    auto& ico = icon.require<session::CandyIco>();
    const engine::Vec2 cell = DataManager::GetPositionByRowCol(2, 3);
    ico.startRoutine(ico.TweenMoveSkill(false, &piece(2, 3), cell, {2, 3}, "A", SkillType::H_SKILL));
    // The time of flight is the distance over the speed plus two fixed parts. Using the icon's own
    // constants keeps the test right when they are tuned; the checks then fall 0.1 s before and
    // 0.1 s after the landing.
    const float flight = glm::length(cell - engine::Vec2{0, 6}) / session::CandyIco::flightSpeed +
                         session::CandyIco::specialFlightExtra + session::CandyIco::specialFlightDelay;
    // The plain reference is no longer valid once the icon is destroyed on landing; this one turns
    // empty instead and can still be asked.
    const engine::Ref<engine::Node> flying(icon);
    run(flight - 0.1);
    EXPECT_TRUE(flying);
    // The piece must stay plain until the icon arrives, although the target and the special were
    // already given when the flight began.
    EXPECT_EQ(piece(2, 3).candy.skillType, SkillType::NONE);
    run(0.2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(piece(2, 3).candy.skillType, SkillType::H_SKILL);
}

}  // namespace
}  // namespace board
