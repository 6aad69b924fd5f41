#pragma once
/// The level editor's palettes, one page of items per layer, built from the object tables: cell floors, pieces,
/// refill pieces, ice creams, conveyors with their start and end markers, barriers, placed specials and covers.
/// Each page holds an eraser where painting nothing is a choice.
#include "editor/editor_obj.h"

#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class GameTables;
}

namespace editor {

// Top palette indices of the covers that have a fixed one; doors and chains are worked out below.
inline constexpr int doorInBase = 10;          // "I": 10 + the door pair number; "O" has the pair number itself
inline constexpr int chainBase = 26;           // the first chain item; each chain stage has four sides
inline constexpr int doorPairs = 10;           // door pairs numbered 1 to 10
inline constexpr int writtenIndexOffset = 10;  // indices above 10 are written less this

inline constexpr std::string_view conveyorEraser = "TRANSFER_DELECT";
inline constexpr std::string_view markerEraser = "QC";
inline constexpr std::string_view coverEraser = "topQC";

struct Palettes {
    std::vector<EditorSelectObj> sub, obj, objDrop, ice, transfer, barrier, skill, top;
};

/// Every page from the tables.
Palettes buildPalettes(const foundation::GameTables& tables);

std::vector<EditorSelectObj> initSub(const foundation::GameTables& tables);
std::vector<EditorSelectObj> initObj(const foundation::GameTables& tables, EditorObjType type);
std::vector<EditorSelectObj> initIce(const foundation::GameTables& tables);
std::vector<EditorSelectObj> initTransfer(const foundation::GameTables& tables);
std::vector<EditorSelectObj> initBarrier(const foundation::GameTables& tables);
std::vector<EditorSelectObj> initSkill(const foundation::GameTables& tables);
std::vector<EditorSelectObj> initTop(const foundation::GameTables& tables);

/// The top palette index of a cover key with the file's index field: fixed for most covers, the pair number for
/// doors, a chain stage's first side for chains. -1 for a key that has no index of its own.
int coverIndex(std::string_view key, int fileIndex);
/// The chain stage's table key ("SZ1" to "SZ4", "SZB") of a chain key, also of the older "SZ11" forms; empty for a
/// key that is no chain.
std::string chainStageKey(std::string_view key);
/// The index written into the file for a cover of that key and palette index.
int writtenCoverIndex(std::string_view key, int index);

/// The colour key of a special's "CandyType": the piece whose "type" it is ("A" for 1, "G" for the colour ball).
std::string colourKeyOfType(const foundation::GameTables& tables, int candyType);

}  // namespace editor
