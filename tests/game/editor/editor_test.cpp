// The level editor's model: painting by layer, loading a level, and the level file it writes, read back through
// the game's level reader.
#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "editor/level_editor.h"
#include "editor/level_numbers.h"
#include "editor/palettes.h"
#include "engine/core/error.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace editor {
namespace {

namespace fs = std::filesystem;
using board::LevelManager;
using foundation::DataManager;
using Json = nlohmann::ordered_json;

// Reads in binary mode so that bytes and line ends arrive unchanged, which lets the tests compare
// files exactly. A file that can't be opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixture that runs the editor on the game's real tables while saves and preferences go to
// temporary folders. Each test gets its own fixture, but DataManager, LevelManager and the log
// switch are shared by the whole process, so a test that depends on iSelectNowLv sets it first.
class EditorTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so save exists by the time preferences asks
    // for its path. In the body the services are attached first, then the tables are read, and the
    // editor is made last.
    EditorTest() : preferences(save.path() / "preferences.db") {
        engine::log::setPrinted(false);
        DataManager::Instance().attach(*resources, preferences, clock, platform::PlatformId::Android);
        DataManager::Instance().LocalStaticLoadData();
        editorHolder.emplace();
    }
    // The destructor body runs before the members are destroyed, so the manager is detached while
    // the resources, preferences and clock it was given still exist. Printing is turned back on
    // because the switch outlives the fixture.
    ~EditorTest() override {
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
    }

    /// A whole order level on a new board, ready to save.
    LevelEditor& newLevel(const std::string& name = "30", const std::string& rows = "9",
                          const std::string& cols = "9") {
        // mapH takes the rows and mapV the columns. Both are input texts, and the board changes
        // only when CreateMap reads them.
        editor().mapH = rows;
        editor().mapV = cols;
        // A function that returns a value can't use ASSERT, so a failed step here is recorded and
        // the helper carries on.
        EXPECT_TRUE(editor().CreateMap().done);
        editor().level = name;
        editor().move = "20";
        editor().Iscore1 = "1000";
        editor().Iscore2 = "2000";
        editor().Iscore3 = "3000";
        editor().IPandaScore = "50000";
        // The level type is chosen by the dropdown's text: this one means the order type.
        editor().leveldropdown = "订单类型";
        EditorLevelType& goals = editor().mEditorLevelType;
        // The count is typed first and dingdan() then makes that many rows. Row 0 may be picked
        // and filled only after that call; the same order holds for inputMubiao and mubiao()
        // below.
        goals.inputDingDan = "1";
        EXPECT_TRUE(goals.dingdan());
        pick(goals.dindanArray, 0, "A");
        goals.dindanArray[0].numField = "10";
        // The ID picks the animal that asks for the order: 2 is written to the file as dog and 9
        // as owl.
        goals.dindanArray[0].IDField = "2";
        goals.inputMubiao = "4";
        EXPECT_TRUE(goals.mubiao());
        // Four colours, A to D, with a chance of 1 each.
        for (std::size_t i = 0; i < 4; ++i) {
            pick(goals.mubiaoArray, i, std::string(1, char('A' + i)));
            goals.mubiaoArray[i].numField = "1";
        }
        return editor();
    }
    // Two steps whose names differ only in case: Select marks the row to fill, then select puts
    // the key's object into the marked row. Swapped, the key would go to whichever row was marked
    // before.
    void pick(std::vector<EditorLevelTypeObj>& rows, std::size_t row, const std::string& key) {
        editor().mEditorLevelType.Select(rows, row);
        editor().mEditorLevelType.select(DataManager::Instance(), key);
    }
    // Finds a brush by key, and by index too where several brushes share a key: SZ1 stands in the
    // cover palette at 26 and at 28. With the default of -1 the first match is taken. The result
    // refers into the page, so the palette must outlive it.
    const EditorSelectObj& item(const std::vector<EditorSelectObj>& page, const std::string& key, int index = -1) {
        for (const EditorSelectObj& it : page)
            if (it.key == key && (index < 0 || it.Index == index)) return it;
        // Throwing ends the test at the missing brush; there is no item to return, and painting
        // with another would blur the cause.
        throw std::runtime_error("no palette item " + key);
    }
    // The brush stays selected in the editor, so it has to be set before each stroke. Rows count
    // from the bottom.
    void paint(const EditorSelectObj& brush, int row, int col) {
        editor().SelectObj(brush);
        editor().paint(row, col);
    }
    // Takes the level text straight from the editor without saving a file. Text that isn't valid
    // JSON makes parse throw, which fails the test.
    Json written() {
        std::string text;
        const EditorResult result = editor().levelText(text);
        EXPECT_TRUE(result.done) << result.error;
        return Json::parse(text);
    }
    /// The cell string at editor row `row` (0 at the bottom) of a written layer.
    static std::string cell(const Json& level, const char* layer, int row, int col) {
        // The file lists rows from the top while the editor counts from the bottom, so the index
        // is turned round: with 9 rows, editor row 2 is entry 9 - 1 - 2 = 6.
        const Json& rows = level["board"][layer];
        return rows[rows.size() - 1 - std::size_t(row)][std::size_t(col)].get<std::string>();
    }
    // The folder SaveLevel writes to, inside the temporary data folder. It may not exist until a
    // test saves a level or creates it.
    fs::path levelFolder() const { return data.path() / "Data" / "level"; }

