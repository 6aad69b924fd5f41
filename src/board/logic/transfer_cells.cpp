/*
 * Splits a cell's transfer string into key and marker, and turns keys into grid steps. The kind of
 * a key comes from the transfer table, while its steps come from the two constant lists here, so a
 * new key needs an entry in both. Nothing is cached: each call for a cell on the board splits its
 * string again.
 */
#include "board/logic/transfer_cells.h"

#include "board/level/cell_strings.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <string_view>

namespace board {
namespace {

// Both steps are offsets from the cell itself: CDL at (4, 4) leads to (5, 4) and is entered from
// (4, 5).
struct BeltKey {
    std::string_view key;
    glm::ivec2 next;   // where it leads
    glm::ivec2 entry;  // where it comes in from
};

// Steps are (row, column), and up raises the row number.
constexpr glm::ivec2 up{1, 0}, down{-1, 0}, left{0, -1}, right{0, 1};

// A corner's band joins two edges of its cell; a "...2" corner runs the same band the other way round.
constexpr BeltKey beltKeys[] = {
    {"CDL", up, right},    {"CDL2", right, up},   {"CDR", left, up},   {"CDR2", up, left},
    {"CUL", right, down},  {"CUL2", down, right}, {"CUR", down, left}, {"CUR2", left, down},
    {"LHLR", right, left}, {"LHRL", left, right}, {"LVUD", down, up},  {"LVDU", up, down},
};

constexpr std::pair<std::string_view, glm::ivec2> trackKeys[] = {{"JU", up}, {"JD", down}, {"JL", left}, {"JR", right}};

const BeltKey* beltKey(std::string_view key) {
    for (const BeltKey& belt : beltKeys)
        if (belt.key == key) return &belt;
    return nullptr;
}

}  // namespace

// The function is compared as text, so a value such as "01" counts as neither kind.
TransferKind transferKind(const std::string& key) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameTransfer.find(key);
    if (!row) return TransferKind::none;
    const std::string function = row->text("function");
    return function == "1" ? TransferKind::track : function == "2" ? TransferKind::conveyor : TransferKind::none;
}

TransferCell transferCell(const LevelManager& level, int row, int col) {
    const Size size = level.GribVisibleSize;
    // Height bounds the rows and width the columns; the test must precede the at() calls below,
    // which throw outside the layer.
    if (row < 0 || col < 0 || row >= size.height || col >= size.width) return {std::string(none), "0"};
    const auto fields = cellFields(level.transfer.at(std::size_t(row)).at(std::size_t(col)));
    // A string with a single field gets the marker "0", so it neither starts nor ends anything.
    TransferCell cell{fields.empty() ? std::string(none) : fields[0], fields.size() > 1 ? fields[1] : "0"};
    if (cell.key != none) cell.kind = transferKind(cell.key);
    return cell;
}

TransferCell transferCell(int row, int col) {
    return transferCell(LevelManager::Instance(), row, col);
}

std::optional<glm::ivec2> transferStep(const std::string& key) {
    if (const BeltKey* belt = beltKey(key)) return belt->next;
    for (const auto& [name, step] : trackKeys)
        if (name == key) return step;
    return std::nullopt;
}

std::optional<glm::ivec2> beltEntryStep(const std::string& key) {
    if (const BeltKey* belt = beltKey(key)) return belt->entry;
    return std::nullopt;
}

}  // namespace board
