#pragma once
/// The hand-drawn pictures the composed levels are built from: board shapes and obstacle layouts, kept as text
/// files of small character grids, each under a line naming it.
#include <filesystem>
#include <string>
#include <vector>

namespace levels {

/// One named drawing; rows are listed top first, as the player sees them.
struct Drawing {
    std::string name;
    std::vector<std::string> rows;

    int height() const { return int(rows.size()); }
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    char at(int row, int col) const { return rows[std::size_t(row)][std::size_t(col)]; }
};

/// Reads every drawing that starts with a line "`keyword` NAME" from `file`. Lines starting with '#' before a
/// drawing are comments; a blank line ends a drawing. Throws `std::runtime_error` naming the file and line when a
/// drawing's rows differ in width or use a character outside `allowed`.
std::vector<Drawing> readDrawings(const std::filesystem::path& file, const std::string& keyword,
                                  const std::string& allowed);

}  // namespace levels
