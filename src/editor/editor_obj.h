#pragma once
/// What the level editor paints with and what it leaves on the board: the layer a palette item paints, the palette
/// item itself (also the current brush), one painted object, and the row-and-column grids that hold them.
#include <glm/vec2.hpp>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace editor {

/// The layer an item paints.
enum class EditorObjType {
    NONE = 0,
    SUB = 1,
    ICE = 2,
    TRANSFER = 3,
    TRANSFER2 = 4,
    OBJ = 5,
    TOP = 6,
    BARRIER = 7,
    SKILL = 8,
    OBJDROP = 9
};

/// Where a picture comes from: one of the editor's picture lists ("SubSprite", "IceSprite", ...) and the place in
/// it, or the object table's key whose board picture is meant. An empty list means no picture.
struct EditorPicture {
    std::string list;
    int index = -1;
    std::string key;

    bool operator==(const EditorPicture&) const = default;
};

/// One palette item, and the brush once it is chosen.
struct EditorSelectObj {
    EditorObjType mEditorObjType = EditorObjType::NONE;
    EditorPicture sp;
    std::string key;
    int Index = 0;
    int TopIndex = 0;  // a chain item's side: 1 up, 2 down, 3 left, 4 right; 0 for other items
    /// The table's kind column ("type", "resType" or "SkillType"): 0 marks an eraser.
    int kind = 1;
    int shape = 1;
    int direction = 0;
};

/// One painted object.
struct EditorObj {
    glm::ivec2 Position{0, 0};  // (row, col), row 0 at the bottom
    EditorPicture render;
    int shape = 1;
    int direction = 0;
    std::string Key;
    int Index = 0;
    bool top1 = false, top2 = false, top3 = false, top4 = false;  // chains on the up, down, left, right side
};

/// A grid of `mRow` rows and `mCol` columns, indexed [row][col].
template <class T>
class EditorGrid {
public:
    EditorGrid() = default;
    EditorGrid(int rows, int cols) : rows_(rows), cols_(cols), cells_(std::size_t(rows) * std::size_t(cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    T& at(int row, int col) { return cells_.at(place(row, col)); }
    const T& at(int row, int col) const { return cells_.at(place(row, col)); }
    /// Every cell back to its empty value; the size stays.
    void clear() {
        for (T& cell : cells_) cell = T{};
    }

private:
    std::size_t place(int row, int col) const {
        if (!contains(row, col)) throw std::out_of_range("no cell at that row and column");
        return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
    }

    int rows_ = 0, cols_ = 0;
    std::deque<T> cells_;  // a deque, so that a grid of flags hands out real references
};

/// A grid of painted objects: an empty slot holds none.
using ObjGrid = EditorGrid<std::optional<EditorObj>>;

}  // namespace editor
