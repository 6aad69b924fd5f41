// The blasts of the special candies on small boards drawn as text, played through the level screen's real steps.
//
// A board is built from a level file of its shape, then painted with the drawing; a special fires when its piece is
// removed. The board's frame step (gravity, matching) and the level's idle hint are switched off once the board is
// built, so that the cells a blast emptied stay empty to be read back, and every score is the blast's own.
//
// Drawings are given top row first, one character a cell: "A" to "F" a candy, "a" to "f" the candy of that colour
// that carries the special of the case, "*" a colour ball that never took a colour, "#" a piece that ends a blast's
// arm, "+" a protected red candy, " " no cell. Read back, "." is a cell that emptied.
#include "board/components.h"
#include "board/level/level_manager.h"
#include "board/logic/game_logic.h"
#include "board/pieces/candy_obj.h"
#include "board/pieces/candy_obj_anim.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "devtools/devtools_components.h"
#include "engine/clip/clip_system.h"
#include "engine/clip/components.h"
#include "engine/core/log.h"
#include "engine/particles/components.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/components.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/components.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"
#include "foundation/components.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"
#include "session/pass_level.h"
#include "ui/ui_components.h"

#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace board {
namespace {

namespace fs = std::filesystem;
using Drawing = std::vector<std::string>;
using foundation::DataManager;

// The pieces of these boards, with every column that the board reads. "W" ends a blast's arm.
constexpr const char* objectTable =
    "# Test pieces\n"
    "key,type,shape,specialtype,special,remove,move,iscanmovedown,effectround,removebyeffect,removebyskill,sound,"
    "nextlevel,effectsub,bshadow,shuffle,hintRemove,gather,\n"
    "A,1,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "B,2,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "C,3,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "D,4,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "E,5,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "F,6,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\n"
    "G,100,1,,,N,Y,Y,N,N,Y,,,Y,N,N,N,N,\n"
    "W,40,1,400,,N,N,N,N,N,Y,,,Y,N,N,N,N,";
constexpr const char* cellTable =
    "# Test cells\n"
    "key,isnull,ismovedown,\n"
    "S1,N,Y,\n"
    "S0,Y,Y,";

constexpr int kill = 200;  // the score of one piece taken by a blast

std::string levelFile(const Drawing& board) {
    const int height = int(board.size()), width = int(board.front().size());
    const auto layer = [&](const char* cell, const char* hole) {
        std::string rows;
        for (int r = 0; r < height; ++r) {
            const std::string& line = board[std::size_t(height - 1 - r)];
            rows += r ? ",[" : "[";
            for (int c = 0; c < width; ++c)
                rows += std::string(c ? "," : "") + "\"" + (line[std::size_t(c)] == ' ' ? hole : cell) + "\"";
            rows += "]";
        }
        return "[" + rows + "]";
    };
    return R"({"name": 1, "isOpenGuide": 0, "Objective": {"imove": 20, "levelTpye": 1, "target": [{"A": 30}], "targetPeople": {}},)"
           R"( "levelMasteryScore1": 1000, "levelMasteryScore2": 2000, "levelMasteryScore3": 3000,)"
           R"( "gemSpawnChance": {"A": 1, "B": 1, "C": 1, "D": 1}, "board": {"visibleSize": {"width": )" +
           std::to_string(width) + R"(, "height": )" + std::to_string(height) + R"(}, "sub": )" +
           layer("S1#@#0#@#", "S0#@#0#@#") + R"(, "top": )" + layer("@#0#0#", "@#0#0#") + R"(, "obj": )" +
           layer("@#@#0#@#", "@#@#0#@#") + R"(, "ice": )" + layer("X#0#N#", "X#0#N#") + R"(, "transfer": )" +
           layer("N#0#", "N#0#") + R"(, "barrier": )" + layer("N#0#", "N#0#") + "}}";
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class Blasts : public ::testing::Test {
protected:
    ~Blasts() override {
        world.reset();
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
    }

    /// Builds the level screen for a board of the drawing's shape and paints the drawing on it.
    void build(const Drawing& board) {
        engine::log::setPrinted(false);
        write(folder.path() / "Data" / "GameObj.txt", objectTable);
        write(folder.path() / "Data" / "GameSub.txt", cellTable);
        write(folder.path() / "Data" / "level" / "lv1_1.txt", levelFile(board));
        engine::registerUiComponents();
        engine::registerTextComponents();
        engine::registerClipComponents();
        engine::registerParticleComponents();
        foundation::registerFoundationComponents();
        ui::registerPanelComponents();
        registerBoardComponents();
        devtools::registerDevtoolsComponents();
        auto resources = std::make_shared<engine::Resources>(
            std::vector<fs::path>{folder.path(), foundation::test::gameData}, fs::path(ASSET_DIR));
        world.emplace(engine::World::Options{.seed = 5, .resources = resources});
        world->addSystem<engine::EventSystem>();
        engine::addTweenSystem(*world);
        engine::clipSystem(*world);
        engine::particleSystem(*world);
        preferences.emplace(folder.path() / "preferences.db");
        DataManager::Instance().attach(*resources, *preferences, clock, platform::PlatformId::Android);
        DataManager::Instance().LocalStaticLoadData();
        DataManager::iSelectNowLv = 1;
        world->loadSceneNow("GameScene");
        for (int i = 0; i < 120 && !(GameLogic::action && GameLogic::action->GameReday); ++i) world->step();
        ASSERT_TRUE(GameLogic::action && GameLogic::action->GameReday) << "the board was not built";
        world->runSteps(2);  // the goal counters
        GameLogic::action->setEnabled(false);
        session::PassLevel::action->setEnabled(false);
        paint(board);
        scoreBefore = LevelManager::LevelScore;
    }

    void paint(const Drawing& board) {
        const int height = int(board.size());
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < int(board[0].size()); ++c) {
                const char ch = board[std::size_t(height - 1 - r)][std::size_t(c)];
                if (ch == ' ') continue;
                CandyObj& piece = *CandySpawner::spawn->at(r, c);
                pieces[{r, c}] = engine::Ref<CandyObj>(piece);
                if (ch == '*') {
                    piece.InitCandyObj(r, c, "A", 7, "0");
                    continue;
                }
                const bool special = ch >= 'a' && ch <= 'f';
                const char key = special ? char(ch - 'a' + 'A') : ch == '#' || ch == '+' ? 'A' : ch;
                piece.InitCandyObj(r, c, std::string(1, key), -1, "0");
                if (special) fired = &piece;
                if (ch == '+') piece.candy.isProtect = true;
                if (ch == '#') {
                    piece.candy.Key = "W";
                    piece.candy.CandyType = 40;
                }
            }
    }

    /// Fires the special of the drawing's lower-case piece (or of the piece at a cell) by removing it.
    void fire(SkillType kind, CandyObj* piece = nullptr) {
        CandyObj& special = piece ? *piece : *fired;
        special.candy.skillType = kind;
        special.Destroy();
    }

    CandyObj* at(int row, int col) const { return CandySpawner::spawn->at(row, col); }

    /// The board as it stands, drawn as the cases are.
    Drawing drawn() const {
        const Size size = LevelManager::Instance().GribVisibleSize;
        Drawing board;
        for (int r = size.height - 1; r >= 0; --r) {
            std::string line;
            for (int c = 0; c < size.width; ++c) {
                if (!pieces.count({r, c})) {
                    line += ' ';
                    continue;
                }
                const CandyObj* piece = at(r, c);
                if (!piece)
                    line += '.';
                else if (piece->candy.Key == "W")
                    line += '#';
                else if (piece->candy.isProtect)
                    line += '+';
                else if (piece->candy.CandyType == 100)
                    line += '*';
                else if (piece->candy.CandyType >= 1 && piece->candy.CandyType <= 6)
                    line += char((piece->candy.skillType == SkillType::NONE ? 'A' : 'a') + piece->candy.CandyType - 1);
                else
                    line += '?';
            }
            board.push_back(line);
        }
        return board;
    }

    int scoreAdded() const { return LevelManager::LevelScore - scoreBefore; }

    /// Every piece left stands idle.
    bool resting() const {
        for (const CandyObj* piece : CandySpawner::spawn->pieces())
            if (piece->candy.State != CandyState::NONE) return false;
        return true;
    }

    foundation::test::TemporaryFolder folder;
    platform::WallClock clock;
    std::optional<platform::Preferences> preferences;
    std::optional<engine::World> world;
    std::map<std::pair<int, int>, engine::Ref<CandyObj>> pieces;  // the painted pieces by cell
    CandyObj* fired = nullptr;
    int scoreBefore = 0;
};

struct BlastCase {
    const char* name;
    SkillType kind;
    Drawing before;
    Drawing after;
    int score;
    float seconds;  // until the board rests
};

const BlastCase blastCases[] = {
    {"a row special takes exactly its row",
     SkillType::H_SKILL,
     {"ABCDE", "BCDEA", "CDaAB", "DEABC", "EABCD"},
     {"ABCDE", "BCDEA", ".....", "DEABC", "EABCD"},
     4 * kill,
     1.5f},
    {"a column special takes exactly its column",
     SkillType::V_SKILL,
     {"ABCDE", "BCDEA", "CDdAB", "DEABC", "EABCD"},
     {"AB.DE", "BC.EA", "CD.AB", "DE.BC", "EA.CD"},
     4 * kill,
     1.5f},
    {"a row passes a hole and a protected piece, and stops after a blocking one",
     SkillType::H_SKILL,
     {"ABCDEAB", "C +a#DE", "ABCDEAB"},
     {"ABCDEAB", ". +..DE", "ABCDEAB"},
     2 * kill,
     1.5f},
    {"a diagonal special takes both diagonals",
     SkillType::T_SKILL,
     {"ABCDE", "BCDEA", "CDbAB", "DEABC", "EABCD"},
     {".BCD.", "B.D.A", "CD.AB", "D.A.C", ".ABC."},
     8 * kill,
     1.5f},
    {"an area special takes at most its eight neighbours",
     SkillType::L_SKILL,
     {"ABCDEAB", "BCDEABC", "CDEABCD", "DEAcCDE", "EABCDEA", "ABCDEAB", "BCDEABC"},
     {"ABCDEAB", "BCDEABC", "CD...CD", "DE...DE", "EA...EA", "ABCDEAB", "BCDEABC"},
     8 * kill,
     1.5f},
    {"the small plus takes the four beside it and shows no score",
     SkillType::F_SKILL,
     {"ABCDE", "BCDEA", "CDeAB", "DEABC", "EABCD"},
     {"ABCDE", "BC.EA", "C...B", "DE.BC", "EABCD"},
     0,
     1.5f},
    {"the small diagonal cross takes the four corners and scores them",
     SkillType::X_5_SKILL,
     {"ABCDE", "BCDEA", "CDeAB", "DEABC", "EABCD"},
     {"ABCDE", "B.D.A", "CD.AB", "D.A.C", "EABCD"},
     4 * kill,
     1.5f},
    {"two line specials take the row and the column; only the row scores",
     SkillType::CROSS_SKILL,
     {"ABCDE", "BCDEA", "CDaAB", "DEABC", "EABCD"},
     {"AB.DE", "BC.EA", ".....", "DE.BC", "EA.CD"},
     4 * kill,
     1.5f},
    {"a line and a diagonal special take the row, the column and both diagonals",
     SkillType::METER_SKILL,
     {"ABCDE", "BCDEA", "CDaAB", "DEABC", "EABCD"},
     {".B.D.", "B...A", ".....", "D...C", ".A.C."},
     4 * kill,
     1.5f},
    {"three rows from the bottom row lie on rows 0 to 2",
     SkillType::H3_SKILL,
     {"ABCDE", "BCDEA", "CDEAB", "DEABC", "EAbCD"},
     {"ABCDE", "BCDEA", ".....", ".....", "....."},
     4 * kill,
     2.0f},
    {"three columns from the right edge lie on the last three columns",
     SkillType::V3_SKILL,
     {"ABCDE", "BCDEA", "CDEAc", "DEABC", "EABCD"},
     {"AB...", "BC...", "CD...", "DE...", "EA..."},
     4 * kill,
     2.0f},
    {"three rows then three columns from a corner",
     SkillType::CROSS_H3_SKILL,
     {"ABCDE", "BCDEA", "CDEAB", "DEABC", "aABCD"},
     {"...DE", "...EA", ".....", ".....", "....."},
     // The bottom row's arms take its three pieces right of the centre column; the left column then finds the
     // two pieces above the cleared rows.
     3 * kill + 2 * kill,
     2.5f},
};

class BlastTable : public Blasts, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTable, EmptiesItsCellsAndScoresItsVictims) {
    const BlastCase& blast = GetParam();
    build(blast.before);
    ASSERT_TRUE(fired);
    fire(blast.kind);
    world->runFor(blast.seconds);
    EXPECT_EQ(drawn(), blast.after);
    EXPECT_EQ(scoreAdded(), blast.score);
    EXPECT_TRUE(resting());
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Boards, BlastTable, ::testing::ValuesIn(blastCases),
                         [](const ::testing::TestParamInfo<BlastCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(Blasts, ARowTravelsOutwardsOneDelayUnitAPiece) {
    build({"ABCDEA", "aBCDEA", "BCDEAB"});
    fire(SkillType::H_SKILL);
    std::map<int, double> gone;  // column -> when its piece left the board
    for (int i = 0; i < 90; ++i) {
        world->step();
        for (int c = 1; c < 6; ++c)
            if (!gone.count(c) && !at(1, c)) gone[c] = world->time().gameTime();
    }
    ASSERT_EQ(gone.size(), 5u);
    const float unit = CandySpawner::spawn->at(0, 0)->candyObjAnim->delayTime;
    for (int c = 2; c < 6; ++c) EXPECT_NEAR(gone[c] - gone[c - 1], unit, 1e-3) << "column " << c;
}

TEST_F(Blasts, ThreeRowsHoldTheInputWhileTheirEffectGrows) {
    build({"ABCDE", "BCDEA", "CDaAB", "DEABC", "EABCD"});
    fire(SkillType::H3_SKILL);
    world->runFor(0.3);
    EXPECT_EQ(GameLogic::action->mGameState, GameState::WAITREMOVE);
    EXPECT_EQ(drawn()[1], "BCDEA") << "nothing goes before the effect has grown";
    world->runFor(0.4);
    EXPECT_EQ(GameLogic::action->mGameState, GameState::NONE);
    world->runFor(1.0);
    EXPECT_EQ(drawn(), (Drawing{"ABCDE", ".....", ".....", ".....", "EABCD"}));
}

TEST_F(Blasts, AColourBallClearsItsColourAndItself) {
    build({"ABCDE", "BCDEA", "CDbAB", "DEABC", "EABCD"});
    fired->candy.CandyType = 2;  // as after a swap with a yellow candy
    fire(SkillType::C_SKILL);
    world->runFor(1.5);
    EXPECT_NE(at(2, 2), nullptr) << "the ball charges for 1.6 s";
    world->runFor(3.0);
    EXPECT_EQ(drawn(), (Drawing{"A.CDE", ".CDEA", "CD.A.", "DEA.C", "EA.CD"}));
    EXPECT_EQ(scoreAdded(), 5 * kill);
    EXPECT_TRUE(resting());
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
}

TEST_F(Blasts, AColourBallThatNeverTookAColourTakesTheFirstPlainOneFromTheBottomLeft) {
    build({"ABCDE", "BCDEA", "CD*AB", "DEABC", "EABCD"});
    fire(SkillType::C_SKILL, at(2, 2));
    world->runFor(4.5);
    // The bottom-left candy is purple.
    EXPECT_EQ(drawn(), (Drawing{"ABCD.", "BCD.A", "CD.AB", "D.ABC", ".ABCD"}));
    EXPECT_EQ(scoreAdded(), 4 * kill);
    EXPECT_TRUE(resting());
}

TEST_F(Blasts, AColourBallHitByARowFiresInTheRowsColour) {
    build({"ABCDE", "BCDEA", "Cc*AB", "DEABC", "EABCD"});
    fire(SkillType::H_SKILL);
    world->runFor(5.0);
    // The row goes; the ball in it took blue and then takes every blue candy left.
    EXPECT_EQ(drawn(), (Drawing{"AB.DE", "B.DEA", ".....", "DEAB.", "EAB.D"}));
    EXPECT_EQ(scoreAdded(), 4 * kill + 4 * kill);
    EXPECT_TRUE(resting());
}

TEST_F(Blasts, AColourBallWithALineSpecialTurnsItsColourIntoLineSpecialsThatGoOneAfterAnother) {
    build({"ABCDE", "BCDEA", "CDaAB", "DEABC", "EABCD"});
    fired->candy.CandyType = 4;  // swapped with a green line special
    fire(SkillType::RANDOM_C_H_V_SKILL);
    world->runFor(2.5);  // the sparks have landed; the sweep waits for 2.8 s
    int lines = 0;
    for (const CandyObj* piece : CandySpawner::spawn->pieces())
        if (piece->candy.CandyType == 4 && piece != fired) {
            EXPECT_TRUE(piece->candy.skillType == SkillType::H_SKILL || piece->candy.skillType == SkillType::V_SKILL)
                << "at (" << piece->row() << ", " << piece->col() << ")";
            ++lines;
        }
    EXPECT_EQ(lines, 5);
    world->runFor(4.0);
    for (const std::string& line : drawn()) EXPECT_EQ(line.find('D'), std::string::npos) << line;
    EXPECT_TRUE(resting());
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
}

// Two specials swapped into each other make the pair's special on the first of them, or nothing at all. Each pair
// stands on its own two pieces; the board is not stepped, so no blast has fired before the last pair is read.
TEST_F(Blasts, TwoSwappedSpecialsMakeThePairsSpecial) {
    using S = SkillType;
    struct Pair {
        S first, second, made;  // NONE: the swap makes nothing
    };
    const Pair pairs[] = {
        {S::H_SKILL, S::H_SKILL, S::CROSS_SKILL},    {S::H_SKILL, S::V_SKILL, S::CROSS_SKILL},
        {S::V_SKILL, S::V_SKILL, S::CROSS_SKILL},    {S::T_SKILL, S::T_SKILL, S::CROSS_H3_SKILL},
        {S::L_SKILL, S::L_SKILL, S::CROSS_H3_SKILL}, {S::T_SKILL, S::L_SKILL, S::CROSS_H3_SKILL},
        {S::L_SKILL, S::T_SKILL, S::CROSS_H3_SKILL}, {S::H_SKILL, S::T_SKILL, S::METER_SKILL},
        {S::T_SKILL, S::V_SKILL, S::METER_SKILL},    {S::H_SKILL, S::L_SKILL, S::H3_SKILL},
        {S::L_SKILL, S::H_SKILL, S::H3_SKILL},       {S::V_SKILL, S::L_SKILL, S::V3_SKILL},
        {S::L_SKILL, S::V_SKILL, S::V3_SKILL},       {S::F_SKILL, S::F_SKILL, S::NONE},
        {S::F_SKILL, S::H_SKILL, S::NONE},
    };
    build({"ABCDEF", "BCDEFA", "CDEFAB", "DEFABC", "EFABCD", "FABCDE"});
    int slot = 0;
    for (const Pair& pair : pairs) {
        const int row = slot / 3, col = 2 * (slot % 3);
        ++slot;
        CandyObj& first = *at(row, col);
        CandyObj& second = *at(row, col + 1);
        first.candy.skillType = pair.first;
        second.candy.skillType = pair.second;
        const bool made = CandySpawner::spawn->SkillSwitch(first, second);
        const std::string name = std::to_string(int(pair.first)) + " with " + std::to_string(int(pair.second));
        EXPECT_EQ(made, pair.made != S::NONE) << name;
        if (made) {
            EXPECT_EQ(first.candy.skillType, pair.made) << name;
        }
    }
}

TEST_F(Blasts, TwoColourBallsClearTheBoardRingByRingAndNoHitSpecialFires) {
    build({"ABCDEAB", "BCDEABC", "CDEABCD", "DEA*CDE", "EABCDEA", "ABCDEAB", "BCDEABC"});
    CandyObj& ball = *at(3, 3);
    at(3, 6)->candy.skillType = SkillType::V_SKILL;  // would take its column if it fired
    std::map<std::pair<int, int>, double> gone;
    fire(SkillType::C_C_SKILL, &ball);
    world->runFor(3.5);  // the pair's effect plays for 3.4 s before the rings go
    ASSERT_NE(at(3, 6), nullptr);
    EXPECT_EQ(at(3, 6)->candy.State, CandyState::REMOVING);
    EXPECT_EQ(at(3, 6)->candy.skillType, SkillType::NONE);
    for (int i = 0; i < 60 * 3; ++i) {
        world->step();
        for (const auto& [cell, piece] : pieces)
            if (!gone.count(cell) && !piece) gone[cell] = world->time().gameTime();
    }
    EXPECT_EQ(drawn(), Drawing(7, "......."));
    ASSERT_EQ(gone.size(), 49u);
    // Ring n leaves 3 delay units after ring n - 1.
    const double unit = 3 * 0.05;
    for (const auto& [cell, when] : gone) {
        const int ring = std::max(std::abs(cell.first - 3), std::abs(cell.second - 3));
        if (ring < 2) continue;
        const double inner = gone[std::make_pair(3, 3 + ring - 1)];
        EXPECT_NEAR(when - inner, unit, 1e-3) << "(" << cell.first << ", " << cell.second << ")";
    }
    // The pair's bubble is in the colour of the ball, which is no candy colour, so it adds nothing.
    EXPECT_EQ(scoreAdded(), 0);
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace board
