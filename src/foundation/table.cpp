/*
 * Parses comma-separated text into rows found by key and cells found by column name. Table::parse
 * skips the first line, takes the column names from the second and makes each later line a
 * TableRow. The rows share one TableHeader, through which they resolve names and report file,
 * line, key and column on failure. The last field of each line is dropped and column 0 is the key,
 * so a cell's index is one less than its column's. Quotes have no special meaning: a comma
 * separates wherever it stands.
 */
#include "foundation/table.h"

#include "foundation/numbers.h"

#include <fmt/format.h>

namespace foundation {

// Held through a shared pointer by the table and by each row, so a copied row can still resolve
// names after its table is gone.
struct TableHeader {
    std::string file;
    std::vector<std::string> names;
    std::map<std::string, std::size_t, std::less<>> index;  // column name to its place in `names`
};

namespace {

// file and columns return references, so a table without a header needs lasting empty objects to
// refer to.
const std::string noText;
const std::vector<std::string> noColumns;

// The parts are views into text, which must outlive them. There is at least one part even for
// empty text, so callers may use front and pop_back unchecked; "a,b," gives "a", "b" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

[[noreturn]] void failAt(const std::string& file, std::size_t line, std::string_view problem) {
    throw TableError(fmt::format("{}:{}: {}", file, line, problem));
}

std::shared_ptr<TableHeader> readHeader(std::string_view line, std::string file) {
    auto header = std::make_shared<TableHeader>();
    header->file = std::move(file);
    auto fields = split(line, ',');
    // With "\r\n" line ends and a closing comma, the carriage return falls into this field and
    // goes with it.
    fields.pop_back();  // the last field carries nothing
    constexpr std::size_t headerLine = 2;
    for (const auto field : fields) {
        if (header->index.contains(field))
            failAt(header->file, headerLine, fmt::format("the column \"{}\" is named twice", field));
        header->index.emplace(std::string(field), header->names.size());
        header->names.emplace_back(field);
    }
    return header;
}

}  // namespace

const std::string* TableRow::find(std::string_view column) const {
    // A row may be shorter than the header, and a column past its end counts as missing: with two
    // cells, columns 1 and 2 are found and column 3 gives null.
    const auto found = header_->index.find(column);
    // Column 0 holds the key: it is never a cell.
    if (found == header_->index.end() || found->second == 0 || found->second > cells_.size()) return nullptr;
    return &cells_[found->second - 1];
}

const std::string& TableRow::text(std::string_view column) const {
    if (const std::string* found = find(column)) return *found;
    fail(column, "there is no such column");
}

int TableRow::integer(std::string_view column) const {
    const std::string& cell = text(column);
    if (const auto value = readInt(cell)) return *value;
    fail(column, fmt::format("\"{}\" is not a whole number", cell));
}

float TableRow::number(std::string_view column) const {
    const std::string& cell = text(column);
    if (const auto value = readFloat(cell)) return *value;
    fail(column, fmt::format("\"{}\" is not a number", cell));
}

std::vector<std::string> TableRow::parts(std::string_view column, char separator) const {
    std::vector<std::string> parts;
    for (const auto part : split(text(column), separator)) parts.emplace_back(part);
    return parts;
}

const std::string& TableRow::columnName(std::size_t index) const {
    if (index >= cells_.size()) throw engine::Error(fmt::format("no column {} in row \"{}\"", index, key_));
    // Undoes the shift of find: cell 0 belongs to names[1], because names[0] is the key column.
    return header_->names[index + 1];
}

void TableRow::fail(std::string_view column, std::string_view problem) const {
    throw engine::Error(
        fmt::format("{}:{}: row \"{}\", column \"{}\": {}", header_->file, line_, key_, column, problem));
}

Table Table::parse(std::string_view text, std::string file) {
    const auto lines = split(text, '\n');
    if (lines.size() < 2) failAt(file, 2, "the line of column names is missing");
    Table table;
    // file is moved away here, so the failures below take the name from the header.
    table.header_ = readHeader(lines[1], std::move(file));
    const auto& header = *table.header_;
    // readHeader dropped one field, which is added back for the comparison: "id,a,b," leaves three
    // names, and a row may have up to four fields.
    const std::size_t headerFields = header.names.size() + 1;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        const auto fields = split(lines[i], ',');
        if (fields.size() > headerFields)
            failAt(header.file, line,
                   fmt::format("{} fields, more than the {} of the column names", fields.size(), headerFields));
        const std::string_view key = fields.front();
        // An empty line has the empty key. A text ending in a line break therefore gets one last
        // row without cells, and a second empty line fails here as a duplicate.
        if (const auto other = table.index_.find(key); other != table.index_.end())
            failAt(header.file, line,
                   fmt::format("the row key \"{}\" is already on line {}", key, table.rows_[other->second].line_));
        TableRow row;
        row.header_ = table.header_;
        row.key_ = key;
        row.line_ = int(line);
        // Starts after the key and stops before the last field: "7,x,y," gives the cells "x" and
        // "y".
        for (std::size_t field = 1; field + 1 < fields.size(); ++field) row.cells_.emplace_back(fields[field]);
        // Stores the position that the row is about to take, so it must come before the push_back;
        // a position also stays right while rows_ grows.
        table.index_.emplace(row.key_, table.rows_.size());
        table.rows_.push_back(std::move(row));
    }
    return table;
}

const std::string& Table::file() const {
    return header_ ? header_->file : noText;
}

const std::vector<std::string>& Table::columns() const {
    return header_ ? header_->names : noColumns;
}

const TableRow* Table::find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second];
}

const TableRow& Table::at(std::string_view key) const {
    if (const TableRow* row = find(key)) return *row;
    throw engine::Error(fmt::format("{}: there is no row \"{}\"", header_ ? header_->file : "an empty table", key));
}

}  // namespace foundation
