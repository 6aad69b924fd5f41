#pragma once
/// The level editor's model: the designer's board as one grid per layer, the texts of the editor's inputs and
/// dropdowns, the palettes, the current brush, and the goal pages. The editor scene is a thin layer over it: its
/// buttons call these operations and it draws what the grids hold.
#include "editor/editor_level_type.h"
#include "editor/editor_obj.h"
#include "editor/palettes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace board {
class LevelManager;
}

namespace editor {

/// What a save or a load came to: `error` set when nothing was done, `warning` when it was done but something is
/// worth knowing.
struct EditorResult {
    bool done = false;
    std::string error;
    std::string warning;
    std::filesystem::path file;
};

class LevelEditor {
public:
    /// Builds the palettes from the data manager's tables and starts with no board.
    LevelEditor();

    /// A new board of `mapH` rows and `mapV` columns: every cell a floor of key "X" and nothing else. Bad sizes
    /// change nothing and are told.
    EditorResult CreateMap();
    /// The brush takes the item.
    void SelectObj(const EditorSelectObj& item);
    /// Paints the cell with the brush by its layer's rules; off the board or without a brush nothing happens.
    void paint(int row, int col);

    void deleteSub();
    void deleteObj();
    void deleteSkill();
    void deleteCandyDrop();
    void deleteIce();
    void deleteTransfer();
    void deleteBarrier();
    void deleteTop();
    /// Erases the layer that `dropdown2` names.
    void deleteLevelData();

    /// The palette page that `dropdown` names.
    void changeType();
    /// The goal page that `leveldropdown` names.
    void changeLevelType();
    /// Shows the colour-chance page.
    void mubiao();

    /// Loads the level named by `level` ("25_1", "120") from the resource folders into the editor, through the
    /// game's level reader but without what a play does to the player's save.
    EditorResult selectLoadLevel();
    /// Writes the level as "lv" + `level` + ".txt" below the first resource folder's Data/level/. A bad name or
    /// number, or a file that cannot be written, leaves the old file and the next level alone.
    EditorResult SaveLevel();
    /// The level file's text as `SaveLevel` would write it, or an error.
    EditorResult levelText(std::string& text) const;

    // Board size and grids.
    int mRow = 0, mCol = 0;
    int mOldRow = 0, mOldCol = 0;
    ObjGrid TempArray, CellObjArray, CandyObjArray, CandyObjDropArray, TopArray, BarrierArray, BeltArray, BeltArray2,
        IceArray;
    EditorGrid<bool> CandyObjSkillArray;

    // The inputs, as typed.
    std::string mapH = "9", mapV = "9";
    std::string level, move, IwolfHp, Iscore1, Iscore2, Iscore3, IPandaScore;
    // The dropdowns' texts.
    std::string dropdown, dropdown2, leveldropdown;
    /// Whether the level opens its tutorial: kept from a loaded level and written back.
    bool isOpenGuide = false;
    /// The specials that leftover moves turn into, by name, with their numbers: the usual three for a new level,
    /// a loaded level's own.
    std::vector<std::pair<std::string, int>> finaleSpecials = {{"C_5_SKILL", 80}, {"V_SKILL", 120}, {"H_SKILL", 150}};

    /// The palette page and goal page shown; NONE or empty when none is.
    EditorObjType shownPalette = EditorObjType::NONE;
    std::string shownGoalPage;
    bool colourPageShown = false;

    Palettes palettes;
    /// The brush; none until an item is chosen.
    std::optional<EditorSelectObj> editorObj;
    EditorLevelType mEditorLevelType;

private:
    void reset();
    void paintSub(int row, int col, const EditorSelectObj& brush);
    void paintObj(int row, int col, const EditorSelectObj& brush);
    void paintDrop(int row, int col, const EditorSelectObj& brush);
    void paintSkill(int row, int col, const EditorSelectObj& brush);
    void paintTop(int row, int col, const EditorSelectObj& brush);
    void paintTransfer(int row, int col, const EditorSelectObj& brush);
    void paintMarker(int row, int col, const EditorSelectObj& brush);
    void paintBarrier(int row, int col, const EditorSelectObj& brush);
    void paintIce(int row, int col, const EditorSelectObj& brush);
    void removePiece(int row, int col);
    /// Removes every piece of several cells that covers (row, col), so that a new piece there stands alone.
    void removeCoveringPieces(int row, int col);
    /// Removes every ice cream whose block covers (row, col).
    void removeCoveringIce(int row, int col);
    /// The loaded level into the grids and inputs; the error, with nothing changed, for a board too large.
    std::string fill(const board::LevelManager& model);
    void fillGoals(const board::LevelManager& model);
};

/// An object of the brush at (row, col).
EditorObj objectOf(const EditorSelectObj& brush, int row, int col);

}  // namespace editor
