// The level editor's scene through the real game and real input: a level made on a new board with every layer
// painted from the palettes, saved under the data folder and played; a shipped level loaded and drawn; a bad name
// refused with the reason shown and nothing written; a belt run with its markers and a barrier played; goal pages
// read back from their saved files; the goal rows kept clear of the message line.
#include "app/game_app.h"
#include "board/objects/barrier_obj.h"
#include "board/objects/belt_obj.h"
#include "board/spawn/grib_spawner.h"
#include "board_support.h"
#include "editor/editor_board_view.h"
#include "editor/level_editor.h"
#include "editor/level_editor_scene.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using nlohmann::json;
using test::ask;

class EditorSceneTest : public testing::Test {
public:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("edscene-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        app::Options options;
        options.seeded = true;
        options.seed = 1;
        options.developer = true;
        options.scene = "LevelEditor";
        options.save = folder / "save";
        options.data = folder / "data";
        driver.emplace(options);
        ask(*driver, "settle");
        ASSERT_EQ(ask(*driver, "state")["scene"], "LevelEditor");
        scene = editor::LevelEditorScene::levelEditor.get();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    void tap(const std::string& name) { ASSERT_TRUE(ask(*driver, "tap " + name)["ok"].get<bool>()) << name; }
    /// Empties a box and types into it as a designer does, ending with Return.
    void enter(const std::string& box, const std::string& text) {
        tap(box);
        for (int i = 0; i < 8; ++i) ask(*driver, "key Backspace");
        ask(*driver, "type " + text);
        ask(*driver, "key Return");
    }
    /// The rectangle of the visible text whose path ends with `name`.
    json rectOf(const std::string& name) {
        const json shown = ask(*driver, "widgets");
        for (const json& widget : shown["widgets"]) {
            if (widget["path"].get<std::string>().ends_with(name)) return widget["rect"];
        }
        ADD_FAILURE() << "no widget " << name;
        return json::array({0, 0, 0, 0});
    }
    void pressAt(const json& rect) {
        ask(*driver, "press " + std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
                         std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2));
        ask(*driver, "release");
    }
    /// Opens the dropdown by its box and taps the option of that place in its list, scrolling to the later ones.
    void choose(const std::string& dropdown, int option) {
        pressAt(rectOf(dropdown + "/Label"));
        ask(*driver, "wait 0.2");
        if (option >= 5) {
            const json box = rectOf(dropdown + "/Label");
            ask(*driver, "wheel " + std::to_string(box[0].get<int>() + 100) + " " +
                             std::to_string(box[1].get<int>() + 200) + " -5");
        }
        tap(dropdown + "/List/View/Content/Option" + std::to_string(option));
    }
    void choosePalette(int option) { choose("PaletteDropdown", option); }
    /// The game-screen pixel of a board cell's middle.
    std::string pixelOf(int row, int col) {
        const engine::Vec2 centre = scene->board().cellCentre(row, col);
        const engine::Vec2 screen = engine::world().screenPixels();
        return std::to_string(int(centre.x + screen.x / 2)) + " " + std::to_string(int(screen.y / 2 - centre.y));
    }
    void paintCell(int row, int col) {
        ask(*driver, "press " + pixelOf(row, col));
        ask(*driver, "release");
    }
    void chooseLevelType(int option) { choose("LevelTypeDropdown", option); }
    void newBoard(int rows, int cols) {
        enter("Rows", std::to_string(rows));
        enter("Cols", std::to_string(cols));
        tap("New");
        ASSERT_EQ(scene->model().mRow, rows);
    }
    /// The moves, colour chances and star and panda scores that every playable level needs.
    void enterNumbers() {
        enter("Moves", "20");
        tap("TabGoals");
        enter("ColourCount", "4");
        tap("SetColours");
        for (int i = 1; i <= 4; ++i) {
            tap("ColoursRow" + std::to_string(i) + "Key");
            tap(std::string("Key_") + char('A' + i - 1));
            enter("ColoursRow" + std::to_string(i) + "Count", "1");
        }
        tap("TabScores");
        for (int i = 1; i <= 4; ++i) enter("Score" + std::to_string(i), std::to_string(i * 1000));
    }
    std::size_t picturesOnBoard() { return scene->board().node().getAllInChildren<engine::Image>().size(); }

