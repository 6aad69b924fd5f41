/*
 * Turns one step of a tutorial's JSON text into a GuideStep. readGuideStep parses the whole text
 * on each call, checks the step number against the count, then fetches each key through need and
 * converts it with textOf or integerOf. Errors leave as DataError, carrying the place in the
 * script built up in `where`.
 */
#include "hud/guide_script.h"

#include "engine/core/error.h"
#include "foundation/numbers.h"

#include <nlohmann/json.hpp>

namespace hud {
namespace {

using Json = nlohmann::ordered_json;

// Numbers are written out as text, so a cell given as 2 and one given as "2" both become "2"; null
// becomes empty text.
std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

const Json& need(const Json& object, const std::string& key, const std::string& where) {
    // The check must come first, since looking up an absent key in a const JSON object is
    // undefined. A key present with null passes.
    if (!object.is_object() || !object.contains(key)) throw engine::DataError(where + ": no \"" + key + "\"");
    return object[key];
}

int integerOf(const Json& value, const std::string& where) {
    if (const std::optional<int> number = foundation::readInt(textOf(value))) return *number;
    throw engine::DataError(where + ": \"" + textOf(value) + "\" is not a whole number");
}

// The first row of the file is the top row of the board.
board::LayerGrid readGrid(const Json& rows, board::Size visible, const std::string& where) {
    // Larger grids are accepted: rows and cells beyond the visible size are ignored.
    if (!rows.is_array() || int(rows.size()) < visible.height)
        throw engine::DataError(where + ": \"guideCandy\" has fewer than " + std::to_string(visible.height) + " rows");
    board::LayerGrid grid(std::size_t(visible.height), std::vector<std::string>(std::size_t(visible.width)));
    for (int i = 0; i < visible.height; ++i) {
        const Json& row = rows[std::size_t(i)];
        if (!row.is_array() || int(row.size()) < visible.width)
            throw engine::DataError(where + ": row " + std::to_string(i + 1) + " of \"guideCandy\" has fewer than " +
                                    std::to_string(visible.width) + " cells");
        for (int j = 0; j < visible.width; ++j)
            grid[std::size_t(visible.height - 1 - i)][std::size_t(j)] = textOf(row[std::size_t(j)]);
    }
    return grid;
}

}  // namespace

std::string guideScriptPath(int level) {
    return "Data/guide/lv" + std::to_string(level) + ".txt";
}

std::optional<GuideStep> readGuideStep(std::string_view text, const std::string& file, int number,
                                       board::Size visible) {
    Json script;
    try {
        script = Json::parse(text);
    } catch (const Json::exception& error) {
        throw engine::DataError(file + ": not a tutorial script: " + error.what());
    }
    // The count decides the end, not the keys: with a count of 3, step 3 is still read and step 4
    // returns nothing, even if "Setp4" exists.
    if (number > integerOf(need(script, "guideListCount", file), file + " \"guideListCount\"")) return std::nullopt;
    const std::string name = "Setp" + std::to_string(number);
    const Json& step = need(need(script, "guideList", file), name, file + " \"guideList\"");
    const std::string where = file + " \"" + name + "\"";
    GuideStep read;
    read.BtnText = textOf(need(step, "BtnText", where));
    read.sText = textOf(need(step, "sText", where));
    read.sTextX = integerOf(need(step, "sTextPosX", where), where + " \"sTextPosX\"");
    read.sTextY = integerOf(need(step, "sTextPosY", where), where + " \"sTextPosY\"");
    read.SpecialUI = textOf(need(step, "SpecialUI", where));
    read.isguideCandyContr = integerOf(need(step, "isguideCandyContr", where), where + " \"isguideCandyContr\"");
    const Json& grid = need(step, "guideCandy", where);
    // Null, [] and {} mean that no cell is marked. An empty string does not count as empty for
    // this library and fails in readGrid as having too few rows.
    if (!grid.is_null() && !grid.empty()) read.GuideObj = readGrid(grid, visible, where);
    return read;
}

}  // namespace hud
