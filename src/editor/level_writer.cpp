// Turning the editor's grids and goal pages into a level file, and saving it.
#include "board/objects/ice_cream_obj.h"
#include "editor/file_manager.h"
#include "editor/level_editor.h"
#include "editor/level_numbers.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace editor {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view lineBreak = "\r\n";
constexpr int pandaScoreShorthand = 1;  // a panda score typed as 1 means the usual one
constexpr int usualPandaScore = 50000;
const std::string levelFolder = "Data/level";

// Indexed by the animal id typed in a goal row: 2 is "dog", 10 is "sloth". The places 0 and 1 keep
// the ids aligned.
constexpr std::array<std::string_view, 11> animals = {"cow",   "cow",   "dog",       "elephant", "leopard", "penguin",
                                                      "hippo", "eagle", "crocodile", "owl",      "sloth"};

/// A bad input stops the save; the message names the input.
struct BadInput {
    // Becomes `EditorResult::error` in `levelText`, the one place that catches this type, so throw
    // it only from code that runs inside that try block.
    std::string message;
};

// Empty text is refused like any other non-number, so a field left blank stops the save. `what` is
// the field's name as the message shows it.
int number(const std::string& text, std::string_view what) {
    const std::optional<int> value = wholeNumber(text);
    if (!value) throw BadInput{"The " + std::string(what) + " \"" + text + "\" is not a whole number."};
    return *value;
}

// The page is matched by its exact caption. Order, biscuit, ice cream and chocolate pages all fall
// through to type 1.
int levelType(const std::string& page) {
    if (page == "狼关卡") return 3;
    if (page == "老虎关卡") return 2;
    if (page == "收集地板") return 4;
    return 1;
}

std::string animalOf(int id) {
    // Ids outside the table, negative ones included, become "cow" instead of stopping the save.
    return id >= 2 && id < int(animals.size()) ? std::string(animals[std::size_t(id)]) : "cow";
}

// Gives an array of one-member objects, not a single object, so the rows keep their order and two
// rows may share a key. No rows give an empty array.
Json goalList(const std::vector<EditorLevelTypeObj>& rows, std::string_view what) {
    Json list = Json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].chosen())
            throw BadInput{"Goal row " + std::to_string(i + 1) + " of the " + std::string(what) + " has no key."};
        list.push_back(Json::object({{rows[i].Key, number(rows[i].numField, "goal count")}}));
    }
    return list;
}

// The keys of `targetPeople` count goals from 1, so this gives the owl to the single goal of the
// pages that have just one.
Json owlOnly() {
    return Json::object({{"1", "owl"}});
}

/// The layout: an object's members one to a line, a list of layer rows one row to a line, anything else on one
/// line. Every value is written by the JSON library, so any text stays valid.
void layOut(const Json& value, std::string& out) {
    // Looks at the first element alone. A board layer is an array of arrays and is split into
    // lines; a goal list is an array of objects and stays on one line.
    const bool rows = value.is_array() && !value.empty() && value.front().is_array();
    if (value.is_object() && !value.empty()) {
        out += "{";
        out += lineBreak;
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) {
                out += ",";
                out += lineBreak;
            }
            first = false;
            // The replace handler swaps invalid UTF-8 for a substitute character. The default
            // handler would throw a JSON exception, which `levelText` does not catch.
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) + ":";
            layOut(member, out);
        }
        out += lineBreak;
        out += "}";
    } else if (rows) {
        out += "[";
        out += lineBreak;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) {
                out += ",";
                out += lineBreak;
            }
            out += value[i].dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        out += lineBreak;
        out += "]";
    } else {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

/// What the writer works out per cell of a piece or ice cream of several cells: the key and the part's index.
struct TempObj {
    // Position within the shape, 0 for the first cell. Ice creams use just 0 and 1, pieces up to
    // 3.
    int index = 0;
    std::string key;
};
using TempGrid = EditorGrid<std::optional<TempObj>>;

}  // namespace