    std::filesystem::path folder;
    std::optional<app::Driver> driver;
    editor::LevelEditorScene* scene = nullptr;
};

TEST_F(EditorSceneTest, MakesALevelOfEveryLayerSavesItAndPlaysIt) {
    enter("Rows", "6");
    enter("Cols", "6");
    tap("New");
    editor::LevelEditor& model = scene->model();
    ASSERT_EQ(model.mRow, 6);
    ASSERT_EQ(model.mCol, 6);

    // Ground: a different floor in the top right corner.
    tap("Pal_K_0_0");
    paintCell(5, 5);
    // Pieces: two painted in one stroke with the button held (three would match at once), one under the cage.
    choosePalette(4);
    tap("Pal_A_0_0");
    ask(*driver, "press " + pixelOf(2, 1));
    ask(*driver, "drag " + pixelOf(2, 2));
    ask(*driver, "release");
    tap("Pal_C_0_0");
    paintCell(1, 1);
    // Ice cream with a thin ice over it, a cage, a refill key and a placed special.
    choosePalette(1);
    tap("Pal_IC1_0_0");
    paintCell(0, 0);
    choosePalette(3);
    tap("Pal_BI1_0_0");
    paintCell(0, 0);
    choosePalette(6);
    tap("Pal_X1_24_0");
    paintCell(1, 1);
    choosePalette(5);
    tap("Pal_B_0_0");
    paintCell(4, 4);
    choosePalette(7);
    tap("Pal_H_A_1_0");
    paintCell(3, 3);

    EXPECT_EQ(model.CellObjArray.at(5, 5)->Key, "K");
    for (int col = 1; col <= 2; ++col) EXPECT_EQ(model.CandyObjArray.at(2, col)->Key, "A") << col;
    EXPECT_EQ(model.IceArray.at(0, 0)->Key, "IC1");
    EXPECT_EQ(model.BarrierArray.at(0, 0)->Key, "BI1");
    EXPECT_EQ(model.TopArray.at(1, 1)->Key, "X1");
    EXPECT_EQ(model.CandyObjDropArray.at(4, 4)->Key, "B");
    EXPECT_TRUE(model.CandyObjSkillArray.at(3, 3));
    // The board draws what was painted: a tile for each cell and the pictures above them.
    EXPECT_EQ(picturesOnBoard(), std::size_t(36 + 8));

    // Goals: one order row of ten A for the dog, and four colours.
    tap("TabGoals");
    enter("RowCount", "1");
    tap("SetRows");
    tap("GoalRow1Key");
    tap("Key_A");
    enter("GoalRow1Count", "10");
    enter("GoalRow1Animal", "2");
    enter("ColourCount", "4");
    tap("SetColours");
    for (int i = 1; i <= 4; ++i) {
        tap("ColoursRow" + std::to_string(i) + "Key");
        tap(std::string("Key_") + char('A' + i - 1));
        enter("ColoursRow" + std::to_string(i) + "Count", "1");
    }
    enter("Moves", "20");
    tap("TabScores");
    enter("Score1", "1000");
    enter("Score2", "2000");
    enter("Score3", "3000");
    enter("Score4", "50000");
    enter("LevelName", "150");
    tap("SavePlay");
    EXPECT_EQ(scene->message(), "Saved lv150.txt; the level opens.");
    const auto file = folder / "data" / "Data" / "level" / "lv150.txt";
    ASSERT_TRUE(std::filesystem::exists(file));

    ask(*driver, "wait 3");
    ask(*driver, "settle");
    ASSERT_EQ(ask(*driver, "state")["scene"], "GameScene");
    const json board = ask(*driver, "board");
    const auto rows = board["rows"].get<std::vector<std::string>>();
    ASSERT_EQ(rows.size(), 6u);
    // Top row first: the painted pair of A is the fourth from the top, the placed special the third.
    EXPECT_EQ(rows[3].substr(1, 2), "AA");
    EXPECT_EQ(rows[4][1], 'C');
    EXPECT_EQ(rows[2][3], 'a');
    EXPECT_EQ(board["moves"], 20);
    EXPECT_EQ(board["goals"][0]["key"], "A");
    EXPECT_EQ(board["goals"][0]["value"], 10);
    EXPECT_TRUE(ask(*driver, "state")["errors"].empty());
}

