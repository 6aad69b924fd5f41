#pragma once
/// The level editor's goal pages: the rows of an order, tiger or wolf level with their keys and counts, the single
/// counts of the biscuit, floor, ice-cream and chocolate levels, the wolf's values, the colour-chance rows, and the
/// key picker that sets a row's key.
#include "editor/editor_obj.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace foundation {
class GameTables;
}

namespace editor {

/// One goal row: a key chosen in the picker, its count and, on order rows, the animal id.
struct EditorLevelTypeObj {
    enum class Type { NONE = 0, SELECT = 1 };
    Type mEditorLevelTypeObjType = Type::NONE;
    std::string Key;
    int ObjNum = 0;
    int ObjID = 0;
    std::string numField;  // the count, as typed
    std::string IDField;   // the animal id, as typed
    EditorPicture picture;

    bool chosen() const { return mEditorLevelTypeObjType == Type::SELECT; }
};

/// The key picker: which row it sets while it is open.
struct EditorLevelSelect {
    std::vector<EditorLevelTypeObj>* rows = nullptr;
    std::size_t row = 0;
    bool open = false;
};

class EditorLevelType {
public:
    /// Rebuilds the order rows with the number typed in `inputDingDan`; false, and no change, for a bad number.
    bool dingdan();
    /// The same for the tiger rows and `inputLaoHu`.
    bool laohu();
    /// The same for the colour rows and `inputMubiao`.
    bool mubiao();

    /// Opens the key picker for row `row` of `rows`.
    void Select(std::vector<EditorLevelTypeObj>& rows, std::size_t row);
    /// The picker's keys: every object key and "CO1".
    static std::vector<std::string> pickerKeys(const foundation::GameTables& tables);
    /// Sets the picked row's key and picture and closes the picker.
    void select(const foundation::GameTables& tables, const std::string& key);

    /// Where the i-th row and the i-th picker key stand on their pages.
    static glm::vec2 rowPosition(std::size_t i);
    static glm::vec2 pickerPosition(std::size_t i);
    /// A row of that key, chosen, with its picture.
    static EditorLevelTypeObj rowOf(const foundation::GameTables& tables, const std::string& key);

    std::string inputDingDan, inputLaoHu, inputMubiao;
    std::vector<EditorLevelTypeObj> dindanArray, laohuArray, mubiaoArray;
    std::vector<EditorLevelTypeObj> wolfRows = std::vector<EditorLevelTypeObj>(4);  // the four wolf goal rows
    std::string inputbinggan, inputxuegao, inputqiaokeli;
    std::string wolfLife, wolfHuihe, wolfSkill, wolfSkillNum;
    EditorLevelSelect LevelSelect;

private:
    static bool rebuild(const std::string& count, std::vector<EditorLevelTypeObj>& rows);
};

}  // namespace editor
