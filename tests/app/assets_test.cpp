// The check that every asset something asks for exists: each sound key, picture, clip and clip event named by the
// templates, scenes, tables or the code's literal keys is there, and a failure names the asset and who asks for it.
// Names that the code builds from a table (a reward item's picture from its number) are expanded through that table.
// Texts have their own check beside this one; the template keys of house words are checked here.
#include "app/game_app.h"
#include "board/objects/object_pictures.h"
#include "engine/resources/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path source = SOURCE_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string fromSource(const fs::path& file) {
    return fs::relative(file, source).generic_string();
}

// Tables.

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(text);
    while (std::getline(in, cell, separator)) out.push_back(cell);
    return out;
}

/// One table of data/Data: its column names and rows.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    /// The non-empty cells of a column; fails the test when the table lacks it.
    std::vector<std::string> column(const std::string& name) const {
        const auto found = std::find(columns.begin(), columns.end(), name);
        EXPECT_NE(found, columns.end()) << "no column " << name;
        std::vector<std::string> cells;
        if (found == columns.end()) return cells;
        const std::size_t at = std::size_t(found - columns.begin());
        for (const auto& row : rows)
            if (at < row.size() && !row[at].empty()) cells.push_back(row[at]);
        return cells;
    }
};

Table table(const std::string& name) {
    Table read;
    std::istringstream in(readFile(source / "data/Data" / (name + ".txt")));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (read.columns.empty())
            read.columns = split(line, ',');
        else
            read.rows.push_back(split(line, ','));
    }
    EXPECT_FALSE(read.rows.empty()) << "the table " << name << " has no rows";
    return read;
}

/// The keys of a table's first column.
std::set<std::string> keysOf(const std::string& name) {
    std::set<std::string> keys;
    for (const auto& row : table(name).rows)
        if (!row.empty()) keys.insert(row[0]);
    return keys;
}

// Data files.

/// Every template and scene, parsed, by its path below the source.
std::vector<std::pair<std::string, json>> dataFiles() {
    std::vector<std::pair<std::string, json>> files;
    for (const char* folder : {"data/Templates", "data/Scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder))
            if (entry.path().extension() == ".json")
                files.emplace_back(fromSource(entry.path()),
                                   json::parse(readFile(entry.path()), nullptr, true, /*ignore_comments=*/true));
    return files;
}

/// Calls `visit(key, value, where)` for every member of every object below `node`; `where` is the path of names.
void walk(const json& node, const std::string& where,
          const std::function<void(const std::string&, const json&, const std::string&)>& visit) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) walk(node[i], where, visit);
    } else if (node.is_object()) {
        const std::string here =
            node.contains("name") && node["name"].is_string() ? where + "/" + node["name"].get<std::string>() : where;
        for (const auto& [key, value] : node.items()) {
            visit(key, value, here);
            walk(value, here, visit);
        }
    }
}

/// Every string in a value, however deep: a picture channel's keys hold names among times and eases.
void strings(const json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    if (value.is_structured())
        for (const auto& inner : value) strings(inner, out);
}

// The code's literals.

/// A source file with its comments blanked, so that examples in the documentation are not taken for requests.
std::string codeOf(const fs::path& file) {
    const std::string text = readFile(file);
    std::string code;
    code.reserve(text.size());
    bool quoted = false, lineComment = false, blockComment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (lineComment) {
            if (c == '\n') lineComment = false, code += c;
        } else if (blockComment) {
            if (c == '*' && next == '/') blockComment = false, ++i;
        } else if (quoted) {
            code += c;
            if (c == '\\')
                code += next, ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '/' && next == '/') {
            lineComment = true;
        } else if (c == '/' && next == '*') {
            blockComment = true;
        } else {
            if (c == '"' && !(i > 0 && text[i - 1] == '\'')) quoted = true;
            code += c;
        }
    }
    return code;
}

/// A literal that the code asks for, with the file that asks and whether a name or number is added to it.
struct Asked {
    std::string name;
    std::string file;
    bool prefix = false;
};

/// The source files below src/ with their comments blanked.
const std::vector<std::pair<std::string, std::string>>& sources() {
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
            const auto extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".h")
                read.emplace_back(fromSource(entry.path()), codeOf(entry.path()));
        }
        return read;
    }();
    return files;
}

/// The literals caught by group `at` of `pattern` in every source file; a group `at + 1` that matched marks a prefix.
std::vector<Asked> literals(const std::regex& pattern, std::size_t at = 1,
                            const std::function<bool(const std::smatch&)>& keep = {}) {
    std::vector<Asked> found;
    for (const auto& [file, code] : sources())
        for (auto it = std::sregex_iterator(code.begin(), code.end(), pattern); it != std::sregex_iterator(); ++it)
            if (!keep || keep(*it)) found.push_back({(*it)[at], file, it->size() > at + 1 && (*it)[at + 1].matched});
    return found;
}