    // Declared before preferences and resources because both are built from these paths, and
    // destroyed after them for the same reason.
    foundation::test::TemporaryFolder save, data;
    platform::Preferences preferences;
    platform::WallClock clock;
    // Lists the temporary folder along with the game's own data, so the editor can load levels
    // saved during a test as well as those that ship.
    std::shared_ptr<engine::Resources> resources =
        foundation::test::resourcesOver({data.path(), foundation::test::gameData});
    std::optional<LevelEditor> editorHolder;  // made once the tables are read
    LevelEditor& editor() { return *editorHolder; }
};

/// The level model as the game reads it: what a level is made of, cell strings by the fields the board reads.
std::vector<std::string> modelOf(const LevelManager& level) {
    // The model is flattened into labelled lines, so a failed comparison prints the name or cell
    // that differs.
    std::vector<std::string> lines{
        "name " + level.LevelName,
        "guide " + std::to_string(level.isOpenGuide),
        "type " + std::to_string(int(level.levelTpye)) + " floor " + std::to_string(level.bDIBAN),
        "wolf " + std::to_string(level.wolfHp) + " " + std::to_string(level.wolfbout),
        "moves " + std::to_string(level.iConfigMove),
        "stars " + std::to_string(level.levelMasteryScore1) + " " + std::to_string(level.levelMasteryScore2) + " " +
            std::to_string(level.levelMasteryScore3),
        "panda " + std::to_string(level.iPandaScore),
        "size " + std::to_string(level.GribVisibleSize.width) + "x" + std::to_string(level.GribVisibleSize.height),
    };
    // Entries keep the order of their lists, so goals or colours that come back in another order
    // count as a difference.
    for (const auto& [name, list] :
         {std::pair{"goal", &level.ObjTarget}, std::pair{"wolf goal", &level.ObjWolfTarget},
          std::pair{"wolf skill", &level.ObjWolfSkill}, std::pair{"colour", &level.gemSpawnChance}})
        for (const board::LevelObject& entry : *list)
            lines.push_back(std::string(name) + " " + entry.key + "=" + std::to_string(entry.value));
    for (const board::LevelObjectPeople& animal : level.ObjTargetPeople)
        lines.push_back("animal " + animal.key + "=" + std::to_string(int(animal.value)));
    for (const board::LevelMoveChangeSkill& special : level.RemainMoveChangeSkill)
        lines.push_back("finale " + std::to_string(int(special.key)) + "=" + std::to_string(special.value));
    // Only cells inside the visible size are compared; the size line above catches a board that
    // grew or shrank.
    for (int r = 0; r < level.GribVisibleSize.height; ++r) {
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::size_t row = std::size_t(r), col = std::size_t(c);
            const std::string at = " " + std::to_string(r) + "," + std::to_string(c) + " ";
            std::string chains = board::GetTopTransferByID(level.top[row][col]);
            if (chains == "0") chains = "0000";  // no side chains, in either spelling
            // Pieces, ice and conveyors are compared as whole strings, but the sub layer by its
            // key alone and the barrier by its first field. A difference in the other fields of
            // those two layers doesn't fail the test.
            lines.push_back("sub" + at + board::GetSubKeyByID(level.sub[row][col]));
            lines.push_back("obj" + at + level.obj[row][col]);
            lines.push_back(fmt::format("top{}{} {} {}", at, board::GetTopKeyByID(level.top[row][col]),
                                        board::GetTopIndexByID(level.top[row][col]), chains));
            lines.push_back("ice" + at + level.ice[row][col]);
            lines.push_back("transfer" + at + level.transfer[row][col]);
            lines.push_back("barrier" + at + board::cellField(level.barrier[row][col], 0));
        }
    }
    return lines;
}

