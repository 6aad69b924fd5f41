/*
 * Gathers level files, reads them one at a time through a single LevelReader, prints their faults
 * and turns the tally into an exit code. The reader loads into the shared LevelManager instance,
 * so a file's name, goals and feeding are all examined before the next file is read. The map from
 * file name to level name fills up along the way and goes to the campaign check, which runs only
 * when no files were named.
 */
#include "check.h"

#include "board/level/level_manager.h"
#include "campaign_check.h"
#include "engine/core/log.h"
#include "feed_check.h"
#include "goal_check.h"
#include "level_reader.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace levels {
namespace {

namespace fs = std::filesystem;

struct CheckOptions {
    std::vector<std::string> files;
    std::string data;
};

std::vector<fs::path> levelFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory iteration promises no order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

void print(const std::string& file, const Faults& faults) {
    for (const Fault& fault : faults) fmt::print("{}: {} {}\n", file, fault.where, fault.what);
}

/// Checks one file; answers whether it is sound, and records the "name" it holds.
bool checkFile(const LevelReader& reader, const fs::path& path, std::map<std::string, std::string>& names) {
    const std::string file = path.filename().string();
    if (const auto refused = reader.read(path)) {
        fmt::print("{}\n", *refused);
        names[file] = campaignName(file);  // its name cannot be read; the refusal says enough
        return false;
    }
    const board::LevelManager& level = board::LevelManager::Instance();
    names[file] = level.LevelName;
    Faults faults = goalFaults(level);
    const Faults unfed = feedFaults(level);
    faults.insert(faults.end(), unfed.begin(), unfed.end());
    print(file, faults);
    return faults.empty();
}

int runCheck(const CheckOptions& options) {
    std::unique_ptr<LevelReader> reader;
    try {
        // Starting the reader starts the game, which may throw. That answers 2, kept apart from
        // the 1 that stands for faulty levels.
        reader = std::make_unique<LevelReader>(options.data);
    } catch (const std::exception& error) {
        engine::log::error("the game's tables cannot be read: {}", error.what());
        return 2;
    }
    const bool wholeFolder = options.files.empty();
    std::vector<fs::path> files(options.files.begin(), options.files.end());
    if (wholeFolder) {
        // A data folder without a Data/level of its own still goes to the reader, but the levels
        // checked are then the shipped ones.
        const fs::path folder = options.data.empty() || !fs::is_directory(fs::path(options.data) / "Data" / "level")
                                    ? reader->shippedLevels()
                                    : fs::path(options.data) / "Data" / "level";
        files = levelFiles(folder);
    }
    std::map<std::string, std::string> names;
    int failed = 0;
    // Counts files, not faults: a file with five faults adds 1.
    for (const fs::path& file : files) failed += checkFile(*reader, file, names) ? 0 : 1;
    int campaign = 0;
    if (wholeFolder) {
        const Faults faults = campaignFaults(names);
        for (const Fault& fault : faults) fmt::print("{}: {}\n", fault.where, fault.what);
        campaign = int(faults.size());
    }
    if (failed == 0 && campaign == 0) {
        fmt::print("{} level files checked: every one loads, its goals can be met and every cell is fed\n",
                   files.size());
        return 0;
    }
    fmt::print("{} of {} level files failed{}\n", failed, files.size(),
               campaign ? fmt::format(", and the campaign has {} faults", campaign) : "");
    return 1;
}

}  // namespace

void addCheckCommand(CLI::App& app, Command& chosen) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* check = app.add_subcommand("check", "Check level files as the game reads them, and the campaign");
    check->add_option("files", options->files, "level files to check; none: the whole level folder")
        ->check(CLI::ExistingFile);
    check->add_option("--data", options->data, "a resource folder read before the shipped one");
    // Parsing runs this callback, which only stores the work; main runs it afterwards. The shared
    // pointer keeps the options alive once this function has returned, because CLI11 writes into
    // them while parsing. The command is captured by reference and must outlive the parse.
    check->callback([options, &chosen] { chosen = [options] { return runCheck(*options); }; });
}

}  // namespace levels