// The game's own list of pictures, as the build drew them.

const std::set<std::string>& pictures() {
    static const std::set<std::string> names = [] {
        app::Options options;
        options.seeded = true;
        app::GameApp game(options, app::GameApp::Mode::tool);
        const auto list = game.resources().pictureNames();
        return std::set<std::string>(list.begin(), list.end());
    }();
    return names;
}

bool isPicture(const std::string& name) {
    return pictures().contains(name);
}

// Sounds.

/// The Audio table: each key's clip file.
std::map<std::string, std::string> audioRows() {
    std::map<std::string, std::string> rows;
    for (const auto& row : table("Audio").rows)
        if (row.size() >= 2) rows[row[0]] = row[1];
    return rows;
}

/// Whether a tune of that clip name is among the sources that the build plays into Audio/.
bool tuneExists(const std::string& clip) {
    return fs::exists(source / "sound/fx" / (clip + ".abc")) || fs::exists(source / "sound/music" / (clip + ".abc"));
}

TEST(Assets, EveryRowOfTheAudioTableHasItsTune) {
    const auto rows = audioRows();
    ASSERT_GT(rows.size(), 40u);
    for (const auto& [key, file] : rows) {
        ASSERT_TRUE(file.ends_with(".ogg")) << "the sound " << key << " names " << file << ", not an .ogg clip";
        const std::string clip = file.substr(0, file.size() - 4);
        EXPECT_TRUE(tuneExists(clip)) << "the sound " << key << " plays " << clip
                                      << ", which has no tune in sound/fx or sound/music";
    }
}

