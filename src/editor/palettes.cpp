/*
 * Turns the rows of the object tables into lists of items to pick from, and works out the index
 * numbers of covers. buildPalettes runs one builder per layer; each walks its table in row order
 * and wraps the row's key, picture and kind in an item. The builders for pieces, ice, conveyors,
 * barriers and specials note whether a row was an eraser and put one in front if none was. The
 * builder for covers leans on chainStageKey and coverIndex, and writtenCoverIndex turns such an
 * index into the number for the file. The functions share only constants, so they can be called in
 * any order.
 */
#include "editor/palettes.h"

#include "engine/core/log.h"
#include "foundation/game_tables.h"
#include "foundation/table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace editor {
namespace {

// The position is the picture index that initSub gives the key, so "E" shows picture 2; reordering
// changes the pictures.
constexpr std::array<std::string_view, 5> pictureSubKeys = {"X", "W", "E", "N", "K"};
// The order fixes the indices: coverIndex gives each stage four numbers in turn, so "SZ1" starts
// at 26, "SZ2" at 30 and "SZB" at 42.
constexpr std::array<std::string_view, 5> chainStages = {"SZ1", "SZ2", "SZ3", "SZ4", "SZB"};
constexpr int chainSides = 4;

// Door-outs take 1 to 10, door-ins 11 to 20 and chain sides 26 to 45, so a new fixed index has to
// stay clear of those ranges.
constexpr std::array<std::pair<std::string_view, int>, 9> fixedCoverIndices = {{
    {"Z", 0},
    {"S", 21},
    {"T", 22},
    {"T2", 23},
    {"X1", 24},
    {"X2", 25},
    {"bgdj1", 46},
    {"bgdj2", 47},
    {"bgdj3", 48},
}};

// The picture a special of that kind shows, by "SkillType".
EditorPicture skillPicture(int skillType, int candyType) {
    // Candy types count from 1 and pictures from 0, hence the less one. The colour ball has a
    // single picture whatever its candy type, and a kind without a case gets an empty picture.
    switch (skillType) {
        case 1: return {"Skill_H", candyType - 1, {}};
        case 2: return {"Skill_V", candyType - 1, {}};
        case 3: return {"Skill_L", candyType - 1, {}};
        case 4: return {"Skill_T", candyType - 1, {}};
        case 7: return {"ColourBall", 0, {}};
        default: return {};
    }
}

// Kind 0 marks the erasers that the builders add themselves; the default of 1 serves items whose
// table gives no kind. The remaining fields keep their defaults until the caller sets them.
EditorSelectObj item(EditorObjType type, std::string key, EditorPicture picture, int kind = 1) {
    EditorSelectObj made;
    made.mEditorObjType = type;
    made.key = std::move(key);
    made.sp = std::move(picture);
    made.kind = kind;
    return made;
}

}  // namespace

std::vector<EditorSelectObj> initSub(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    for (const foundation::TableRow& row : tables.dDataGameSub) {
        // The index stays -1 for a key outside pictureSubKeys, and the picture then has only the
        // row's key to go by.
        EditorPicture picture{"SubSprite", -1, row.key()};
        for (std::size_t i = 0; i < pictureSubKeys.size(); ++i)
            if (pictureSubKeys[i] == row.key()) picture.index = int(i);
        items.push_back(item(EditorObjType::SUB, row.key(), picture));
    }
    return items;
}

// Called once for pieces and once for refill pieces: both pages hold the same rows and differ in
// the type put on each item.
std::vector<EditorSelectObj> initObj(const foundation::GameTables& tables, EditorObjType type) {
    std::vector<EditorSelectObj> items;
    bool eraser = false;
    for (const foundation::TableRow& row : tables.dDataGameObj) {
        const int kind = row.integer("type");
        eraser = eraser || kind == 0;
        EditorSelectObj made = item(type, row.key(), {"GameObj", kind, row.key()}, kind);
        // A row without a shape counts as shape 1, unlike in initIce, which reads the column
        // unconditionally.
        made.shape = row.has("shape") ? row.integer("shape") : 1;
        // Both pages walk the same table, so logging on one of them lists each key once per build.
        if (type == EditorObjType::OBJ) engine::log::info("OBJKEY = {}", row.key());
        items.push_back(std::move(made));
    }
    // Painting nothing clears a cell; the tables may carry such an entry themselves.
    if (!eraser) items.insert(items.begin(), item(type, "", {}, 0));
    return items;
}

std::vector<EditorSelectObj> initIce(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    bool eraser = false;
    for (const foundation::TableRow& row : tables.dDataIce) {
        const int resType = row.integer("resType");
        eraser = eraser || resType == 0;
        // Pictures start at 0 and resType at 1 for real ice, so resType 3 shows picture 2; an
        // eraser row with resType 0 ends up with -1.
        EditorSelectObj made = item(EditorObjType::ICE, row.key(), {"IceSprite", resType - 1, {}}, resType);
        made.shape = row.integer("shape");
        made.direction = row.integer("direction");
        items.push_back(std::move(made));
    }
    if (!eraser) items.insert(items.begin(), item(EditorObjType::ICE, "", {}, 0));
    return items;
}

std::vector<EditorSelectObj> initTransfer(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    bool eraser = false;
    for (const foundation::TableRow& row : tables.dDataGameTransfer) {
        // Conveyors have their eraser recognised by its key, not by a zero type as on the other
        // pages.
        eraser = eraser || row.key() == conveyorEraser;
        // The picture is found by the key: the belts' pictures are turned by the way each one runs.
        items.push_back(
            item(EditorObjType::TRANSFER, row.key(), {"TransferSprite", row.integer("type") - 1, row.key()}));
    }
    if (!eraser) items.insert(items.begin(), item(EditorObjType::TRANSFER, std::string(conveyorEraser), {}, 0));
    // The start and end markers come from no table and have a type and an eraser of their own.
    // Even an empty table therefore gives four items: the conveyor eraser, "Q", "Z" and the marker
    // eraser.
    items.push_back(item(EditorObjType::TRANSFER2, "Q", {"TransferSprite2", 0, {}}));
    items.push_back(item(EditorObjType::TRANSFER2, "Z", {"TransferSprite2", 1, {}}));
    items.push_back(item(EditorObjType::TRANSFER2, std::string(markerEraser), {}, 0));
    return items;
}

