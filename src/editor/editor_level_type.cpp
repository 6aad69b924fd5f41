/*
 * Turns typed counts and picked keys into the goal rows of a level. A valid count rebuilds a whole
 * row list; Select then remembers a list and a place in it, and select writes the picked key into
 * that row and closes the picker. The picker holds the list by pointer, so the list must outlive
 * it.
 */
#include "editor/editor_level_type.h"

#include "editor/level_numbers.h"
#include "engine/core/log.h"
#include "foundation/game_tables.h"
#include "foundation/table.h"

namespace editor {
namespace {

constexpr std::size_t rowsPerLine = 4;
constexpr float rowSpacing = 200, lineSpacing = 100;
constexpr std::size_t keysPerLine = 8;
constexpr float keySpacing = 100;
constexpr int barrierBiscuitPicture = 4;
constexpr int mostRows = 40;  // more goal rows than a page can show are a typing slip

}  // namespace

bool EditorLevelType::rebuild(const std::string& count, std::vector<EditorLevelTypeObj>& rows) {
    const std::optional<int> n = wholeNumber(count);
    if (!n || *n < 0 || *n > mostRows) {
        engine::log::error("level editor: \"{}\" is no number of goal rows (0 to {})", count, mostRows);
        return false;
    }
    // Assigning fresh rows drops the keys and counts set before, even when the number stays the
    // same. A count of 0 is accepted and empties the list.
    rows.assign(std::size_t(*n), EditorLevelTypeObj{});
    return true;
}

bool EditorLevelType::dingdan() {
    return rebuild(inputDingDan, dindanArray);
}
bool EditorLevelType::laohu() {
    return rebuild(inputLaoHu, laohuArray);
}
bool EditorLevelType::mubiao() {
    return rebuild(inputMubiao, mubiaoArray);
}

void EditorLevelType::Select(std::vector<EditorLevelTypeObj>& rows, std::size_t row) {
    if (row >= rows.size()) return;
    LevelSelect = {&rows, row, true};
}

std::vector<std::string> EditorLevelType::pickerKeys(const foundation::GameTables& tables) {
    std::vector<std::string> keys;
    for (const foundation::TableRow& row : tables.dDataGameObj) keys.push_back(row.key());
    keys.push_back("CO1");
    return keys;
}

EditorLevelTypeObj EditorLevelType::rowOf(const foundation::GameTables& tables, const std::string& key) {
    EditorLevelTypeObj row;
    row.mEditorLevelTypeObjType = EditorLevelTypeObj::Type::SELECT;
    row.Key = key;
    if (key == "CO1") {
        row.picture = {"GameBarrier", barrierBiscuitPicture, key};
    } else if (const foundation::TableRow* object = tables.dDataGameObj.find(key)) {
        row.picture = {"GameObj", object->integer("type"), key};
    }
    return row;
}

void EditorLevelType::select(const foundation::GameTables& tables, const std::string& key) {
    // The list may have been rebuilt shorter since Select: with row 5 remembered and 3 rows left,
    // nothing is written and the picker stays open.
    if (!LevelSelect.open || !LevelSelect.rows || LevelSelect.row >= LevelSelect.rows->size()) return;
    EditorLevelTypeObj& row = (*LevelSelect.rows)[LevelSelect.row];
    const EditorLevelTypeObj picked = rowOf(tables, key);
    // Only these three fields are copied, because rowOf leaves the counts and typed texts empty
    // and a whole assignment would wipe those of the row.
    row.mEditorLevelTypeObjType = picked.mEditorLevelTypeObjType;
    row.Key = picked.Key;
    row.picture = picked.picture;
    LevelSelect.open = false;
}

glm::vec2 EditorLevelType::rowPosition(std::size_t i) {
    const std::size_t line = i / rowsPerLine;
    return {float(i % rowsPerLine) * rowSpacing, -float(line) * lineSpacing};
}

glm::vec2 EditorLevelType::pickerPosition(std::size_t i) {
    const std::size_t line = i / keysPerLine;
    return {float(i % keysPerLine) * keySpacing, -float(line) * keySpacing};
}

}  // namespace editor