TEST(Assets, EverySoundKeyThatTheCodeOrTheTablesAskForIsInTheAudioTable) {
    const auto rows = audioRows();
    std::vector<Asked> asked;
    // Calls of the effect player, and the wrappers that pass their key on to it.
    static const std::regex call(
        R"re(\b(?:playNow|Delayed_Play|playSound|playUiSound|(?:player|sound|Sound)\s*->\s*play)\s*\(\s*"([A-Za-z0-9_]+)"(\s*\+)?)re");
    // Keys kept in named constants, as "constexpr const char* woodSound = "obstacle_woodbox"".
    static const std::regex constant(R"re(\b[a-z][A-Za-z]*Sound\s*=\s*"([A-Za-z0-9_]+)")re");
    for (const auto& found : literals(call)) asked.push_back(found);
    for (const auto& found : literals(constant)) asked.push_back(found);
    // The effect player's own keys: the throttled ones in its constants, and the praise words it returns.
    static const std::regex ownKeys(R"re((?:constexpr[^;]*|return\s+)"[A-Za-z][A-Za-z0-9_]*"[^;]*;)re");
    static const std::regex key(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
    for (const auto& statement : literals(ownKeys, 0)) {
        if (statement.file != "src/ui/sound_controller.cpp") continue;
        for (auto it = std::sregex_iterator(statement.name.begin(), statement.name.end(), key);
             it != std::sregex_iterator(); ++it)
            asked.push_back({(*it)[1], statement.file});
    }
    ASSERT_GT(asked.size(), 40u) << "the calls of the effect player were not found";
    for (const auto& key : asked) {
        EXPECT_FALSE(key.prefix) << key.file << " builds a sound key from \"" << key.name
                                 << "\": list what it can become here";
        EXPECT_TRUE(rows.contains(key.name))
            << key.file << " plays \"" << key.name << "\", which the Audio table lacks";
    }
    // The board's tables give the sounds of their pieces, obstacles and covers.
    for (const char* name : {"GameObj", "GameBarrier", "GameTop"})
        for (const auto& key : table(name).column("sound"))
            EXPECT_TRUE(rows.contains(key)) << name << ".sound plays \"" << key << "\", which the Audio table lacks";
}

TEST(Assets, EveryMusicTrackOfTheScenesHasItsTune) {
    int tracks = 0;
    for (const auto& [file, data] : dataFiles())
        walk(data, "", [&, &file = file](const std::string& key, const json& value, const std::string& where) {
            if (key != "MusicClips") return;
            for (const auto& clip : value) {
                if (clip.get<std::string>().empty()) continue;  // a track that the scene leaves silent
                ++tracks;
                EXPECT_TRUE(fs::exists(source / "sound/music" / (clip.get<std::string>() + ".abc")))
                    << file << where << " plays the music " << clip << ", which has no tune in sound/music";
            }
        });
    EXPECT_GT(tracks, 3);
}

// Pictures.

TEST(Assets, EveryPictureThatTheTemplatesAndScenesNameExists) {
    std::size_t named = 0;
    for (const auto& [file, data] : dataFiles())
        walk(data, "", [&, &file = file](const std::string& key, const json& value, const std::string& where) {
            // An Image by name, a "picture" field or channel, the pictures of a list or of a skin.
            if (key != "Image" && key != "picture" && key != "pictures" && key != "skins") return;
            if (key == "Image" && !value.is_string()) return;  // its "picture" field is visited on its own
            std::vector<std::string> names;
            strings(value, names);
            for (const auto& name : names) {
                if (name.find('/') == std::string::npos) continue;  // an ease or a time among a channel's keys
                ++named;
                EXPECT_TRUE(isPicture(name)) << file << where << " shows " << name << ", which is no picture";
            }
        });
    EXPECT_GT(named, 500u);
}

/// A name that the code builds by adding to a literal, with everything it can become: each must be a picture.
struct Family {
    std::string prefix;
    std::function<std::vector<std::string>()> endings;
};

std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

/// The reward items that the tables hand out by number: a reward's picture is its item's.
std::vector<std::string> rewardItems() {
    std::set<std::string> items;
    for (const auto& [name, column] : std::vector<std::pair<std::string, std::string>>{{"AwardCatalogue", "icon"},
                                                                                       {"BuyDaoJuGoogle", "iconid"},
                                                                                       {"Sign", "icon"},
                                                                                       {"TreasureBox", "icon"},
                                                                                       {"zhuanpan", "icon"}})
        for (const auto& cell : table(name).column(column))
            for (const auto& item : split(cell, '|')) items.insert(item);
    for (const auto& cell : table("Challenge").column("reward1"))
        for (const auto& item : split(cell, '|')) items.insert(item);
    return {items.begin(), items.end()};
}

std::vector<std::string> sixCandies() {
    return numbers(0, 5);
}

const std::vector<Family>& families() {
    static const std::vector<Family> known = {
        {"items/items/item", rewardItems},
        {"rewards/challenge/", [] { return table("Challenge").column("icon"); }},
        // The pre-level boosters 9 to 11, and the in-level ones by their reward item 1 to 5.
        {"ui/level/boosters_icon_", [] { return numbers(9, 11); }},
        {"ui/win/booster", [] { return numbers(1, 5); }},
        {"ui/help/page", [] { return numbers(1, 11); }},
        {"shop/offers/carnival", [] { return numbers(0, 5); }},
        {"board/goals/digit", [] { return numbers(0, 9); }},
        {"board/goals/guanzi", [] { return numbers(0, 6); }},
        {"board/boxes/null", sixCandies},
        {"board/boxes/underway", sixCandies},
        {"board/boxes/over", sixCandies},
        {"board/boxes/underwayDish", sixCandies},
        {"board/boxes/overDish", sixCandies},
        {"board/boxes/overForDish", sixCandies},
    };
    return known;
}

/// Prefixes that the board completes from a piece's key or an object's index: what they become is checked
/// through the board's own naming below and, for every piece, when the level that holds it is built.
const std::set<std::string> boardPrefixes = {"board/candies/",  "board/pieces/",   "board/machines/", "board/covers/",
                                             "board/barriers/", "board/icecream/", "board/frame/"};

/// The order box's lists for barriers, covers and ice creams: no level orders those, so they have no pictures; a box
/// asked for one logs an error naming it.
const std::set<std::string> unorderedBoxes = {
    "board/boxes/barrierNull", "board/boxes/barrierUnderway", "board/boxes/barrierOver",
    "board/boxes/coverNull",   "board/boxes/coverUnderway",   "board/boxes/coverOver",
    "board/boxes/iceNull",     "board/boxes/iceUnderway",     "board/boxes/iceOver"};

TEST(Assets, EveryPictureThatTheCodeNamesExists) {
    std::set<std::string> sheets;
    for (const auto& name : pictures()) sheets.insert(name.substr(0, name.find('/')));
    ASSERT_TRUE(sheets.contains("kit"));
    std::string alternatives;
    for (const auto& sheet : sheets) alternatives += (alternatives.empty() ? "" : "|") + sheet;
    const std::regex literal("\"((?:" + alternatives + ")/[A-Za-z0-9_/]*)\"(\\s*\\+)?");
    const auto asked = literals(literal);
    ASSERT_GT(asked.size(), 50u) << "the pictures of the code were not found";
    for (const auto& found : asked) {
        if (isPicture(found.name) && !found.prefix) continue;
        const auto family = std::find_if(families().begin(), families().end(),
                                         [&](const Family& known) { return known.prefix == found.name; });
        if (family != families().end()) {
            const auto endings = family->endings();
            EXPECT_FALSE(endings.empty()) << found.name;
            for (const auto& ending : endings)
                EXPECT_TRUE(isPicture(found.name + ending))
                    << found.file << " builds " << found.name + ending << ", which is no picture";
            continue;
        }
        if (boardPrefixes.contains(found.name) || unorderedBoxes.contains(found.name)) continue;
        EXPECT_TRUE(isPicture(found.name)) << found.file << " shows " << found.name << ", which is no picture";
    }
}

TEST(Assets, EveryObstacleOfTheTablesHasItsPicture) {
    for (const auto& type : table("GameBarrier").column("type")) {
        const std::string picture = board::barrierPicture(std::stoi(type));
        if (!picture.empty()) {
            EXPECT_TRUE(isPicture(picture)) << "barrier type " << type << ": " << picture;
        }
    }
    for (int index = 0;; ++index) {
        const board::CoverPicture cover = board::coverPicture(index);
        if (cover.name.empty()) break;
        EXPECT_TRUE(isPicture(cover.name)) << "cover " << index << ": " << cover.name;
    }
    for (const auto& resType : table("Ice").column("resType")) {
        const std::string picture = board::icePicture(std::stoi(resType));
        if (!picture.empty()) {
            EXPECT_TRUE(isPicture(picture)) << "ice cream " << resType << ": " << picture;
        }
        EXPECT_TRUE(isPicture(board::iceGoalPicture(std::stoi(resType)))) << "ice-cream goal " << resType;
    }
    for (const auto& icon : table("BuyGold").column("iconType"))
        EXPECT_TRUE(isPicture("shop/shop/coins" + icon)) << "BuyGold.iconType " << icon;
}

// Clips and their events.

/// Every clip and every event of the animators in the data.
struct Clips {
    std::map<std::string, std::string> clips;  // name, the first file that has it
    std::set<std::string> events;
};

Clips clipsInData() {
    Clips found;
    for (const auto& [file, data] : dataFiles())
        walk(data, "", [&, &file = file](const std::string& key, const json& value, const std::string&) {
            if (key != "Animator" || !value.is_object() || !value.contains("clips")) return;
            for (const auto& [clip, body] : value["clips"].items()) {
                found.clips.emplace(clip, file);
                if (body.contains("events"))
                    for (const auto& event : body["events"]) found.events.insert(event[1].get<std::string>());
            }
        });
    return found;
}

TEST(Assets, EveryClipAndEventThatTheCodeAsksForIsInAnAnimator) {
    const Clips data = clipsInData();
    ASSERT_GT(data.clips.size(), 50u);
    // Animators are asked by clip name; the effect player's `play` takes sound keys and is checked above.
    static const std::regex play(
        R"re(\b([A-Za-z_]\w*)\s*(?:->|\.)\s*(?:play|queue|hasClip)\s*\(\s*"([A-Za-z0-9_]+)"(\s*\+)?)re");
    const auto clips = literals(play, 2, [](const std::smatch& match) {
        static const std::set<std::string> soundPlayers = {"player", "sound", "Sound"};
        return !soundPlayers.contains(match[1].str());
    });
    ASSERT_GT(clips.size(), 10u) << "the clip calls were not found";
    for (const auto& clip : clips) {
        const bool known = clip.prefix
                               ? std::any_of(data.clips.begin(), data.clips.end(),
                                             [&](const auto& entry) { return entry.first.starts_with(clip.name); })
                               : data.clips.contains(clip.name);
        EXPECT_TRUE(known) << clip.file << " plays the clip \"" << clip.name << "\", which no animator has";
    }

    static const std::regex listen(R"re(\b(?:onEvent|waitFor)\s*\(\s*"([A-Za-z0-9_]*)")re");
    static const std::regex constant(R"re(\b[a-z][A-Za-z]*Event\s*=\s*"([A-Za-z0-9_]+)")re");
    auto events = literals(listen);
    for (const auto& found : literals(constant)) events.push_back(found);
    ASSERT_GT(events.size(), 3u) << "the event listeners were not found";
    // The animator raises these itself; "" listens to every event.
    const std::set<std::string> own = {"", "complete", "end"};
    for (const auto& event : events)
        EXPECT_TRUE(own.contains(event.name) || data.events.contains(event.name))
            << event.file << " waits for the clip event \"" << event.name << "\", which no clip raises";
}

// Texts that the templates name.

TEST(Assets, EveryTextKeyOfTheTemplatesIsInTheLanguageTable) {
    const std::set<std::string> language = keysOf("Language");
    int keys = 0;
    for (const auto& [file, data] : dataFiles())
        walk(data, "", [&, &file = file](const std::string& key, const json& value, const std::string& where) {
            if (key != "HouseWords" || !value.is_object() || !value.contains("key")) return;
            ++keys;
            const std::string text = value["key"].get<std::string>();
            EXPECT_TRUE(language.contains(text))
                << file << where << " shows the text " << text << ", which the Language table lacks";
        });
    EXPECT_GT(keys, 5);
}

}  // namespace
