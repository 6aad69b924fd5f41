#pragma once
/// The bench's own levels: a board drawn as text written as level 1 of a data folder that belongs to one measured
/// run and goes with it. A board is given top row first, one character a cell: "A" to "F" a candy, "*" a colour
/// ball, "?" a cell dealt at random.
#include "app/text_level.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

/// A bench level: a long goal and five colours unless a row says otherwise.
struct DrawnLevel : app::TextLevel {
    DrawnLevel() {
        goals = R"([{"A": 999}])";
        moves = 30;
        colours = R"({"A": 1, "B": 1, "C": 1, "D": 1, "E": 1})";
    }
};

/// A data folder of the bench's own in the temporary folder, removed when the run ends.
class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("vantrope-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Data" / "level");
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Where the run keeps its save, so that the player's own is never touched.
    std::filesystem::path save() const { return path_ / "save"; }

    /// Writes `level` as level 1 of this folder.
    void writeLevel(const DrawnLevel& level) const { app::writeTextLevel(level, path_); }

private:
    std::filesystem::path path_;
};

}  // namespace bench
