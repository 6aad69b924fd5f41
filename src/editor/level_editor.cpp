/*
 * Holds the level as one grid per layer and changes it cell by cell with the chosen brush.
 * CreateMap sizes the grids together and lays a floor, SelectObj sets the brush, and paint passes
 * a cell to the method for the brush's layer. TempArray is the outline of the board that bounds
 * are checked against. Pieces and ice creams are held only at their anchor cell, so painting
 * either also searches for others that reach the cell from elsewhere. The delete methods empty
 * layers without changing their size.
 */
#include "editor/level_editor.h"

#include "board/objects/ice_cream_obj.h"
#include "editor/level_numbers.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <array>
#include <utility>

namespace editor {
namespace {

constexpr int largestSide = 32;  // a board larger than this is a typing slip
constexpr std::string_view newCellKey = "X";

// The texts that the dropdowns hold, as the level files' designers named them.
constexpr std::array<std::pair<std::string_view, EditorObjType>, 8> palettePages = {{
    {"地形", EditorObjType::SUB},
    {"雪糕", EditorObjType::ICE},
    {"传送门", EditorObjType::TRANSFER},
    {"障碍物", EditorObjType::BARRIER},
    {"糖果", EditorObjType::OBJ},
    {"掉落糖果", EditorObjType::OBJDROP},
    {"顶部", EditorObjType::TOP},
    {"技能", EditorObjType::SKILL},
}};

const foundation::GameTables& tables() {
    return foundation::DataManager::Instance();
}

// The cells of a piece that covers more than one: its anchor first, then the parts numbered 1, 2, 3.
std::vector<glm::ivec2> pieceCells(int row, int col, int shape) {
    // Row 0 is the bottom, so row - 1 lies below the anchor: shape 4 at (3, 2) covers (3, 2), (3,
    // 3), (2, 2) and (2, 3). The cells may lie off the board, as row -1 does for an anchor in row
    // 0, so a caller that places a piece must check them.
    if (shape == 2) return {{row, col}, {row, col + 1}};
    if (shape == 4) return {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
    return {{row, col}};
}

}  // namespace

// Copies what all layers share. The brush's kind and TopIndex have no field here, so paintSkill
// puts the kind into the key and paintTop turns the side into a flag.
EditorObj objectOf(const EditorSelectObj& brush, int row, int col) {
    EditorObj made;
    made.Position = {row, col};
    made.render = brush.sp;
    made.shape = brush.shape;
    made.direction = brush.direction;
    made.Key = brush.key;
    made.Index = brush.Index;
    return made;
}

LevelEditor::LevelEditor() : palettes(buildPalettes(tables())) {}

// The grids must keep one size: paint checks a cell against TempArray alone, and the layer methods
// then index the others, whose at throws outside the grid.
void LevelEditor::reset() {
    for (ObjGrid* grid : {&TempArray, &CellObjArray, &CandyObjArray, &CandyObjDropArray, &TopArray, &BarrierArray,
                          &BeltArray, &BeltArray2, &IceArray})
        *grid = ObjGrid(mRow, mCol);
    CandyObjSkillArray = EditorGrid<bool>(mRow, mCol);
}

EditorResult LevelEditor::CreateMap() {
    const std::optional<int> rows = wholeNumber(mapH), cols = wholeNumber(mapV);
    // mapH gives the rows and mapV the columns. A refusal comes before any member changes, so
    // typing 33 rows leaves the present board as it was.
    if (!rows || !cols || *rows < 1 || *cols < 1 || *rows > largestSide || *cols > largestSide) {
        EditorResult result;
        result.error = "The board needs 1 to " + std::to_string(largestSide) + " rows and columns, not \"" + mapH +
                       "\" by \"" + mapV + "\".";
        engine::log::error("level editor: {}", result.error);
        return result;
    }
    mOldRow = mRow;
    mOldCol = mCol;
    // The new size must be in place before reset, which builds the grids from mRow and mCol.
    mRow = *rows;
    mCol = *cols;
    reset();
    EditorSelectObj cell;
    cell.mEditorObjType = EditorObjType::SUB;
    cell.key = newCellKey;
    cell.sp = {"SubSprite", 0, cell.key};
    for (int r = 0; r < mRow; ++r) {
        for (int c = 0; c < mCol; ++c) {
            // The outline and the floor are separate objects, so a floor can be repainted or
            // deleted while the cell remains part of the board.
            TempArray.at(r, c) = EditorObj{{r, c}};
            CellObjArray.at(r, c) = objectOf(cell, r, c);
        }
    }
    return {true};
}

void LevelEditor::SelectObj(const EditorSelectObj& item) {
    editorObj = item;
}

void LevelEditor::paint(int row, int col) {
    // An open key picker blocks painting, so the board does not change while a goal row's key is
    // being chosen.
    if (!editorObj || mEditorLevelType.LevelSelect.open || !TempArray.contains(row, col)) return;
    const EditorSelectObj brush = *editorObj;
    switch (brush.mEditorObjType) {
        case EditorObjType::SUB: paintSub(row, col, brush); break;
        case EditorObjType::OBJ: paintObj(row, col, brush); break;
        case EditorObjType::OBJDROP: paintDrop(row, col, brush); break;
        case EditorObjType::SKILL: paintSkill(row, col, brush); break;
        case EditorObjType::TOP: paintTop(row, col, brush); break;
        case EditorObjType::TRANSFER: paintTransfer(row, col, brush); break;
        case EditorObjType::TRANSFER2: paintMarker(row, col, brush); break;
        case EditorObjType::BARRIER: paintBarrier(row, col, brush); break;
        case EditorObjType::ICE: paintIce(row, col, brush); break;
        case EditorObjType::NONE: break;
    }
}

void LevelEditor::paintSub(int row, int col, const EditorSelectObj& brush) {
    CellObjArray.at(row, col) = objectOf(brush, row, col);
}

// The flag has to go with the piece. Left behind, it would mark the next plain piece here as a
// special, which deleteSkill would remove and removeCoveringPieces would pass over.
void LevelEditor::removePiece(int row, int col) {
    CandyObjArray.at(row, col).reset();
    CandyObjSkillArray.at(row, col) = false;
}

void LevelEditor::removeCoveringPieces(int row, int col) {
    // Only the anchor of a piece of several cells is held; find any whose other cells reach this one.
    for (int r = 0; r < CandyObjArray.rows(); ++r) {
        for (int c = 0; c < CandyObjArray.cols(); ++c) {
            const std::optional<EditorObj>& piece = CandyObjArray.at(r, c);
            // Specials and pieces of shape 1 cover just their anchor, so they cannot reach another
            // cell.
            if (!piece || CandyObjSkillArray.at(r, c) || piece->shape == 1) continue;
            // The cells are worked out before the loop starts, so removing the piece inside it
            // does not disturb the walk.
            for (const glm::ivec2& cell : pieceCells(r, c, piece->shape))
                if (cell == glm::ivec2{row, col}) removePiece(r, c);
        }
    }
}

void LevelEditor::paintObj(int row, int col, const EditorSelectObj& brush) {
    // The cell is freed first, for erasers as well: its own piece, its drop and any larger piece
    // reaching over it. This happens even when the new piece then turns out not to fit.
    removePiece(row, col);
    CandyObjDropArray.at(row, col).reset();
    removeCoveringPieces(row, col);
    if (brush.kind == 0) return;
    // A piece of several cells needs them all on the board, and takes them from what stood there.
    const std::vector<glm::ivec2> cells = pieceCells(row, col, brush.shape);
    for (const glm::ivec2& cell : cells)
        if (!TempArray.contains(cell.x, cell.y)) {
            engine::log::info("level editor: the {} does not fit at row {}, column {}", brush.key, row, col);
            return;
        }
    // Cell 0 is the anchor and is already free. For shape 2 at (2, 1), the loop clears (2, 2),
    // including a wide piece anchored there.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        removeCoveringPieces(cells[i].x, cells[i].y);
        removePiece(cells[i].x, cells[i].y);
        CandyObjDropArray.at(cells[i].x, cells[i].y).reset();
    }
    CandyObjArray.at(row, col) = objectOf(brush, row, col);
}

// Takes away the piece anchored on this cell, as paintObj in turn takes away the drop.
void LevelEditor::paintDrop(int row, int col, const EditorSelectObj& brush) {
    removePiece(row, col);
    CandyObjDropArray.at(row, col).reset();
    if (brush.kind == 0) return;
    CandyObjDropArray.at(row, col) = objectOf(brush, row, col);
}

void LevelEditor::paintSkill(int row, int col, const EditorSelectObj& brush) {
    removePiece(row, col);
    removeCoveringPieces(row, col);
    if (brush.kind == 0) return;
    EditorObj special = objectOf(brush, row, col);
    // The file names a placed special by its colour's key and the special's id, which is its "SkillType".
    special.Key = colourKeyOfType(tables(), brush.Index) + "_" + std::to_string(brush.kind);
    CandyObjArray.at(row, col) = std::move(special);
    CandyObjSkillArray.at(row, col) = true;
}

void LevelEditor::paintTop(int row, int col, const EditorSelectObj& brush) {
    std::optional<EditorObj> old = std::move(TopArray.at(row, col));
    // Moving from an optional leaves it holding a moved-from object, so the slot must be emptied
    // explicitly for the eraser to work.
    TopArray.at(row, col).reset();
    if (brush.key == coverEraser) return;
    EditorObj cover = objectOf(brush, row, col);
    if (brush.TopIndex != 0) {
        // Chains of one stage on several sides of a cell make one cover: keep the sides painted before.
        if (old) {
            cover.top1 = old->top1;
            cover.top2 = old->top2;
            cover.top3 = old->top3;
            cover.top4 = old->top4;
        }
        // With an up chain already there, painting side 3 leaves top1 set and adds top3. A cover
        // with TopIndex 0 skips this block and so starts without sides.
        cover.top1 = cover.top1 || brush.TopIndex == 1;
        cover.top2 = cover.top2 || brush.TopIndex == 2;
        cover.top3 = cover.top3 || brush.TopIndex == 3;
        cover.top4 = cover.top4 || brush.TopIndex == 4;
        // The sides say which edges hold chains; the cover itself is the stage's, whichever side came last.
        cover.Index = coverIndex(cover.Key, 0);
    }
    TopArray.at(row, col) = std::move(cover);
}

void LevelEditor::paintTransfer(int row, int col, const EditorSelectObj& brush) {
    BeltArray.at(row, col).reset();
    // The eraser takes the marker together with the belt, while painting another belt leaves the
    // marker in place.
    if (brush.key == conveyorEraser) {
        BeltArray2.at(row, col).reset();
        return;
    }
    BeltArray.at(row, col) = objectOf(brush, row, col);
}

void LevelEditor::paintMarker(int row, int col, const EditorSelectObj& brush) {
    BeltArray2.at(row, col).reset();
    if (brush.key == markerEraser) return;
    BeltArray2.at(row, col) = objectOf(brush, row, col);
}

void LevelEditor::paintBarrier(int row, int col, const EditorSelectObj& brush) {
    BarrierArray.at(row, col).reset();
    if (brush.kind == 0) return;
    BarrierArray.at(row, col) = objectOf(brush, row, col);
}

void LevelEditor::removeCoveringIce(int row, int col) {
    // Only the anchor of an ice cream is held; find any whose block reaches this cell.
    for (int r = 0; r < IceArray.rows(); ++r) {
        for (int c = 0; c < IceArray.cols(); ++c) {
            const std::optional<EditorObj>& ice = IceArray.at(r, c);
            if (!ice) continue;
            // The block's cells are computed once, so resetting the slot during the loop is
            // harmless; the loop no longer reads the ice cream itself.
            for (const glm::ivec2& cell : board::IceCreamObj::GetPosList(r, c, ice->shape, ice->direction))
                if (cell == glm::ivec2{row, col}) IceArray.at(r, c).reset();
        }
    }
}

void LevelEditor::paintIce(int row, int col, const EditorSelectObj& brush) {
    // Freeing the cell comes before the eraser check, so erasing any cell of a block removes the
    // whole ice cream.
    IceArray.at(row, col).reset();
    removeCoveringIce(row, col);
    if (brush.kind == 0) return;
    const std::vector<glm::ivec2> cells = board::IceCreamObj::GetPosList(row, col, brush.shape, brush.direction);
    for (const glm::ivec2& cell : cells)
        if (!TempArray.contains(cell.x, cell.y)) {
            engine::log::info("level editor: the {} does not fit at row {}, column {}", brush.key, row, col);
            return;
        }
    // Ice creams do not overlap: the new one takes its cells from any that stood there.
    for (const glm::ivec2& cell : cells) removeCoveringIce(cell.x, cell.y);
    IceArray.at(row, col) = objectOf(brush, row, col);
}

// TempArray stays, so floors can still be painted on the emptied cells.
void LevelEditor::deleteSub() {
    CellObjArray.clear();
}
// Placed specials live in the same grid as plain pieces and go with them, so their flags are
// cleared too.
void LevelEditor::deleteObj() {
    CandyObjArray.clear();
    CandyObjSkillArray.clear();
}
// Only flagged cells are emptied; plain pieces stay.
void LevelEditor::deleteSkill() {
    for (int r = 0; r < CandyObjSkillArray.rows(); ++r)
        for (int c = 0; c < CandyObjSkillArray.cols(); ++c)
            if (CandyObjSkillArray.at(r, c)) removePiece(r, c);
}
void LevelEditor::deleteCandyDrop() {
    CandyObjDropArray.clear();
}
void LevelEditor::deleteIce() {
    IceArray.clear();
}
void LevelEditor::deleteTransfer() {
    BeltArray.clear();
    BeltArray2.clear();
}
void LevelEditor::deleteBarrier() {
    BarrierArray.clear();
}
void LevelEditor::deleteTop() {
    TopArray.clear();
}

// The layer is found by comparing dropdown2 with the page texts exactly. A text that matches none
// deletes nothing and is only logged.
void LevelEditor::deleteLevelData() {
    for (const auto& [text, layer] : palettePages) {
        if (text != dropdown2) continue;
        switch (layer) {
            case EditorObjType::SUB: deleteSub(); break;
            case EditorObjType::ICE: deleteIce(); break;
            case EditorObjType::TRANSFER: deleteTransfer(); break;
            case EditorObjType::BARRIER: deleteBarrier(); break;
            case EditorObjType::OBJ: deleteObj(); break;
            case EditorObjType::OBJDROP: deleteCandyDrop(); break;
            case EditorObjType::TOP: deleteTop(); break;
            case EditorObjType::SKILL: deleteSkill(); break;
            default: break;
        }
        return;
    }
    engine::log::info("level editor: no layer is called \"{}\"", dropdown2);
}

// Starting from NONE means that an unknown text shows no palette instead of keeping the last one.
void LevelEditor::changeType() {
    shownPalette = EditorObjType::NONE;
    for (const auto& [text, page] : palettePages)
        if (text == dropdown) shownPalette = page;
}

// The floor-collecting level shares the biscuit level's page, so its text is replaced by that
// page's name. An unknown text leaves the page name empty.
void LevelEditor::changeLevelType() {
    shownGoalPage.clear();
    for (std::string_view page : {"订单类型", "饼干关卡", "收集地板", "雪糕关卡", "巧克力关卡", "狼关卡", "老虎关卡"})
        if (page == leveldropdown) shownGoalPage = std::string(page == "收集地板" ? "饼干关卡" : page);
}

// This only shows the page; its rows are built by the goal object's own mubiao from the typed
// count.
void LevelEditor::mubiao() {
    colourPageShown = true;
}

}  // namespace editor
