/*
 * Draws a range of levels onto one PNG. A forked child shoots each board and leaves raw pixels in
 * a temporary folder, in a file named after the level. Once all children have ended, the parent
 * lays the tiles out in a grid, puts a plain tile where one cannot be read, and writes each
 * level's number below. A failed level therefore costs its own tile and the exit code, not the
 * sheet.
 */
#include "sheet.h"

#include "board_shot.h"
#include "engine/core/log.h"
#include "engine/render/png.h"
#include "sheet_image.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace levels {
namespace {

namespace fs = std::filesystem;

constexpr int defaultTile = 180;
constexpr int labelHeight = 28, digitHeight = 15, gap = 6;
// The bytes are red, green, blue and alpha from the top one down, as setPixel unpacks them.
constexpr std::uint32_t sheetColour = 0x100d1aff, labelColour = 0xf4ecd8ff, failedColour = 0x7a1f2bff;

struct SheetOptions {
    std::string levels;
    std::string out;
    int columns = 10;
    int tile = defaultTile;  // the side of a board's tile, in pixels
    std::string data;
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
};

/// "A-B" or "A" as a range of levels; false when it is neither.
bool parseRange(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    try {
        // stoi stops quietly at the first character it cannot use, so the count it used must match
        // the part's length: 12x-15 uses 2 of 3 characters and is refused.
        std::size_t used = 0;
        first = std::stoi(text.substr(0, dash), &used);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        // An end missing after the dash, as in 3-, makes stoi throw, as does a number too big for
        // an int.
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1), &used);
        if (dash != std::string::npos && used != text.size() - dash - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return first >= 1 && first <= last;
}

// A child's tile travels back as a file of raw pixels: only the child has the game in it.
void writeTile(const fs::path& file, const engine::Pixels& tile) {
    // No size is stored with the pixels, so the reader has to be given the same tile side.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(tile.rgba.data()), std::streamsize(tile.rgba.size()));
}

std::optional<engine::Pixels> readTile(const fs::path& file, int tileSide) {
    std::ifstream in(file, std::ios::binary);
    engine::Pixels tile{tileSide, tileSide,
                        std::vector<std::uint8_t>(std::size_t(tileSide) * std::size_t(tileSide) * 4)};
    // A missing or short file gives nothing, which compose turns into a tile of the failed colour.
    if (!in.read(reinterpret_cast<char*>(tile.rgba.data()), std::streamsize(tile.rgba.size()))) return std::nullopt;
    return tile;
}

// It must not return: the child would otherwise go on with the parent's loop and fork children of
// its own.
[[noreturn]] void shootInChild(int level, const SheetOptions& options, const fs::path& tile) {
    int status = 0;
    try {
        writeTile(tile, shootBoard(level, options.data, options.tile));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level %d cannot be shot: %s\n", level, error.what());
        status = 1;
    }
    // _exit does not flush the C streams, so the message above could be lost without this.
    std::fflush(nullptr);
    _exit(status);  // the game's managers are not torn down: the parent goes on alone
}

/// Shoots every level, `jobs` children at a time; answers the levels that failed.
std::vector<int> shootAll(int first, int last, const SheetOptions& options, const fs::path& folder) {
    std::map<pid_t, int> running;
    std::vector<int> failed;
    int shot = 0;
    const auto reap = [&] {
        int status = 0;
        // Blocks until some child ends, which is what holds the loop below to its number of jobs.
        const pid_t done = wait(&status);
        if (done <= 0) return;
        // A child killed by a signal has not exited in this sense and counts as failed too. The
        // level must be looked up before the entry is erased.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(running[done]);
        running.erase(done);
        std::fprintf(stderr, "\rshot %d of %d levels", ++shot, last - first + 1);
    };
    for (int level = first; level <= last; ++level) {
        while (int(running.size()) >= options.jobs) reap();
        // The child flushes every stream before it ends, so text left in a buffer here would be
        // printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) shootInChild(level, options, folder / std::to_string(level));
        // A failed fork costs this level only, and the loop goes on with the next.
        if (child < 0) {
            failed.push_back(level);
            continue;
        }
        running[child] = level;
    }
    while (!running.empty()) reap();
    std::fprintf(stderr, "\n");
    // Children end in any order, so the list is put back into level order for the report.
    std::sort(failed.begin(), failed.end());
    return failed;
}

engine::Pixels compose(int first, int last, int columns, int tileSide, const fs::path& folder) {
    const int count = last - first + 1;
    // No more columns than boards, so a short range leaves no empty space on the right.
    columns = std::clamp(columns, 1, count);
    // Rounds up: 15 boards in 10 columns take (15 + 9) / 10 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = tileSide + gap, cellHeight = tileSide + labelHeight + gap;
    // Each cell brings the gap to its right and below it; the one added here is for the left and
    // top edges. Ten columns of 180 make 6 + 10 * 186 = 1866 pixels.
    engine::Pixels sheet = filled(gap + columns * cellWidth, gap + rows * cellHeight, sheetColour);
    for (int i = 0; i < count; ++i) {
        // With those sizes the board at index 12 is in column 2 of row 1, so x is 6 + 2 * 186 =
        // 378 and y is 6 + 214 = 220.
        const int x = gap + (i % columns) * cellWidth, y = gap + (i / columns) * cellHeight;
        const auto tile = readTile(folder / std::to_string(first + i), tileSide);
        paste(sheet, tile ? *tile : filled(tileSide, tileSide, failedColour), x, y);
        // The digits are centred in the label strip: (28 - 15) / 2 leaves 6 pixels above them.
        writeNumber(sheet, first + i, x + tileSide / 2, y + tileSide + (labelHeight - digitHeight) / 2, digitHeight,
                    labelColour);
    }
    return sheet;
}

int runSheet(const SheetOptions& options) {
    int first = 0, last = 0;
    if (!parseRange(options.levels, first, last)) {
        engine::log::error("--levels {} is no range of levels such as 1-15", options.levels);
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("vantrope-sheet-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::vector<int> failed = shootAll(first, last, options, folder);
    const engine::Pixels sheet = compose(first, last, options.columns, options.tile, folder);
    // The tiles are needed until compose has read them, so the folder goes only now.
    fs::remove_all(folder);
    if (!engine::savePng(sheet, options.out)) return 1;
    for (const int level : failed) engine::log::error("level {} has no board on the sheet", level);
    std::printf("%s: %d boards, %d failed\n", options.out.c_str(), last - first + 1 - int(failed.size()),
                int(failed.size()));
    // The sheet has been saved even when this answers 1 for failed levels; 2 is kept for a bad
    // range.
    return failed.empty() ? 0 : 1;
}

}  // namespace

void addSheetCommand(CLI::App& app, Command& chosen) {
    auto options = std::make_shared<SheetOptions>();
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of the boards of a range of levels");
    sheet->add_option("--levels", options->levels, "the levels, as A-B")->required();
    sheet->add_option("--out", options->out, "the PNG file to write")->required();
    sheet->add_option("--columns", options->columns, "boards in a row")->check(CLI::PositiveNumber);
    sheet->add_option("--tile", options->tile, "the side of a board's tile in pixels (default 180)")
        ->check(CLI::Range(48, 720));
    sheet->add_option("--data", options->data, "a resource folder read before the shipped one");
    sheet->add_option("--jobs", options->jobs, "levels shot at once (default: every core)")->check(CLI::PositiveNumber);
    // Parsing only stores the job. The options are shared with it because they must outlive this
    // function.
    sheet->callback([options, &chosen] { chosen = [options] { return runSheet(*options); }; });
}

}  // namespace levels
