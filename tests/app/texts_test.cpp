// The check of every text: each key that the code looks up is in the Language table, every row is written in all
// eight languages with the English row's placeholders; and every panel of the panel list, opened on the map in each
// language, shows each of its texts with every glyph and inside its box.
#include "app/driver.h"
#include "app/game_app.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_raster.h"
#include "foundation/data_manager.h"
#include "ui/base_panel.h"
#include "ui/ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ask;

const fs::path source = SOURCE_DIR;
constexpr std::size_t languageCount = 8;
/// A fitted text may shrink, but not below half its asked size, or it can no longer be read beside its neighbours.
constexpr float smallestReadableFraction = 0.5f;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The Language table: the column names after the key, and each key's eight cells.
struct LanguageTable {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> rows;
};

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) out.push_back(cell);
    return out;
}

LanguageTable languageTable() {
    LanguageTable table;
    std::istringstream in(readFile(source / "data/Data/Language.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> row = cells(line);
        if (row.empty()) continue;
        const std::string key = row[0];
        row.erase(row.begin());
        if (key == "key") {
            table.languages = row;
        } else {
            EXPECT_FALSE(table.rows.contains(key)) << key << " is in the table twice";
            table.rows[key] = row;
        }
    }
    return table;
}

/// The placeholders of a text, in order: "{0}", "%s", "%d" and the "*" that some texts are split at.
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex pattern(R"(\{\d+\}|%\d*[sd]|\*)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

/// The keys that the code names where it reads the table: the whole literals among the arguments of the lookups.
/// A literal that a number or a name is added to is a prefix, not a key, and is left out.
std::set<std::string> keysInCode() {
    static const std::regex call(R"((SetLanguageText|SetLanguageFont|localizedText)\s*\(([^;]*))");
    // A literal read as a table's column ("row.text(\"bname\")") names the column, whose cells are checked below.
    static const std::regex literal(R"re((text\(\s*)?"([A-Za-z][A-Za-z0-9_]*)"(\s*\+)?)re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string arguments = (*it)[2];
            for (auto lit = std::sregex_iterator(arguments.begin(), arguments.end(), literal);
                 lit != std::sregex_iterator(); ++lit)
                if (!(*lit)[1].matched && !(*lit)[3].matched) keys.insert((*lit)[2]);
        }
    }
    return keys;
}

TEST(Texts, EveryKeyThatTheCodeReadsIsInTheTable) {
    const LanguageTable table = languageTable();
    const std::set<std::string> keys = keysInCode();
    ASSERT_GT(keys.size(), 50u) << "the lookups were not found";
    for (const std::string& key : keys) EXPECT_TRUE(table.rows.contains(key)) << key << " is not in the table";
}

/// The columns of the tables whose cells are text keys, with the character that separates several in one cell.
struct KeyColumn {
    const char* table;
    const char* column;
    char separator;
};
constexpr KeyColumn keyColumns[] = {
    {"BuyDaoJuGoogle", "bname", 0},  // the daily item's name
    {"BuyDaoJuGoogle", "intro", 0},  // and its description
    {"GameGuide", "Explain", '|'},   // the help pages' captions, one a picture
};

TEST(Texts, EveryKeyInTheTablesIsInTheLanguageTable) {
    const LanguageTable language = languageTable();
    int checked = 0;
    for (const KeyColumn& keyed : keyColumns) {
        SCOPED_TRACE(std::string(keyed.table) + "." + keyed.column);
        std::istringstream in(readFile(source / "data/Data" / (std::string(keyed.table) + ".txt")));
        std::string line;
        std::optional<std::size_t> column;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const std::vector<std::string> row = cells(line);
            if (!column) {
                const auto found = std::find(row.begin(), row.end(), keyed.column);
                ASSERT_NE(found, row.end()) << "no such column";
                column = std::size_t(found - row.begin());
                continue;
            }
            if (*column >= row.size() || row[*column].empty()) continue;
            std::vector<std::string> keys = {row[*column]};
            if (keyed.separator) {
                keys.clear();
                std::istringstream parts(row[*column]);
                for (std::string part; std::getline(parts, part, keyed.separator);) keys.push_back(part);
            }
            for (const std::string& key : keys) {
                EXPECT_TRUE(language.rows.contains(key)) << key << " is not in the Language table";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0) << "no keys were read from the tables";
}

TEST(Texts, EveryRowIsWrittenInAllLanguagesWithTheEnglishPlaceholders) {
    const LanguageTable table = languageTable();
    ASSERT_EQ(table.languages.size(), languageCount);
    ASSERT_EQ(table.languages[0], "English");
    for (const auto& [key, row] : table.rows) {
        ASSERT_GE(row.size(), languageCount) << key;
        const auto english = placeholders(row[0]);
        for (std::size_t column = 0; column < languageCount; ++column) {
            EXPECT_FALSE(row[column].empty()) << key << " has no " << table.languages[column];
            EXPECT_EQ(placeholders(row[column]), english) << key << " in " << table.languages[column];
        }
    }
}

// The hint shows a clip of its template and the caption "Hint_" + clip: a page without its caption, or a row that
// names a clip the template lacks, would fail only when that level opens.
TEST(Texts, EveryHintPageHasItsCaptionAndEveryHintRowShowsPagesThatExist) {
    const LanguageTable language = languageTable();
    const json page = json::parse(readFile(source / "data/Templates/Panels/Hint/Obstacles.json"), nullptr, true, true);
    const json& clips = page["Animator"]["clips"];
    ASSERT_FALSE(clips.empty());
    for (const auto& [clip, keys] : clips.items())
        EXPECT_TRUE(language.rows.contains("Hint_" + clip)) << "the hint page " << clip << " has no caption";

    std::istringstream in(readFile(source / "data/Data/GameGuide.txt"));
    std::optional<std::size_t> animation;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> row = cells(line);
        if (!animation) {
            animation = std::size_t(std::find(row.begin(), row.end(), "Animation") - row.begin());
            ASSERT_LT(*animation, row.size()) << "GameGuide has no Animation column";
            continue;
        }
        ASSERT_LT(*animation, row.size()) << line;
        std::istringstream names(row[*animation]);
        for (std::string name; std::getline(names, name, '|');)
            EXPECT_TRUE(clips.contains(name))
                << "level " << row[0] << " shows the hint page " << name << ", which the hint template lacks";
    }
}

// Every level kind has its line; each but the floor's (which counts nothing) shows the level's moves.
TEST(Texts, EveryLevelKindHasItsLineAndEachButTheFloorsShowsTheMoves) {
    constexpr int kinds = 9;
    constexpr int floorKind = 6;
    const LanguageTable language = languageTable();
    for (int kind = 1; kind <= kinds; ++kind) {
        const auto row = language.rows.find("Level_Type_" + std::to_string(kind));
        ASSERT_NE(row, language.rows.end()) << "kind " << kind << " has no line";
        const bool counts = row->second[0].find("%s") != std::string::npos;
        EXPECT_EQ(counts, kind != floorKind) << "kind " << kind << ": " << row->second[0];
    }
}

/// Each panel type of the panel list.
std::vector<std::string> panelTypes() {
    std::vector<std::string> types;
    const json list = json::parse(readFile(source / "data/UIPanelType.txt"), nullptr, true, true);
    for (const json& row : list["infoList"]) types.push_back(row["panelTypeString"].get<std::string>());
    return types;
}

/// Every shown, non-empty text below `node`.
void shownTexts(const engine::Node& node, std::vector<const engine::Text*>& out) {
    if (!node.activeInHierarchy()) return;
    if (const auto* text = node.get<engine::Text>(); text && !text->text().empty()) out.push_back(text);
    for (const auto& child : node.children()) shownTexts(*child, out);
}

std::string pathOf(const engine::Node& node, const engine::Node& root) {
    std::string path = node.name();
    for (const engine::Node* up = node.parent(); up && up != &root; up = up->parent()) path.insert(0, up->name() + "/");
    return path;
}

/// Panels that open only over a level, with what that level gives them (its hint pages); the map cannot open them.
const std::set<std::string> needsALevel = {"Hint"};

class PanelTexts : public testing::TestWithParam<std::string> {};

TEST_P(PanelTexts, EveryPanelShowsItsTextsWholeAndInsideTheirBoxes) {
    const std::string language = GetParam();
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.time = "2027-03-10T12:00:00";
    options.save = fs::temp_directory_path() / ("texts-" + language + "-" + std::to_string(::getpid()));
    fs::remove_all(options.save);
    app::Driver driver(options);
    for (const std::string& line : {std::string("set FIRSTTIMETOPLAYZZZ 0"), std::string("set DB_FirstLogin 1"),
                                    std::string("set DB_FirstLogin1 1"), std::string("set DB_iNowPassLevelID 3"),
                                    "set DB_language \"" + language + "\"", std::string("settle")})
        ask(driver, line);
    ASSERT_EQ(foundation::DataManager::Language, language);
    std::size_t seen = 0;
    for (const std::string& type : panelTypes()) {
        SCOPED_TRACE(type);
        if (needsALevel.contains(type)) continue;
        ask(driver, "open " + type);
        ask(driver, "wait 0.8");
        ui::BasePanel* panel = ui::UI::Instance().frontPanel();
        ASSERT_NE(panel, nullptr) << type << " did not open";
        std::vector<const engine::Text*> texts;
        shownTexts(panel->node(), texts);
        seen += texts.size();
        for (const engine::Text* text : texts) {
            const engine::TextLayoutInfo layout = text->measure();
            const std::string where = type + ": " + pathOf(text->node(), panel->node()) + " \"" + text->text() + "\"";
            EXPECT_EQ(layout.missingGlyphs, 0) << where;
            EXPECT_TRUE(layout.fitsBox) << where << " overflows its box";
            EXPECT_GE(layout.fittedSize, text->size() * smallestReadableFraction) << where << " shrinks too far";
        }
        EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
        while (ui::BasePanel* front = ui::UI::Instance().frontPanel()) ui::UI::Instance().ClosePanel(*front, false);
        ask(driver, "wait 0.5");
        while (ui::BasePanel* front = ui::UI::Instance().frontPanel()) ui::UI::Instance().ClosePanel(*front, false);
    }
    EXPECT_GT(seen, panelTypes().size()) << "the panels showed hardly any text";
    fs::remove_all(options.save);
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTexts,
                         testing::Values("English", "Simplified_Chinese", "Traditional_Chinese", "Korean", "French",
                                         "Japanese", "German", "Arabic"));

}  // namespace
