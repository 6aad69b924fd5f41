/*
 * Turns a text file of character grids into named drawings in one pass, with a flag telling
 * whether a drawing is open; the first bad line throws, so a caller gets the complete list or
 * nothing.
 */
#include "make_drawings.h"

#include <fstream>
#include <stdexcept>

namespace levels {

std::vector<Drawing> readDrawings(const std::filesystem::path& file, const std::string& keyword,
                                  const std::string& allowed) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Drawing> drawings;
    bool inside = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // CRLF line ends can leave a '\r' here. It goes first, or a blank line would not count as
        // empty and a row would fail the character check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + what);
        };
        if (line.empty()) {
            inside = false;
            continue;
        }
        if (line.starts_with(keyword + " ")) {
            drawings.push_back({line.substr(keyword.size() + 1), {}});
            inside = true;
            continue;
        }
        if (!inside) {
            if (line.front() != '#') fail("a row outside a drawing");
            continue;
        }
        if (line.find_first_not_of(allowed) != std::string::npos) fail("a character that is not one of " + allowed);
        std::vector<std::string>& rows = drawings.back().rows;
        if (!rows.empty() && rows.front().size() != line.size()) fail("a row of another width");
        rows.push_back(line);
    }
    return drawings;
}

}  // namespace levels