std::vector<EditorSelectObj> initBarrier(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    bool eraser = false;
    for (const foundation::TableRow& row : tables.dDataGameBarrier) {
        // The type serves as picture index and kind alike, with no less one as for ice.
        const int kind = row.integer("type");
        eraser = eraser || kind == 0;
        items.push_back(item(EditorObjType::BARRIER, row.key(), {"GameBarrier", kind, row.key()}, kind));
    }
    if (!eraser) items.insert(items.begin(), item(EditorObjType::BARRIER, "", {}, 0));
    return items;
}

std::vector<EditorSelectObj> initSkill(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    bool eraser = false;
    for (const foundation::TableRow& row : tables.dDataSkill) {
        const int skillType = row.integer("SkillType");
        const int candyType = row.integer("CandyType");
        eraser = eraser || skillType == 0;
        // For example, SkillType 2 with CandyType 3 shows picture 2 of "Skill_V" and has kind 2.
        EditorSelectObj made = item(EditorObjType::SKILL, row.key(), skillPicture(skillType, candyType), skillType);
        // The special that is placed: its colour's key and the file's special id.
        made.Index = candyType;
        items.push_back(std::move(made));
    }
    if (!eraser) items.insert(items.begin(), item(EditorObjType::SKILL, "", {}, 0));
    return items;
}

std::vector<EditorSelectObj> initTop(const foundation::GameTables& tables) {
    std::vector<EditorSelectObj> items;
    for (const foundation::TableRow& row : tables.dDataGameTop) {
        const std::string& key = row.key();
        if (key == "O" || key == "I") {
            // One door row becomes ten items, one per pair, because the pair number is part of
            // what is placed.
            for (int pair = 1; pair <= doorPairs; ++pair) {
                EditorSelectObj made = item(EditorObjType::TOP, key, {"TopSprite", -1, key});
                // Pair 3 gets index 3 as "O" and 13 as "I", the same numbers that coverIndex gives
                // for file index 3.
                made.Index = key == "I" ? doorInBase + pair : pair;
                items.push_back(std::move(made));
            }
        } else if (!chainStageKey(key).empty()) {
            // One chain row becomes four items. For "SZ2" the first index is 30, so sides 1 to 4
            // get 30 to 33, while TopIndex keeps the plain side number.
            for (int side = 1; side <= chainSides; ++side) {
                EditorSelectObj made = item(EditorObjType::TOP, key, {"TopSprite", -1, key});
                made.Index = coverIndex(key, 0) + side - 1;
                made.TopIndex = side;
                items.push_back(std::move(made));
            }
        } else {
            EditorSelectObj made = item(EditorObjType::TOP, key, {"TopSprite", -1, key}, key == coverEraser ? 0 : 1);
            // A key without an index of its own gives -1, which is raised to 0 here. "Z" has 0 as
            // well, so index 0 does not tell covers apart without the key.
            made.Index = std::max(coverIndex(key, 0), 0);
            items.push_back(std::move(made));
        }
    }
    return items;
}

Palettes buildPalettes(const foundation::GameTables& tables) {
    // The order must match the members of Palettes: they all have the same type, so a swapped pair
    // would still compile and fill the wrong pages.
    return {initSub(tables),
            initObj(tables, EditorObjType::OBJ),
            initObj(tables, EditorObjType::OBJDROP),
            initIce(tables),
            initTransfer(tables),
            initBarrier(tables),
            initSkill(tables),
            initTop(tables)};
}

// Matches by prefix, so "SZ13" gives "SZ1". No stage is a prefix of another, so the order of the
// search does not matter.
std::string chainStageKey(std::string_view key) {
    for (std::string_view stage : chainStages)
        if (key.starts_with(stage)) return std::string(stage);
    return {};
}

// The file's index matters only for doors: "I" with 4 gives 14, while "S" gives 21 whatever is
// passed.
int coverIndex(std::string_view key, int fileIndex) {
    if (key == "O") return fileIndex;
    if (key == "I") return doorInBase + fileIndex;
    for (const auto& [known, index] : fixedCoverIndices)
        if (known == key) return index;
    // The stage is empty for a key that is no chain; it then equals none of the stages and the
    // result is -1. A side digit in the key is dropped, so "SZ13" gives 26, the first side.
    const std::string stage = chainStageKey(key);
    for (std::size_t i = 0; i < chainStages.size(); ++i)
        if (chainStages[i] == stage) return chainBase + int(i) * chainSides;
    return -1;
}

int writtenCoverIndex(std::string_view key, int index) {
    // A door-out keeps its pair number whatever it is; a door-in and the other kinds are written less ten.
    if (key == "O") return index;
    if (key == "I") return index - doorInBase;
    // "S" at 21 is written as 11 and the first chain side at 26 as 16; indices up to 10 stay as
    // they are, so "Z" remains 0.
    return index > writtenIndexOffset ? index - writtenIndexOffset : index;
}

std::string colourKeyOfType(const foundation::GameTables& tables, int candyType) {
    // The first row in table order wins when several share the type; with no match the key is
    // empty.
    for (const foundation::TableRow& row : tables.dDataGameObj)
        if (row.integer("type") == candyType) return row.key();
    return {};
}

}  // namespace editor
