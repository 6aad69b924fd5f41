#include "engine/core/error.h"
#include "entries.h"
#include "foundation/config.h"
#include "foundation/table.h"

#include <string>

namespace fuzz {

namespace {

/// Reads one cell by every getter the game uses; a getter may refuse the cell only with its own error.
void readCell(const foundation::TableRow& row, const std::string& column) {
    if (row.find(column) == nullptr) {
        if (row.has(column)) throw EntryFault("a row has a column that it cannot find");
    }
    for (int getter = 0; getter < 4; ++getter) {
        try {
            switch (getter) {
                case 0: (void)row.integer(column); break;
                case 1: (void)row.number(column); break;
                case 2: (void)row.flag(column); break;
                default: (void)row.parts(column); break;
            }
        } catch (const engine::Error&) {
            // A missing column or a cell that is not a number: what the game's readers are told.
        }
    }
}

void readEveryCell(const foundation::Table& table) {
    for (const foundation::TableRow& row : table) {
        if (table.find(row.key()) != &row) throw EntryFault("a row is not found by its own key");
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string& name = row.columnName(i);
            const std::string* cell = row.find(name);
            if (!cell || *cell != row.cell(i)) throw EntryFault("a cell is not found by its column's name");
        }
        for (const std::string& column : table.columns()) readCell(row, column);
    }
}

}  // namespace

Outcome feedTable(std::string_view bytes) {
    try {
        if (!bytes.empty() && bytes.front() == '=') {
            (void)foundation::Config::parse(bytes.substr(1), "fuzz-config.txt");
            return Outcome::taken;
        }
        readEveryCell(foundation::Table::parse(bytes, "fuzz-table.txt"));
    } catch (const engine::DataError&) {
        return Outcome::refused;
    }
    return Outcome::taken;
}

}  // namespace fuzz
