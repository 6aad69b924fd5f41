/*
 * Reads the level file's cell strings, whose fields are separated by '#'. The named getters are
 * fixed positions passed to cellField, which splits the whole string on each call and throws when
 * the position is missing. The same position goes by different names for different kinds of cell,
 * so the caller has to know which kind it holds. Values come back as text, and turning them into
 * numbers is left to the caller.
 */
#include "board/level/cell_strings.h"

#include "engine/core/error.h"

namespace board {

std::vector<std::string> cellFields(std::string_view cell) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // "5##2" gives "5", an empty field and "2", but a '#' at the very end adds nothing: "5#"
    // leaves start equal to the size after one field. An empty string gives no fields, so even
    // field 0 is then missing.
    while (start < cell.size()) {
        const std::size_t hash = cell.find('#', start);
        if (hash == std::string_view::npos) {
            fields.emplace_back(cell.substr(start));
            break;
        }
        fields.emplace_back(cell.substr(start, hash - start));
        start = hash + 1;
    }
    return fields;
}

std::string cellField(std::string_view cell, std::size_t index) {
    auto fields = cellFields(cell);
    if (index >= fields.size())
        throw engine::DataError("the cell \"" + std::string(cell) + "\" has no field " + std::to_string(index));
    return std::move(fields[index]);
}

std::string GetSubKeyByID(std::string_view cell) {
    return cellField(cell, 0);
}
std::string GetSubColorByID(std::string_view cell) {
    return cellField(cell, 1);
}
std::string GetSubOriginByID(std::string_view cell) {
    return cellField(cell, 2);
}
std::string GetObjKeyByID(std::string_view cell) {
    return cellField(cell, 0);
}
std::string GetObjCreateSkillByID(std::string_view cell) {
    return cellField(cell, 1);
}
// Reads the same position as GetObjCreateSkillByID; which name fits depends on the object in the
// cell.
std::string GetObjActionByID(std::string_view cell) {
    return cellField(cell, 1);
}
std::string GetObjPicByID(std::string_view cell) {
    return cellField(cell, 2);
}
std::string GetObjColorByID(std::string_view cell) {
    return cellField(cell, 2);
}
std::string GetObjCreateCandy(std::string_view cell) {
    return cellField(cell, 3);
}
std::string GetObjSkillByID(std::string_view cell) {
    return cellField(cell, 3);
}
std::string GetTopKeyByID(std::string_view cell) {
    return cellField(cell, 0);
}
std::string GetTopIndexByID(std::string_view cell) {
    return cellField(cell, 1);
}
std::string GetTopTransferByID(std::string_view cell) {
    return cellField(cell, 2);
}
std::string GetIceKeyByID(std::string_view cell) {
    return cellField(cell, 0);
}
std::string GetIceTpyeByID(std::string_view cell) {
    return cellField(cell, 1);
}

// Written as a switch because a plain cast would let 0, 5 or 6 through as values with no member;
// here they become NONE, like any other unlisted number.
CreateSkillType GetCreateSkillTypeForID(int id) {
    switch (id) {
        case 1: return CreateSkillType::H_SKILL;
        case 2: return CreateSkillType::V_SKILL;
        case 3: return CreateSkillType::L_SKILL;
        case 4: return CreateSkillType::T_SKILL;
        case 7: return CreateSkillType::C_SKILL;
        default: return CreateSkillType::NONE;
    }
}

}  // namespace board
