#pragma once
/// One of the game's comma-separated tables: rows of text cells by row key, in the order of the file.
///
/// The file format: line 1 is a comment and is skipped; line 2 holds the column names; every later line is a row
/// whose first field is its key. The last field of every line is dropped, so every line ends with a "," (or an
/// extra field that carries nothing). A line of two fields or fewer is a row without cells, and a line feed after
/// the last row adds a row with an empty key, so the shipped files end without one. A row may have fewer fields
/// than the header, never more. Cells stay text; the typed getters parse them where they are read.
///
///     const auto& row = tables.dDataGameObj.at("A");
///     if (row.flag("move")) kind = row.integer("type");
#include "engine/core/error.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// A table file that cannot be read; the message starts with the file and, where there is one, the line:
/// "data/Data/Sign.txt:5: the row key "1" is already on line 3".
class TableError : public engine::DataError {
public:
    using engine::DataError::DataError;
};

/// The column names that the rows of one table share.
struct TableHeader;

class TableRow {
public:
    const std::string& key() const { return key_; }
    /// The row's line in its file, counted from 1.
    int line() const { return line_; }

    bool has(std::string_view column) const { return find(column) != nullptr; }
    /// The cell, or null when the row has no such column.
    const std::string* find(std::string_view column) const;

    // These throw `engine::Error`, naming the file, the line and the column, for a missing column or a bad number.
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    float number(std::string_view column) const;
    /// Whether the cell says yes ("Y").
    bool flag(std::string_view column) const { return text(column) == "Y"; }
    /// The cell split at `separator` ("A|B|C"); an empty cell gives one empty part.
    std::vector<std::string> parts(std::string_view column, char separator = '|') const;

    /// The columns that the row holds, in order, with their cells.
    std::size_t size() const { return cells_.size(); }
    const std::string& columnName(std::size_t index) const;
    const std::string& cell(std::size_t index) const { return cells_.at(index); }

private:
    friend class Table;

    [[noreturn]] void fail(std::string_view column, std::string_view problem) const;

    std::shared_ptr<const TableHeader> header_;
    std::string key_;
    std::vector<std::string> cells_;  // the cell of column i + 1 (column 0 holds the key)
    int line_ = 0;
};

class Table {
public:
    /// An empty table that no file filled.
    Table() = default;
    /// Reads a table's text; `file` names it in errors. Throws `TableError`.
    static Table parse(std::string_view text, std::string file);

    /// The file that the table was read from, as errors name it.
    const std::string& file() const;
    /// The column names of the header, the key column's first.
    const std::vector<std::string>& columns() const;

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const TableRow* find(std::string_view key) const;
    /// The row; a missing one throws `engine::Error` naming the file.
    const TableRow& at(std::string_view key) const;

    /// The rows in the order of the file.
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::shared_ptr<const TableHeader> header_;
    std::vector<TableRow> rows_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace foundation
