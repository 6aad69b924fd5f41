#pragma once
/// The rows of a table read once into a record of the reader's own type, so that code which runs every step looks
/// at fields instead of parsing text. The records keep their place for the table's life: a piece may hold a pointer
/// to its row.
///
///     struct ObjectKind { int type; bool movable; };
///     TypedTable<ObjectKind> kinds(tables.dDataGameObj, [](const TableRow& row) {
///         return ObjectKind{row.integer("type"), row.flag("move")};
///     });
#include "foundation/table.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

namespace foundation {

template <typename Record>
class TypedTable {
public:
    TypedTable() = default;
    /// Reads every row with `read`; its errors name the file, the line and the column.
    template <typename Read>
    TypedTable(const Table& table, Read read) : file_(table.file()) {
        for (const TableRow& row : table) records_.emplace(row.key(), read(row));
    }

    std::size_t size() const { return records_.size(); }
    const Record* find(std::string_view key) const {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : &found->second;
    }
    /// The record; a missing one throws `engine::Error` naming the file.
    const Record& at(std::string_view key) const {
        if (const Record* record = find(key)) return *record;
        throw engine::Error(fmt::format("{}: there is no row \"{}\"", file_, key));
    }

private:
    std::string file_;
    std::map<std::string, Record, std::less<>> records_;
};

}  // namespace foundation