// Builds the whole document in memory and touches `text` only after every input has been read, so
// on failure the caller's text is unchanged. Nothing is written to disk here.
EditorResult LevelEditor::levelText(std::string& text) const {
    EditorResult result;
    if (mRow < 1 || mCol < 1) {
        result.error = "There is no board yet.";
        return result;
    }
    try {
        const std::optional<LevelName> name = parseLevelName(level);
        if (!name) throw BadInput{"\"" + level + "\" is no level name: a number, with \"_1\" after it or not."};
        const EditorLevelType& goals = mEditorLevelType;
        // `ordered_json` keeps insertion order, so the order of the assignments below is the order
        // of the members in the file.
        Json root;
        root["name"] = level;
        if (isOpenGuide) root["isOpenGuide"] = 1;

        Json objective;
        objective["levelTpye"] = levelType(leveldropdown);
        objective["imove"] = number(move, "number of moves");
        if (leveldropdown == "狼关卡") {
            objective["wolfHp"] = number(goals.wolfLife, "wolf's life");
            objective["wolfbout"] = number(goals.wolfHuihe, "wolf's rounds");
            Json skill = Json::object();
            // Without a skill the object stays empty and the skill number is not read, so whatever
            // is typed there cannot stop the save.
            if (!goals.wolfSkill.empty()) skill[goals.wolfSkill] = number(goals.wolfSkillNum, "wolf's skill number");
            objective["wolfskill"] = skill;
            Json targets = Json::object();
            // Wolf rows without a key are skipped, whereas `goalList` refuses such a row.
            for (const EditorLevelTypeObj& row : goals.wolfRows)
                if (row.chosen()) targets[row.Key] = number(row.numField, "wolf goal count");
            objective["wolftarget"] = targets;
        } else if (leveldropdown == "老虎关卡") {
            objective["target"] = goalList(goals.laohuArray, "tiger level");
        } else if (leveldropdown == "饼干关卡" || (leveldropdown == "收集地板" && goals.dindanArray.empty())) {
            // A floor level gets here when it has no goal rows, and then uses the single count
            // under "PDB". With rows of its own it takes the last branch.
            const char* key = leveldropdown == "饼干关卡" ? "CO1" : "PDB";
            objective["target"] = Json::array({Json::object({{key, number(goals.inputbinggan, "goal count")}})});
            objective["targetPeople"] = owlOnly();
        } else if (leveldropdown == "雪糕关卡") {
            objective["target"] = Json::array({Json::object({{"A_1_1", number(goals.inputxuegao, "goal count")}})});
            objective["targetPeople"] = owlOnly();
        } else if (leveldropdown == "巧克力关卡") {
            objective["target"] = Json::array({Json::object({{"CHO", number(goals.inputqiaokeli, "goal count")}})});
            objective["targetPeople"] = owlOnly();
        } else {
            // An order level, and a floor level with goal rows of its own.
            objective["target"] = goalList(goals.dindanArray, "order");
            Json people = Json::object();
            for (std::size_t i = 0; i < goals.dindanArray.size(); ++i)
                if (!goals.dindanArray[i].IDField.empty())
                    people[std::to_string(i + 1)] = animalOf(number(goals.dindanArray[i].IDField, "animal id"));
            objective["targetPeople"] = people;
        }
        Json finale = Json::object();
        for (const auto& [special, value] : finaleSpecials) finale[special] = value;
        objective["RemainMoveChangeSkill"] = finale;
        root["Objective"] = objective;

        root["levelMasteryScore1"] = number(Iscore1, "first star's score");
        root["levelMasteryScore2"] = number(Iscore2, "second star's score");
        root["levelMasteryScore3"] = number(Iscore3, "third star's score");
        const int panda = number(IPandaScore, "panda score");
        root["iPandaScore"] = panda == pandaScoreShorthand ? usualPandaScore : panda;
        Json chances = Json::object();
        for (std::size_t i = 0; i < goals.mubiaoArray.size(); ++i) {
            const EditorLevelTypeObj& row = goals.mubiaoArray[i];
            if (!row.chosen()) throw BadInput{"Colour row " + std::to_string(i + 1) + " has no key."};
            // Chances are members of one object, so of two rows with the same key the later number
            // stands.
            chances[row.Key] = number(row.numField, "colour chance");
        }
        root["gemSpawnChance"] = chances;

        // The parts of ice creams and of pieces of several cells, numbered from their anchors.
        TempGrid iceParts(mRow, mCol), pieceParts(mRow, mCol);
        // The parts are worked out before any layer is written, because a cell's text may depend
        // on an anchor in another cell. Where shapes overlap, the anchor visited later wins.
        for (int r = 0; r < mRow; ++r) {
            for (int c = 0; c < mCol; ++c) {
                if (const auto& ice = IceArray.at(r, c)) {
                    int index = 0;
                    for (const glm::ivec2& cell : board::IceCreamObj::GetPosList(r, c, ice->shape, ice->direction))
                        if (iceParts.contains(cell.x, cell.y))
                            iceParts.at(cell.x, cell.y) = TempObj{std::min(index++, 1), ice->Key};
                }
                // Placed specials are left out; the "obj" layer splits their keys itself.
                if (const auto& piece = CandyObjArray.at(r, c); piece && !CandyObjSkillArray.at(r, c)) {
                    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameObj.find(piece->Key);
                    // A key with no table row counts as shape 1. That leaves `cells` empty, and
                    // the "obj" layer writes the piece as a single cell.
                    const int shape = row ? row->integer("shape") : 1;
                    std::vector<glm::ivec2> cells;
                    if (shape == 2) cells = {{r, c}, {r, c + 1}};
                    // An anchor at row 3, column 2 numbers (3,2) as 0, (3,3) as 1, (2,2) as 2 and
                    // (2,3) as 3.
                    if (shape == 4) cells = {{r, c}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}};
                    // The index is the place in the full list, so a cell off the board leaves a
                    // gap and the others keep their numbers.
                    for (std::size_t i = 0; i < cells.size(); ++i)
                        if (pieceParts.contains(cells[i].x, cells[i].y))
                            pieceParts.at(cells[i].x, cells[i].y) = TempObj{int(i), piece->Key};
                }
            }
        }

        // Calls `cellText` for each cell and writes the highest row first: with nine rows, row 8
        // is the first line and row 0 the last.
        const auto layer = [&](auto cellText) {
            Json rows = Json::array();
            for (int r = mRow - 1; r >= 0; --r) {
                Json row = Json::array();
                for (int c = 0; c < mCol; ++c) row.push_back(cellText(r, c));
                rows.push_back(row);
            }
            return rows;
        };
        Json boardJson;
        boardJson["visibleSize"] = {{"width", mCol}, {"height", mRow}};
        // The explicit return type is needed because the two returns differ, a string and a
        // literal. The second cell of an ice cream with key "K" reads "K#1#N#".
        boardJson["ice"] = layer([&](int r, int c) -> std::string {
            if (const auto& part = iceParts.at(r, c)) return part->key + "#" + std::to_string(part->index) + "#N#";
            return "X#0#N#";
        });
        // A marker counts only on a belt; without one the cell is written as empty. The second
        // field is 0 for no marker, 1 for "Q" and 2 for any other.
        boardJson["transfer"] = layer([&](int r, int c) -> std::string {
            const auto& belt = BeltArray.at(r, c);
            if (!belt) return "N#0#";
            const auto& marker = BeltArray2.at(r, c);
            const char* field = !marker ? "0" : marker->Key == "Q" ? "1" : "2";
            return belt->Key + "#" + field + "#";
        });
        boardJson["sub"] = layer([&](int r, int c) -> std::string {
            const auto& cell = CellObjArray.at(r, c);
            return (cell ? cell->Key : std::string("X")) + "#@#0#@#";
        });
        boardJson["barrier"] = layer([&](int r, int c) -> std::string {
            const auto& barrier = BarrierArray.at(r, c);
            return barrier ? barrier->Key + "#0#" : "N#0#";
        });
        // Parts are tested first, since the further cells of a large piece need not hold a piece
        // of their own. Each form ends with the drop key, or "@" where there is none.
        boardJson["obj"] = layer([&](int r, int c) -> std::string {
            const auto& drop = CandyObjDropArray.at(r, c);
            const std::string dropKey = drop ? drop->Key : "@";
            if (const auto& part = pieceParts.at(r, c))
                return part->key + "#@#" + std::to_string(part->index) + "#" + dropKey + "#";
            const auto& piece = CandyObjArray.at(r, c);
            if (piece && CandyObjSkillArray.at(r, c)) {
                // A placed special: its colour's key and its id, around the last "_".
                const std::size_t cut = piece->Key.rfind('_');
                // Cutting at the last "_" lets the colour contain underscores: "K_1_5" gives "K_1"
                // and "5". A key without one is kept whole, with "@" as its id.
                const std::string colour = cut == std::string::npos ? piece->Key : piece->Key.substr(0, cut);
                const std::string id = cut == std::string::npos ? "@" : piece->Key.substr(cut + 1);
                return colour + "#" + id + "#0#" + dropKey + "#";
            }
            return (piece ? piece->Key : "@") + "#@#0#" + dropKey + "#";
        });
        boardJson["top"] = layer([&](int r, int c) -> std::string {
            const auto& cover = TopArray.at(r, c);
            if (!cover) return "@#0#0#";
            std::string sides;
            // One digit per side, in the order top1 to top4: the first and third set give "1010".
            for (bool side : {cover->top1, cover->top2, cover->top3, cover->top4}) sides += side ? '1' : '0';
            return cover->Key + "#" + std::to_string(writtenCoverIndex(cover->Key, cover->Index)) + "#" + sides + "#";
        });
        root["board"] = boardJson;

        text.clear();
        layOut(root, text);
        text += lineBreak;
    } catch (const BadInput& bad) {
        result.error = bad.message;
        engine::log::error("level editor: not saved: {}", result.error);
        return result;
    }
    result.done = true;
    return result;
}

