/*
 * Registers the make subcommand and does its work: it summarises the hand-made levels, composes
 * and writes the rest one after another, then rebuilds two tables from the summaries of both. The
 * composer is handed a judge that runs each candidate through the game's own loader, and a refusal
 * sends it on to its next attempt. State about earlier levels is carried from level to level, so
 * the loops must run in rising order. Failures travel as exceptions up to the command, which turns
 * them into exit code 1.
 */
#include "make_command.h"

#include "make_composer.h"
#include "make_tables.h"

#include "board/level/level_manager.h"
#include "feed_check.h"
#include "goal_check.h"
#include "level_reader.h"

#include "engine/core/log.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace levels {
namespace {

namespace fs = std::filesystem;

// The composer keeps its own copies of these limits, for its difficulty scale and for the "_1" in
// level names, so change them together.
constexpr int lastHandLevel = 40, lastLevel = 800, lastVariantLevel = 100;

struct MakeOptions {
    std::string out = "data/Data/level";
    std::string hand;  // where levels 1 to 40 are read; the output folder when empty
    std::string tables = "data/Data";
    std::string drawings = "tools/levels";
};

// Level 100 gives "lv100_1.txt" and level 101 "lv101.txt".
std::string fileName(int number) {
    return "lv" + std::to_string(number) + (number <= lastVariantLevel ? "_1" : "") + ".txt";
}

// Binary mode leaves line endings as they are, so callers that split lines must expect a trailing
// '\r'. An empty result means the file could not be opened.
std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

/// The lines of a table before its rows: its comments and its column line.
std::vector<std::string> headerOf(const fs::path& file, const std::string& columns) {
    std::vector<std::string> header;
    if (const auto text = readText(file)) {
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            header.push_back(line);
            // The column line must match exactly once '\r' is gone. If it never turns up, the
            // lines gathered so far are dropped and the header is the column line alone.
            if (line == columns) return header;
        }
    }
    return {columns};
}

/// Each composed level is read by the game's loader and put to the checks of `check`, so that only a level the
/// game takes, whose goals can be met and whose every cell is fed, is written.
Judge checkedByTheGame(const LevelReader& reader) {
    // The judge holds the reader by reference, so the reader must outlive every composer that uses
    // it; make() declares it first for that reason.
    return [&reader](const LevelDraft& level) -> std::optional<std::string> {
        if (auto refused = reader.readText(levelText(level), "lv" + level.name + ".txt")) return refused;
        // The checks look at the shared LevelManager and not at the draft, so the read above has
        // to come before them.
        const board::LevelManager& read = board::LevelManager::Instance();
        Faults faults = goalFaults(read);
        const Faults unfed = feedFaults(read);
        faults.insert(faults.end(), unfed.begin(), unfed.end());
        if (faults.empty()) return std::nullopt;
        // Only the first fault is reported, a goal fault ahead of a feed fault. The composer keeps
        // this text as its reason for refusing and shows it if all attempts run out.
        return faults.front().where + " " + faults.front().what;
    };
}

int make(const MakeOptions& options) {
    const fs::path out = options.out, hand = options.hand.empty() ? options.out : options.hand;
    const fs::path drawings = options.drawings;
    const LevelReader reader{fs::path{}};
    // Built before any folder is created or file written, so a run without shapes or layouts stops
    // with nothing changed.
    Composer composer(readDrawings(drawings / "shapes.txt", "shape", "#.x"),
                      readDrawings(drawings / "motifs.txt", "motif", ".123"),
                      readTuning((drawings / "tuning.txt").string()), checkedByTheGame(reader));
    fs::create_directories(out);

    std::vector<LevelSummary> summaries;
    CampaignSoFar soFar;
    for (int n = 1; n <= lastHandLevel; ++n) {
        const fs::path file = hand / fileName(n);
        const auto text = readText(file);
        if (!text) continue;  // a hand level not drawn yet
        summaries.push_back(summarise(n, *text, file.string()));
        // The composer looks at the kinds of the two levels before the one it makes, so hand
        // levels 39 and 40 affect 41. A skipped level has no entry and bans nothing.
        soFar.kinds[n] = summaries.back().kind;
    }
    // Kept apart from the boards in soFar: the composer retries when it repeats one of its own
    // boards, but a match with a hand-made one ends the run.
    std::set<std::string> handBoards;
    for (const LevelSummary& level : summaries) handBoards.insert(level.board);
    for (int n = lastHandLevel + 1; n <= lastLevel; ++n) {
        const LevelDraft level = composer.compose(n, soFar);
        const std::string text = levelText(level);
        const fs::path file = out / fileName(n);
        writeText(file, text);
        // Summarised from the written text, just as hand levels are, so the tables treat both
        // alike.
        summaries.push_back(summarise(n, text, file.string()));
        if (handBoards.contains(summaries.back().board))
            throw std::runtime_error(file.string() + ": the same board as a hand-made level");
    }

    const fs::path select = fs::path(options.tables) / "levelSelect.txt";
    const fs::path guide = fs::path(options.tables) / "GameGuide.txt";
    fs::create_directories(options.tables);
    // Both headers must be read before the writes below, which truncate the same files.
    const auto selectHeader = headerOf(select, "key,type,iNumber,");
    const auto guideHeader = headerOf(guide, "key,Number,Animation,Explain,ATime,");
    writeText(select, levelSelectTable(selectHeader, summaries));
    writeText(guide, hintTable(guideHeader, summaries));
    engine::log::info("make: wrote levels {} to {} into {}, and {} and {}", lastHandLevel + 1, lastLevel, out.string(),
                      select.string(), guide.string());
    return 0;
}

}  // namespace

void addMakeCommand(CLI::App& app, Command& chosen) {
    // Shared because the options are filled in at parsing, after this function has returned; the
    // callback's copy keeps them alive until then, and the stored command's copy until it runs.
    auto options = std::make_shared<MakeOptions>();
    CLI::App* command = app.add_subcommand("make", "Compose levels 41 to 800 and rewrite the level tables.");
    command->add_option("--out", options->out, "folder the level files are written to")->capture_default_str();
    command->add_option("--hand", options->hand, "folder of the hand-made levels 1 to 40 (default: --out)");
    command->add_option("--tables", options->tables, "folder of levelSelect.txt and GameGuide.txt")
        ->capture_default_str();
    command->add_option("--drawings", options->drawings, "folder of shapes.txt, motifs.txt and tuning.txt")
        ->capture_default_str();
    // Parsing only stores the work in chosen, which must still exist at that time; nothing is
    // composed until the caller runs it.
    command->callback([options, &chosen] {
        chosen = [options] {
            try {
                return make(*options);
            } catch (const std::exception& error) {
                engine::log::error("make: {}", error.what());
                return 1;
            }
        };
    });
}

}  // namespace levels