TEST_F(EditorSceneTest, LoadsAShippedLevelAndDrawsIt) {
    enter("LevelName", "1_1");
    tap("Load");
    EXPECT_EQ(scene->message(), "Loaded lv1_1.txt.");
    const editor::LevelEditor& model = scene->model();
    ASSERT_GT(model.mRow, 0);
    std::size_t pieces = 0;
    for (int r = 0; r < model.mRow; ++r)
        for (int c = 0; c < model.mCol; ++c) pieces += model.CandyObjArray.at(r, c).has_value();
    // One picture for each floor, one more for each piece at least.
    EXPECT_GE(picturesOnBoard(), std::size_t(model.mRow * model.mCol) + pieces);
    EXPECT_TRUE(ask(*driver, "state")["errors"].empty());
}

TEST_F(EditorSceneTest, ABadNameIsToldAndWritesNothing) {
    for (const char* name : {"../x", "12a", "7_2"}) {
        enter("LevelName", name);
        tap("Save");
        EXPECT_NE(scene->message().find("no level name"), std::string::npos) << name << ": " << scene->message();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "Data" / "level"));
}

TEST_F(EditorSceneTest, PaintsABeltRunWithItsMarkersAndABarrierAndPlaysIt) {
    newBoard(6, 6);
    // A belt along the third row from the bottom, left to right, from its start marker to its end marker.
    choosePalette(2);
    tap("Pal_LHLR_0_0");
    ask(*driver, "press " + pixelOf(2, 0));
    for (int col = 1; col < 6; ++col) ask(*driver, "drag " + pixelOf(2, col));
    ask(*driver, "release");
    tap("Pal_Q_0_0");
    paintCell(2, 0);
    tap("Pal_Z_0_0");
    paintCell(2, 5);
    choosePalette(3);
    tap("Pal_BI2_0_0");
    paintCell(4, 1);
    editor::LevelEditor& model = scene->model();
    for (int col = 0; col < 6; ++col) ASSERT_EQ(model.BeltArray.at(2, col)->Key, "LHLR") << col;
    EXPECT_EQ(model.BeltArray2.at(2, 0)->Key, "Q");
    EXPECT_EQ(model.BeltArray2.at(2, 5)->Key, "Z");

    enterNumbers();
    enter("LevelName", "160");
    tap("SavePlay");
    EXPECT_EQ(scene->message(), "Saved lv160.txt; the level opens.");
    ask(*driver, "wait 3");
    ask(*driver, "settle");
    ASSERT_EQ(ask(*driver, "state")["scene"], "GameScene") << ask(*driver, "state").dump();
    EXPECT_TRUE(ask(*driver, "state")["errors"].empty());
    // The game built the run and the barrier where they were painted, and shows them.
    const board::GribSpawner& cells = *board::GribSpawner::spawn;
    for (int col = 0; col < 6; ++col) {
        const board::BeltObj* belt = cells.BeltArray.get(2, col, nullptr);
        ASSERT_NE(belt, nullptr) << col;
        EXPECT_EQ(belt->belt.Key, "LHLR");
        EXPECT_TRUE(belt->node().activeInHierarchy());
    }
    EXPECT_EQ(cells.BeltArray.get(3, 0, nullptr), nullptr);
    const board::BarrierObj* barrier = cells.BarrierArray.get(4, 1, nullptr);
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->barrier.Key, "BI2");
}

