#pragma once
/// The transfer layer of a level: which cells are belts and tracks, where each one leads, and where a belt comes in
/// from. A cell's transfer string is its key (field 0) and its marker (field 1): "1" the first cell of a belt or
/// the source of a track, "2" a belt's last cell. The transfer table's "function" says what a key is.
#include "board/level/level_manager.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace board {

enum class TransferKind { none, track, conveyor };

struct TransferCell {
    std::string key;  // "N" where there is none
    std::string marker;
    TransferKind kind = TransferKind::none;

    bool starts() const { return marker == startMarker; }
    bool ends() const { return marker == endMarker; }

    static constexpr const char* startMarker = "1";
    static constexpr const char* endMarker = "2";
};

/// The transfer cell of (row, col) in a level's layer; `none` off the board.
TransferCell transferCell(const LevelManager& level, int row, int col);
/// The same, in the level being played.
TransferCell transferCell(int row, int col);
/// What the table says a key is: "1" a track, "2" a belt, anything else (or no row) neither.
TransferKind transferKind(const std::string& key);
/// The step (rows, columns) from a belt's or a track's cell to the next one, by its key; none for other keys.
std::optional<glm::ivec2> transferStep(const std::string& key);
/// The cell from which a belt runs into the cell of this key: the side opposite the one it leaves by, round the
/// corner for a corner piece. None for keys that are not belts.
std::optional<glm::ivec2> beltEntryStep(const std::string& key);

}  // namespace board