// Writes the file in steps that each return early with an error, so the selected level changes
// only after the file has been written.
EditorResult LevelEditor::SaveLevel() {
    std::string text;
    EditorResult result = levelText(text);
    if (!result.done) return result;
    // `levelText` reported success for the text alone; until the file is written the save does not
    // count as done.
    result.done = false;
    // Cannot be empty here, because `levelText` has already parsed the same name and would have
    // failed.
    const LevelName name = *parseLevelName(level);
    foundation::DataManager& data = foundation::DataManager::Instance();
    const auto& folders = data.resources().dataFolders();
    if (folders.empty()) {
        result.error = "There is no data folder to save into.";
        engine::log::error("level editor: {}", result.error);
        return result;
    }
    const std::filesystem::path folder = folders.front() / levelFolder;
    // Uses the name as typed, which by now is known to be digits with or without "_1", so it holds
    // no path separators.
    const std::string fileName = "lv" + level + ".txt";
    std::error_code error;
    // The `error_code` form reports failure instead of throwing. A folder that already exists is
    // no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.error = "Cannot make the folder " + folder.string() + ": " + error.message();
        engine::log::error("level editor: {}", result.error);
        return result;
    }
    // An empty string from `SaveUserData` means success; any other is the message to show.
    if (std::string problem = FileManager::Instance().SaveUserData(fileName, text, folder, true); !problem.empty()) {
        result.error = problem;
        return result;
    }
    // The number goes in without its suffix, so saving "12_1" selects level 12.
    foundation::DataManager::iSelectNowLv = name.number;
    result.done = true;
    result.file = folder / fileName;
    // This is a warning and not a failure, so `done` stays true. Saving "50" names lv50_1.txt as
    // the file the game reads, and "150_1" names lv150.txt.
    if (!gamePlaysFile(name)) {
        result.warning = "Saved, but the game does not play " + fileName + ": level " + std::to_string(name.number) +
                         " is read from lv" + std::to_string(name.number) + (name.number <= 100 ? "_1" : "") + ".txt.";
    }
    engine::log::info("level editor: saved {}", result.file.string());
    if (!result.warning.empty()) engine::log::info("level editor: {}", result.warning);
    return result;
}

}  // namespace editor