TEST_F(EditorSceneTest, WolfAndBiscuitGoalsReadBackFromTheirFiles) {
    newBoard(5, 5);
    enterNumbers();
    tap("TabGoals");
    chooseLevelType(4);
    ASSERT_EQ(scene->model().leveldropdown, "狼关卡");
    enter("WolfLife", "30");
    enter("WolfRounds", "3");
    enter("WolfSkill", "B");
    enter("WolfSkillCount", "2");
    tap("GoalRow2Key");
    tap("Key_C");
    enter("GoalRow2Count", "12");
    enter("LevelName", "161");
    tap("Save");
    ASSERT_EQ(scene->message(), "Saved lv161.txt.");

    chooseLevelType(1);
    ASSERT_EQ(scene->model().leveldropdown, "饼干关卡");
    enter("SingleCount", "17");
    enter("LevelName", "162");
    tap("Save");
    ASSERT_EQ(scene->message(), "Saved lv162.txt.");

    // A model of its own reads each file through the editor's load, as a designer opening it later would.
    editor::LevelEditor wolf;
    wolf.level = "161";
    const editor::EditorResult wolfLoad = wolf.selectLoadLevel();
    ASSERT_TRUE(wolfLoad.done) << wolfLoad.error;
    EXPECT_EQ(wolf.leveldropdown, "狼关卡");
    const editor::EditorLevelType& wolfGoals = wolf.mEditorLevelType;
    EXPECT_EQ(wolfGoals.wolfLife, "30");
    EXPECT_EQ(wolfGoals.wolfHuihe, "3");
    EXPECT_EQ(wolfGoals.wolfSkill, "B");
    EXPECT_EQ(wolfGoals.wolfSkillNum, "2");
    std::vector<std::pair<std::string, std::string>> targets;
    for (const editor::EditorLevelTypeObj& row : wolfGoals.wolfRows)
        if (row.chosen()) targets.emplace_back(row.Key, row.numField);
    EXPECT_EQ(targets, (std::vector<std::pair<std::string, std::string>>{{"C", "12"}}));

    editor::LevelEditor biscuit;
    biscuit.level = "162";
    ASSERT_TRUE(biscuit.selectLoadLevel().done);
    EXPECT_EQ(biscuit.leveldropdown, "饼干关卡");
    EXPECT_EQ(biscuit.mEditorLevelType.inputbinggan, "17");
    EXPECT_EQ(biscuit.mRow, 5);
}

TEST_F(EditorSceneTest, GoalRowsStayClearOfTheMessageLineAndScrollIntoView) {
    tap("TabGoals");
    enter("RowCount", "6");
    tap("SetRows");
    enter("ColourCount", "5");
    tap("SetColours");
    const json message = rectOf("Inside/Message");
    const json view = rectOf("GoalsPage/GoalView");
    // The view of the rows ends above the message line, so no row is drawn over it.
    EXPECT_LE(view[1].get<int>() + view[3].get<int>(), message[1].get<int>());
    // The last colour row lies below the view at first; the wheel brings it in, and it takes typing.
    const auto inView = [&](const json& rect) {
        return rect[1].get<int>() >= view[1].get<int>() &&
               rect[1].get<int>() + rect[3].get<int>() <= view[1].get<int>() + view[3].get<int>();
    };
    EXPECT_FALSE(inView(rectOf("ColoursRow5Count")));
    ask(*driver,
        "wheel " + std::to_string(view[0].get<int>() + 300) + " " + std::to_string(view[1].get<int>() + 200) + " -10");
    ask(*driver, "wait 1");
    EXPECT_TRUE(inView(rectOf("ColoursRow5Count")));
    enter("ColoursRow5Count", "3");
    EXPECT_EQ(scene->model().mEditorLevelType.mubiaoArray.at(4).numField, "3");
}

}  // namespace
