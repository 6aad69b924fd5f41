// The campaign as shipped: `make` gives back exactly the shipped files, and the level files keep the campaign's
// rules (goal kinds, boards, hint pages, the level-select table, goals that the board can meet).
#include "make_catalogue.h"
#include "make_tables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace levels {
namespace {

namespace fs = std::filesystem;

constexpr int lastLevel = 800, firstComposed = 41, lastVariantLevel = 100;
constexpr int colourOpening = 10;  // the first ten levels teach lines alone: all of them colour goals
constexpr int fewestShapes = 100, fewestMoves = 12, mostMoves = 45;
const fs::path source = SOURCE_DIR;
const fs::path shippedLevels = source / "data/Data/level";

// Levels up to 100 carry a variant suffix: 100 gives "lv100_1.txt" and 101 gives "lv101.txt".
std::string fileName(int n) {
    return "lv" + std::to_string(n) + (n <= lastVariantLevel ? "_1" : "") + ".txt";
}

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that cannot be
// opened reads as empty text.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the end of the text adds no empty last line, and a carriage return stays on its
// line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// Every shipped level, by number, parsed.
std::map<int, nlohmann::json> shipped() {
    // Numbers without a file are left out, so the map can have gaps.
    std::map<int, nlohmann::json> levels;
    for (int n = 1; n <= lastLevel; ++n)
        if (fs::exists(shippedLevels / fileName(n)))
            levels[n] = nlohmann::json::parse(readText(shippedLevels / fileName(n)));
    return levels;
}

// Skips the same numbers as shipped() and goes upwards, so every summary has its parsed level
// there and the first use of an obstacle is met first.
std::vector<LevelSummary> summaries() {
    std::vector<LevelSummary> out;
    for (int n = 1; n <= lastLevel; ++n)
        if (fs::exists(shippedLevels / fileName(n)))
            out.push_back(summarise(n, readText(shippedLevels / fileName(n)), fileName(n)));
    return out;
}

TEST(Make, WritesExactlyTheShippedLevelsAndTables) {
    // The process number keeps runs at the same time out of each other's folder; a leftover from
    // an earlier process with that number is cleared next.
    const fs::path out = fs::temp_directory_path() / ("vantrope-make-" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    // The tables keep their header lines from the files they replace.
    for (const char* table : {"levelSelect.txt", "GameGuide.txt"})
        fs::copy_file(source / "data/Data" / table, out / table);
    // Both output streams go to one log, which the assertion below prints if the tool fails.
    const std::string command = std::string(LEVELS_TOOL) + " make --out " + (out / "level").string() + " --hand " +
                                shippedLevels.string() + " --tables " + out.string() + " --drawings " +
                                (source / "tools/levels").string() + " > " + (out / "log").string() + " 2>&1";
    // Stops here on failure, since the files would not be worth comparing; the folder then stays,
    // with its log.
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(out / "log");
    // Levels 1 to 40 are not compared: the comparison starts at the first composed level. The
    // first difference ends the test, rather than one change being reported for hundreds of files.
    for (int n = firstComposed; n <= lastLevel; ++n) {
        ASSERT_EQ(readText(out / "level" / fileName(n)), readText(shippedLevels / fileName(n)))
            << fileName(n) << " differs from what make writes: run `vantrope-levels make`";
    }
    for (const char* table : {"levelSelect.txt", "GameGuide.txt"})
        EXPECT_EQ(readText(out / table), readText(source / "data/Data" / table)) << table;
    fs::remove_all(out);
}

TEST(Campaign, KindsBoardsAndShapesFollowTheRules) {
    const std::vector<LevelSummary> levels = summaries();
    std::map<int, int> kinds;
    std::set<std::string> boards, shapes;
    std::set<int> kindsUsed;
    const auto all = shipped();
    for (const LevelSummary& level : levels) {
        kinds[level.number] = level.kind;
        kindsUsed.insert(level.kind);
        EXPECT_TRUE(boards.insert(level.board).second) << "level " << level.number << " repeats a board";
        // The shape is the "sub" layer alone, as text so that a set can hold it. Levels may share
        // a shape but not a whole board.
        shapes.insert(all.at(level.number)["board"]["sub"].dump());
        EXPECT_GE(level.moves, fewestMoves) << level.number;
        EXPECT_LE(level.moves, mostMoves) << level.number;
        const int n = level.number;
        // All three levels must lie past the colour opening, so 13 is the first one checked, with
        // 11 and 12. Asking contains() first keeps a gap from being read as kind 0.
        if (n - 2 > colourOpening && kinds.contains(n - 1) && kinds.contains(n - 2)) {
            EXPECT_FALSE(kinds[n] == kinds[n - 1] && kinds[n] == kinds[n - 2])
                << "levels " << n - 2 << " to " << n << " have the same kind of goal";
        }
    }
    // A partial campaign cannot be held to totals, so these apply only when all 800 levels are
    // there.
    if (levels.size() == lastLevel) {
        EXPECT_GE(shapes.size(), std::size_t(fewestShapes));
        EXPECT_EQ(kindsUsed.size(), 9u) << "every kind of goal is used";
    }
}

TEST(Campaign, TheTablesAgreeWithTheLevelFiles) {
    const std::vector<LevelSummary> levels = summaries();
    // From a row's key to its goal kind and moves, kept as text. If a key comes twice, the later
    // row wins.
    std::map<std::string, std::pair<std::string, std::string>> select;
    for (const std::string& line : lines(readText(source / "data/Data/levelSelect.txt"))) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        if (fields.size() >= 3) select[fields[0]] = {fields[1], fields[2]};
    }
    for (const LevelSummary& level : levels) {
        // Level 7 needs the rows "7" and "7_1", with the same kind and moves; level 101 needs only
        // "101".
        std::vector<std::string> keys = {std::to_string(level.number)};
        if (level.number <= lastVariantLevel) keys.push_back(keys[0] + "_1");
        for (const std::string& key : keys) {
            // Ends the test before the lookups below could add an empty row for an absent key.
            ASSERT_TRUE(select.contains(key)) << "no level-select row " << key;
            EXPECT_EQ(select[key].first, std::to_string(level.kind)) << key;
            EXPECT_EQ(select[key].second, std::to_string(level.moves)) << key;
        }
    }

    // Each obstacle's first level, found here from the files, has a hint page that shows its clip.
    std::map<std::string, std::string> hints;
    for (const std::string& line : lines(readText(source / "data/Data/GameGuide.txt")))
        if (const auto comma = line.find(','); comma != std::string::npos) hints[line.substr(0, comma)] = line;
    // Holds views and not copies, so the obstacles' names must outlive the loop.
    std::set<std::string_view> seen;
    for (const LevelSummary& level : levels) {
        for (const std::string& key : level.keys) {
            const Obstacle* obstacle = obstacleOfKey(key);
            // Keys that belong to no obstacle are passed over; insert succeeds only the first time
            // a name is met.
            if (!obstacle || !seen.insert(obstacle->name).second) continue;
            // A level without a hint row gives empty text here, so the check below fails with its
            // message.
            const std::string row = hints[std::to_string(level.number)];
            EXPECT_THAT(row, testing::HasSubstr("Hint_" + std::string(obstacle->clip)))
                << obstacle->name << " first appears on level " << level.number;
        }
    }
}

/// How many cells of a layer hold a key that `counts` accepts.
int countCells(const nlohmann::json& level, const char* layer, const std::function<bool(const std::string&)>& counts) {
    int n = 0;
    for (const auto& row : level["board"][layer])
        for (const auto& cell : row) {
            // The key is what stands before the first '#', so "CHO#@#0#@#" is counted as "CHO".
            const std::string text = cell.get<std::string>();
            n += counts(text.substr(0, text.find('#'))) && (std::string(layer) != "ice" || text.find("#0#") != 0);
        }
    return n;
}

TEST(Campaign, GoalsAskNoMoreThanTheBoardHolds) {
    for (const auto& [n, level] : shipped()) {
        SCOPED_TRACE("level " + std::to_string(n));
        // The odd spelling is the key in the level files and must match them.
        const int type = level["Objective"]["levelTpye"].get<int>();
        EXPECT_TRUE(type == 1 || type == 4) << "no tiger or wolf levels";
        for (const auto& entry : level["Objective"]["target"]) {
            for (const auto& [key, value] : entry.items()) {
                const int count = value.get<int>();
                EXPECT_GT(count, 0) << key;
                // The returned test owns its stem, so it stays valid after this call returns.
                const auto startsWith = [](std::string stem) {
                    return [stem = std::move(stem)](const std::string& k) { return k.starts_with(stem); };
                };
                // Zero would not do for unknown, as it is a real answer: a goal for a piece that
                // the board lacks must fail.
                int held = -1;  // unknown: goals that the board makes as it plays
                // Matches by prefix, so a cell counts whatever follows "BI" in its key, and counts
                // once.
                if (key == "BI1") held = countCells(level, "barrier", startsWith("BI"));
                if (key == "CO1") held = countCells(level, "barrier", startsWith("CO"));
                if (key == "CHO") held = countCells(level, "obj", startsWith("CHO"));
                // Two exact keys and not a prefix, so other keys that begin with GD stay out.
                if (key == "GD")
                    held = countCells(level, "obj", [](const std::string& k) { return k == "GD" || k == "GD2"; });
                if (key == "cake11") held = countCells(level, "obj", startsWith("cake"));
                if (key == "pie22") held = countCells(level, "obj", startsWith("pie"));
                if (key.ends_with("_S"))
                    held = countCells(level, "obj", [&key = key](const std::string& k) { return k == key; });
                // Counted by hand because countCells passes on only the key, and the "#0#" that an
                // ice cell must contain comes after it.
                if (key.starts_with("IC")) {
                    held = 0;
                    for (const auto& row : level["board"]["ice"])
                        for (const auto& cell : row)
                            held += cell.get<std::string>().starts_with("IC") &&
                                    cell.get<std::string>().find("#0#") != std::string::npos;
                }
                // No upper limit here, as `held` stays unknown; the board must only have at least
                // one "S" on its top layer.
                if (key == "DG") {
                    EXPECT_GT(countCells(level, "top", [](const std::string& k) { return k == "S"; }), 0);
                }
                for (const char* cover : {"X1", "X2", "Z", "T", "T2", "bgdj1", "bgdj2", "bgdj3", "SZ1", "I", "O", "S"})
                    EXPECT_NE(key, cover) << "a cover is never a goal";
                // With nine chocolates on the board, a "CHO" goal of 9 passes and one of 10 fails.
                if (held >= 0) {
                    EXPECT_LE(count, held) << key;
                }
            }
        }
    }
}

}  // namespace
}  // namespace levels