// Each level is read twice by the game's reader, once from the shipped file and once from the file
// the editor wrote after loading it. The two models are compared instead of the texts, so the
// editor may format a level in its own way.
TEST_F(EditorTest, EveryShippedLevelSavedFromTheEditorReadsBackAsTheSameLevel) {
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(foundation::test::gameData / "Data" / "level")) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("lv") || entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(file);
        ++levels;
        // Drops the extension and the leading "lv": lv25_1.txt becomes 25_1, the form the editor's
        // name field takes.
        const std::string name = entry.path().stem().string().substr(2);
        // The level number is set before the text is read, as the reader works with the level now
        // selected.
        DataManager::iSelectNowLv = parseLevelName(name)->number;
        LevelManager::Instance().LoadLevelData(true, readFile(entry.path()));
        // A copy, not a view: the second read below fills the same LevelManager again.
        const std::vector<std::string> shipped = modelOf(LevelManager::Instance());

        // A new editor for each file, so nothing left over from one level can hide a loss in the
        // next.
        LevelEditor loaded;
        loaded.level = name;
        const EditorResult load = loaded.selectLoadLevel();
        ASSERT_TRUE(load.done) << load.error;
        const EditorResult saved = loaded.SaveLevel();
        ASSERT_TRUE(saved.done) << saved.error;
        EXPECT_EQ(saved.file, levelFolder() / file);
        // An empty warning shows that each shipped file already has the name the editor expects
        // for its number.
        EXPECT_EQ(saved.warning, "");

        LevelManager::Instance().LoadLevelData(true, readFile(saved.file));
        EXPECT_EQ(modelOf(LevelManager::Instance()), shipped);
    }
    // Without this, a wrong path to an empty folder would let the test pass with nothing checked.
    EXPECT_GT(levels, 0);
}

TEST_F(EditorTest, LoadingALevelLeavesThePlayersSaveAlone) {
    DataManager& manager = DataManager::Instance();
    // Gives the save some values that differ from an empty one, so that a load that resets or
    // counts them would show.
    manager.SaveDBKey("DB_WininrowCount", 4);
    manager.SaveDBKey("FB_isreplay", 1);
    manager.SaveDBKey("FB_LevelLose10", 2);
    // Reads every key along with its value, so a key that was added or removed shows up as well as
    // one that changed.
    const auto snapshot = [&] {
        std::vector<std::pair<std::string, std::optional<platform::PreferenceValue>>> values;
        for (const std::string& key : preferences.keys()) values.push_back({key, preferences.find(key)});
        return values;
    };
    const auto before = snapshot();
    const bool selected = manager.bSelectPlaySkill3;
    editor().level = "10_1";
    ASSERT_TRUE(editor().selectLoadLevel().done);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(manager.bSelectPlaySkill3, selected);
    // Without the colour help a returning player would get, the chances are the file's.
    EXPECT_EQ(editor().mEditorLevelType.mubiaoArray.front().numField, "1");
    EXPECT_EQ(editor().move, "22");
    // Loading does move the selected level, using the number before the underscore: 10_1 gives 10.
    EXPECT_EQ(DataManager::iSelectNowLv, 10);
}

