#pragma once
/// The cell strings of a level file: one per cell and layer, fields joined by '#', usually with a trailing '#'.
/// Field 0 is the key of what stands there; a reserved key means nothing does. Each reader returns one field as
/// text and throws `engine::DataError` when the string has no such field; the level reader adds the file and cell.
///
/// | Layer | 0 | 1 | 2 | 3 |
/// |---|---|---|---|---|
/// | sub (cells) | cell key | colour | origin | (kept) |
/// | obj (pieces) | piece key, "@": field 3 decides | placed special id, "@" none | part index | "@" dealt, "G" no
/// piece, or a key | | top (covers) | cover key, "@" none | cover index | side chains "udlr" of "0"/"1", or "0" | | ice
/// | ice key, "X" none | "0" anchor, "1" covered | "N" | | transfer | conveyor key, "N" none | "0", "1" (Q marker), "2"
/// (Z marker) | | barrier | barrier key, "N" none | "0" |
#include "board/level/board_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace board {

// Reserved keys.
inline constexpr std::string_view randomOrNone = "@";  // obj and top
inline constexpr std::string_view none = "N";          // transfer and barrier
inline constexpr std::string_view noIce = "X";         // ice; in sub, the key the editor gives a new cell
inline constexpr std::string_view noPiece = "G";
inline constexpr std::string_view undealtCell = "K";  // a cell key whose cell gets no dealt piece

/// The fields of a cell string; a trailing '#' adds no empty field.
std::vector<std::string> cellFields(std::string_view cell);
/// Field `index`, or a `DataError` naming the string.
std::string cellField(std::string_view cell, std::size_t index);

std::string GetSubKeyByID(std::string_view cell);
std::string GetSubColorByID(std::string_view cell);
std::string GetSubOriginByID(std::string_view cell);
std::string GetObjKeyByID(std::string_view cell);
std::string GetObjCreateSkillByID(std::string_view cell);
std::string GetObjActionByID(std::string_view cell);
std::string GetObjPicByID(std::string_view cell);
std::string GetObjColorByID(std::string_view cell);
std::string GetObjCreateCandy(std::string_view cell);
std::string GetObjSkillByID(std::string_view cell);
std::string GetTopKeyByID(std::string_view cell);
std::string GetTopIndexByID(std::string_view cell);
std::string GetTopTransferByID(std::string_view cell);
std::string GetIceKeyByID(std::string_view cell);
std::string GetIceTpyeByID(std::string_view cell);

/// The special that a level file's id places: 1 H, 2 V, 3 L, 4 T, 7 the colour ball, any other none.
CreateSkillType GetCreateSkillTypeForID(int id);

}  // namespace board