TEST_F(EditorTest, ANewBoardSavedAtOnceHasEmptyCellsInEveryLayer) {
    newLevel();
    const Json level = written();
    EXPECT_EQ(level["board"]["visibleSize"], Json::parse(R"({"width": 9, "height": 9})"));
    int cells = 0;
    // Each layer has its own text for an empty cell. The fields are separated by # and end with
    // one, and the key in front is X, N or @ depending on the layer.
    for (const auto& [layer, empty] : std::vector<std::pair<const char*, std::string>>{{"sub", "X#@#0#@#"},
                                                                                       {"ice", "X#0#N#"},
                                                                                       {"transfer", "N#0#"},
                                                                                       {"barrier", "N#0#"},
                                                                                       {"obj", "@#@#0#@#"},
                                                                                       {"top", "@#0#0#"}}) {
        ASSERT_EQ(level["board"][layer].size(), 9u) << layer;
        for (const Json& row : level["board"][layer])
            for (const Json& text : row) {
                EXPECT_EQ(text, empty) << layer;
                // Counted in one layer only, so 9 rows of 9 cells give 81. This also proves that
                // the loops really met cells.
                cells += std::string(layer) == "sub";
            }
    }
    EXPECT_EQ(cells, 81);
}

// Paints with each palette once, checks the cell strings written, then checks that a saved and
// reloaded level gives the same text.
TEST_F(EditorTest, PaintingKeepsChainSidesAndWritesEachLayer) {
    newLevel("30", "9", "9");
    const Palettes& p = editor().palettes;
    // Index 26 is the first side of this chain stage and 28 the third. Both strokes must survive
    // in one cell, so the side flags come out as 1010, and top1 and top3 are set after loading.
    paint(item(p.top, "SZ1", 26), 2, 2);  // up
    paint(item(p.top, "SZ1", 28), 2, 2);  // left: the chain up stays
    paint(item(p.top, "O", 3), 0, 0);     // door out of pair 3
    paint(item(p.top, "I", 13), 8, 8);    // door in of pair 3
    paint(item(p.ice, "IC4"), 5, 3);      // a 2 x 2 ice cream
    paint(item(p.obj, "FM"), 7, 1);       // a 2 x 2 piece
    paint(item(p.objDrop, "G"), 1, 1);    // a cell that starts without a piece
    paint(item(p.skill, "H_C"), 3, 3);    // a striped special of colour C
    // Two strokes on one cell that are written as a single string, CDL#1#; the second must not
    // replace the first.
    paint(item(p.transfer, "CDL"), 4, 4);
    paint(item(p.transfer, "Q"), 4, 4);
    paint(item(p.barrier, "BI2"), 6, 6);
    paint(item(p.sub, "S0"), 0, 8);
    // The input says 1, yet the file below must hold 50000: the panda score isn't simply copied
    // from the text.
    editor().IPandaScore = "1";
    // The order count goes from one to two, so dingdan() has to run again before row 1 can be
    // filled. Both rows are then set anew, so nothing here relies on row 0 being kept.
    editor().mEditorLevelType.inputDingDan = "2";
    ASSERT_TRUE(editor().mEditorLevelType.dingdan());
    for (std::size_t i = 0; i < 2; ++i) {
        pick(editor().mEditorLevelType.dindanArray, i, i ? "B" : "A");
        editor().mEditorLevelType.dindanArray[i].numField = "5";
        editor().mEditorLevelType.dindanArray[i].IDField = i ? "9" : "2";
    }

    const Json level = written();
    EXPECT_EQ(cell(level, "top", 2, 2), "SZ1#16#1010#");
    EXPECT_EQ(cell(level, "top", 0, 0), "O#3#0000#");
    // The palette has this door at 13, but the file stores the pair number 3; loading must turn it
    // back into 13.
    EXPECT_EQ(cell(level, "top", 8, 8), "I#3#0000#");
    EXPECT_EQ(cell(level, "ice", 5, 3), "IC4#0#N#");
    // The painted cell is the top left corner, and the ice cream spreads right and down. The
    // corner is marked 0 and its three other cells all 1, while (3, 3) just below must stay empty.
    for (const auto& [r, c] : {std::pair{5, 4}, {4, 3}, {4, 4}}) EXPECT_EQ(cell(level, "ice", r, c), "IC4#1#N#");
    EXPECT_EQ(cell(level, "ice", 3, 3), "X#0#N#");
    // A piece numbers its cells instead: 0 at the painted corner, 1 to the right, 2 below and 3
    // diagonally.
    EXPECT_EQ(cell(level, "obj", 7, 1), "FM#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 7, 2), "FM#@#1#@#");
    EXPECT_EQ(cell(level, "obj", 6, 1), "FM#@#2#@#");
    EXPECT_EQ(cell(level, "obj", 6, 2), "FM#@#3#@#");
    // A drop brush leaves the piece key at @ and writes its own key in the last field.
    EXPECT_EQ(cell(level, "obj", 1, 1), "@#@#0#G#");
    // The brush H_C isn't stored under its own key: the cell holds the colour C with a 1 in the
    // second field.
    EXPECT_EQ(cell(level, "obj", 3, 3), "C#1#0#@#");
    EXPECT_EQ(cell(level, "transfer", 4, 4), "CDL#1#");
    EXPECT_EQ(cell(level, "barrier", 6, 6), "BI2#0#");
    EXPECT_EQ(cell(level, "sub", 0, 8), "S0#@#0#@#");
    EXPECT_EQ(level["iPandaScore"], 50000);
    EXPECT_EQ(level["Objective"]["targetPeople"], Json::parse(R"({"1": "dog", "2": "owl"})"));

    // Saved and loaded again, the editor holds the same board and writes the same file.
    ASSERT_TRUE(editor().SaveLevel().done);
    LevelEditor again;
    again.level = "30";
    ASSERT_TRUE(again.selectLoadLevel().done);
    EXPECT_TRUE(again.TopArray.at(2, 2)->top1 && again.TopArray.at(2, 2)->top3);
    EXPECT_EQ(again.TopArray.at(8, 8)->Index, 13);
    std::string first, second;
    ASSERT_TRUE(editor().levelText(first).done);
    ASSERT_TRUE(again.levelText(second).done);
    // Comparing whole texts also covers the goals, scores and chances that the checks above don't
    // look at.
    EXPECT_EQ(second, first);

    // An eraser clears what it paints over, a whole layer goes at once.
    paint(item(p.transfer, std::string(conveyorEraser)), 4, 4);
    EXPECT_FALSE(editor().BeltArray.at(4, 4) || editor().BeltArray2.at(4, 4));
    // The dropdown's text, which means ice cream, names the layer that deleteLevelData clears.
    editor().dropdown2 = "雪糕";
    editor().deleteLevelData();
    EXPECT_FALSE(editor().IceArray.at(5, 3));
}

// A stroke on any cell of a larger piece has to remove all of that piece, as leftover cells would
// point to a corner that is gone.
TEST_F(EditorTest, APiecePaintedOverAPieceOfSeveralCellsReplacesIt) {
    newLevel("30", "9", "9");
    const Palettes& p = editor().palettes;
    paint(item(p.obj, "FM"), 5, 3);  // covers (5, 3), (5, 4), (4, 3), (4, 4)
    // The new piece covers (5, 4), (5, 5), (4, 4) and (4, 5). It shares two cells with the first
    // one, whose other two, (5, 3) and (4, 3), must become empty.
    paint(item(p.obj, "FM"), 5, 4);  // overlaps the first: it goes
    paint(item(p.obj, "QP"), 2, 1);  // covers (2, 1), (2, 2), (1, 1), (1, 2)
    paint(item(p.obj, "A"), 1, 2);   // on a covered cell: the QP goes
    paint(item(p.obj, "FM"), 8, 0);  // covers (8, 0), (8, 1), (7, 0), (7, 1)
    // A brush from another palette that writes to the same layer, so it must clear the larger
    // piece too.
    paint(item(p.skill, "H_C"), 7, 1);
    paint(item(p.obj, "QP"), 8, 6);  // covers (8, 6), (8, 7), (7, 6), (7, 7)
    paint(item(p.obj, ""), 7, 7);    // the eraser clears the whole piece

    const Json level = written();
    EXPECT_EQ(cell(level, "obj", 5, 3), "@#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 4, 3), "@#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 5, 4), "FM#@#0#@#");
    // Part 3 at (4, 5) shows that the second piece was laid whole, not just at its corner.
    EXPECT_EQ(cell(level, "obj", 4, 5), "FM#@#3#@#");
    EXPECT_EQ(cell(level, "obj", 2, 1), "@#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 1, 2), "A#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 8, 0), "@#@#0#@#");
    EXPECT_EQ(cell(level, "obj", 7, 1), "C#1#0#@#");
    EXPECT_EQ(cell(level, "obj", 8, 6), "@#@#0#@#");

    // The game's reader, which refuses a piece of several cells with a part missing, takes the file.
    ASSERT_TRUE(editor().SaveLevel().done);
    LevelEditor again;
    again.level = "30";
    const EditorResult load = again.selectLoadLevel();
    EXPECT_TRUE(load.done) << load.error;
}

// The same rule as for pieces, checked separately because the ice layer marks covered cells in
// another way and has its own empty text.
TEST_F(EditorTest, AnIceCreamPaintedOverAnotherReplacesIt) {
    newLevel("30", "9", "9");
    const Palettes& p = editor().palettes;
    paint(item(p.ice, "IC4"), 5, 3);  // covers (5, 3), (5, 4), (4, 3), (4, 4)
    paint(item(p.ice, "IC4"), 4, 4);  // overlaps the first: it goes
    paint(item(p.ice, "IC4"), 8, 0);
    paint(item(p.ice, ""), 7, 1);  // the eraser on a covered cell clears the whole ice cream

    const Json level = written();
    EXPECT_EQ(cell(level, "ice", 5, 3), "X#0#N#");
    EXPECT_EQ(cell(level, "ice", 5, 4), "X#0#N#");
    EXPECT_EQ(cell(level, "ice", 4, 4), "IC4#0#N#");
    for (const auto& [r, c] : {std::pair{4, 5}, {3, 4}, {3, 5}}) EXPECT_EQ(cell(level, "ice", r, c), "IC4#1#N#");
    for (const auto& [r, c] : {std::pair{8, 0}, {8, 1}, {7, 0}, {7, 1}}) EXPECT_EQ(cell(level, "ice", r, c), "X#0#N#");
}

// Maps a key from the file to its palette index. Each chain stage takes four indexes, one per
// side, so the stages start at 26, 30, 34, 38 and 42; SZ1 and SZ11 both give 26. For the doors the
// second argument is the pair: 4 gives 4 for O and 4 + 10 = 14 for I.
TEST_F(EditorTest, ChainKeysLoadAtTheirStagesFirstIndex) {
    for (const auto& [key, index] : std::vector<std::pair<std::string, int>>{{"SZ11", 26},
                                                                             {"SZ21", 30},
                                                                             {"SZ31", 34},
                                                                             {"SZ41", 38},
                                                                             {"SZB1", 42},
                                                                             {"SZ1", 26},
                                                                             {"Z", 0},
                                                                             {"S", 21},
                                                                             {"X2", 25},
                                                                             {"bgdj3", 48},
                                                                             {"O", 4},
                                                                             {"I", 14}}) {
        EXPECT_EQ(coverIndex(key, 4), index) << key;
    }
    EXPECT_EQ(chainStageKey("SZB1"), "SZB");
}

// An unexpected name is saved all the same, under the name as typed, and only adds a warning.
// Level 25 is expected with _1 and level 120 without it; in both forms the number alone becomes
// the selected level.
TEST_F(EditorTest, AVariantNameSetsTheNextLevelAndTheWrongNameIsToldOf) {
    struct Case {
        std::string name;
        int next;
        bool warned;
    };
    for (const Case& test :
         std::vector<Case>{{"25_1", 25, false}, {"25", 25, true}, {"120", 120, false}, {"120_1", 120, true}}) {
        SCOPED_TRACE(test.name);
        newLevel(test.name);
        const EditorResult result = editor().SaveLevel();
        ASSERT_TRUE(result.done) << result.error;
        EXPECT_EQ(result.file, levelFolder() / ("lv" + test.name + ".txt"));
        EXPECT_EQ(DataManager::iSelectNowLv, test.next);
        EXPECT_EQ(!result.warning.empty(), test.warned) << result.warning;
    }
}

TEST_F(EditorTest, ABoardTooLargeForTheEditorIsRefusedWhole) {
    // A level the game reads, 33 columns wide.
    newLevel("60");
    // Starts from a valid 9 x 9 level and widens it. All six layers are padded along with the
    // size, so that the width is the only thing to object to.
    Json wide = written();
    wide["board"]["visibleSize"]["width"] = 33;
    for (const char* layer : {"ice", "transfer", "sub", "barrier", "obj", "top"})
        for (Json& row : wide["board"][layer])
            while (row.size() < 33) row.push_back(row.front());
    fs::create_directories(levelFolder());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the editor loads it.
    std::ofstream(levelFolder() / "lv60.txt") << wide.dump();

    // Puts a known 9 x 9 board with one barrier in the editor. The refused load must leave the
    // size, the input text and the painted cell as they are.
    newLevel("30", "9", "9");
    paint(item(editor().palettes.barrier, "BI2"), 6, 6);
    editor().level = "60";
    const EditorResult load = editor().selectLoadLevel();
    EXPECT_FALSE(load.done);
    // The message has to tell the user the limit, 32 columns, which this board exceeds by one.
    EXPECT_THAT(load.error, testing::HasSubstr("32"));
    EXPECT_EQ(editor().mCol, 9);
    EXPECT_EQ(editor().mapV, "9");
    EXPECT_TRUE(editor().BarrierArray.at(6, 6));
}

TEST_F(EditorTest, BadNamesAndNumbersSaveNothing) {
    newLevel("40");
    ASSERT_TRUE(editor().SaveLevel().done);
    const std::string old = readFile(levelFolder() / "lv40.txt");
    // A successful save would set this to 40, so a 7 that stays shows that the refused save
    // stopped before selecting the level.
    DataManager::iSelectNowLv = 7;
    struct Case {
        const char* what;
        // A pointer to member lets each case name the one input it spoils; the other inputs stay
        // valid.
        std::string LevelEditor::*input;
        std::string value;
    };
    for (const Case& test : std::vector<Case>{{"empty name", &LevelEditor::level, ""},
                                              {"letters", &LevelEditor::level, "abc"},
                                              {"a path", &LevelEditor::level, "../40"},
                                              {"a folder", &LevelEditor::level, "4/0"},
                                              {"another variant", &LevelEditor::level, "40_2"},
                                              {"no number", &LevelEditor::level, "_1"},
                                              {"level zero", &LevelEditor::level, "0"},
                                              {"moves", &LevelEditor::move, "twenty"},
                                              {"a fraction", &LevelEditor::Iscore1, "1.5"},
                                              {"empty score", &LevelEditor::Iscore3, ""},
                                              {"panda", &LevelEditor::IPandaScore, "5e4"}}) {
        SCOPED_TRACE(test.what);
        // Fills every input again, so the bad value of the previous case can't be what causes this
        // refusal.
        newLevel("40");
        editor().move = "33";  // would change the file
        editor().*test.input = test.value;
        const EditorResult result = editor().SaveLevel();
        EXPECT_FALSE(result.done);
        EXPECT_THAT(result.error, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(readFile(levelFolder() / "lv40.txt"), old);
        EXPECT_EQ(DataManager::iSelectNowLv, 7);
    }
    newLevel("40");
    editor().mEditorLevelType.dindanArray[0].numField = "many";
    EXPECT_FALSE(editor().SaveLevel().done);
    editor().mapH = "0";
    EXPECT_FALSE(editor().CreateMap().done);
    // A refused size leaves the old board standing with its 9 rows.
    EXPECT_EQ(editor().mRow, 9);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(levelFolder())) files.push_back(entry.path().filename());
    // Looks at the whole folder, so a file saved under one of the bad names would show up too.
    EXPECT_EQ(files, std::vector<std::string>{"lv40.txt"});
}

TEST_F(EditorTest, AFolderThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    // A file where the level folder should be.
    fs::create_directories(data.path() / "Data");
    std::ofstream(data.path() / "Data" / "level") << "not a folder";
    newLevel("50");
    EditorResult result = editor().SaveLevel();
    EXPECT_FALSE(result.done);
    EXPECT_THAT(result.error, testing::HasSubstr("level"));
    // The plain file has to go before a real folder can be made at the same path.
    fs::remove(data.path() / "Data" / "level");

    // A folder where the level file should be: the new file is never put in its place.
    fs::create_directories(levelFolder() / "lv50.txt");
    // As a save that succeeds would select level 50, the 3 must still be there after the failure.
    DataManager::iSelectNowLv = 3;
    result = editor().SaveLevel();
    EXPECT_FALSE(result.done);
    EXPECT_THAT(result.error, testing::HasSubstr("lv50.txt"));
    EXPECT_TRUE(fs::is_directory(levelFolder() / "lv50.txt"));
    EXPECT_EQ(DataManager::iSelectNowLv, 3);
    int left = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(levelFolder())) ++left;
    // The one entry is the lv50.txt folder itself; anything more would be a remnant of the failed
    // save.
    EXPECT_EQ(left, 1) << "a part-written file was left behind";
}

TEST_F(EditorTest, TextsWithQuotesBracketsCommasAndBackslashesStayValidJson) {
    newLevel("60");
    // In a raw string the backslashes are ordinary characters, so the text holds a quote,
    // brackets, braces, commas and two real backslashes. It is used as an object key, where
    // missing escapes would break the file.
    const std::string awkward = R"(a"],[{b},\c\"d)";
    // Switches from the order type to the wolf type, so that the wolf fields below are the ones
    // written.
    editor().leveldropdown = "狼关卡";
    EditorLevelType& goals = editor().mEditorLevelType;
    goals.wolfLife = "30";
    goals.wolfHuihe = "3";
    goals.wolfSkill = awkward;
    goals.wolfSkillNum = "2";
    goals.wolfRows[0] = EditorLevelType::rowOf(DataManager::Instance(), "A");
    goals.wolfRows[0].numField = "4";
    std::string text;
    ASSERT_TRUE(editor().levelText(text).done);
    const Json level = Json::parse(text);
    // The parsed key must equal the text as typed, and the count typed as "2" must come out as a
    // number.
    EXPECT_EQ(level["Objective"]["wolfskill"], Json::object({{awkward, 2}}));
    EXPECT_EQ(level["Objective"]["wolftarget"], Json::object({{"A", 4}}));
    // One layer row to a line.
    std::istringstream lines(text);
    int rowLines = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[\"")) {
            ++rowLines;
            // Cuts off the comma after the last bracket, so that each line can be checked as an
            // array by itself.
            EXPECT_TRUE(Json::accept(line.substr(0, line.find_last_of(']') + 1))) << line;
        }
    // Six layers of nine rows give 54 lines; a row split over two lines or two rows on one line
    // would change the count.
    EXPECT_EQ(rowLines, 6 * 9);
}

}  // namespace
}  // namespace editor
