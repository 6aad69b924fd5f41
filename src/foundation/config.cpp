/*
 * Turns the configuration text into four finite floats or throws a `DataError` that names the
 * file. Parsing comes first, then the search for the one object that matters, then each member by
 * name, so the error tells which stage failed. Other members of the file are ignored.
 */
#include "foundation/config.h"

#include "engine/core/error.h"
#include "foundation/numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace foundation {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* moveMember = "MoveToConfig";

/// The line, counted from 1, on which the byte at `offset` stands.
std::size_t lineOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n')) + 1;
}

Json readJson(std::string_view text, const std::string& file) {
    try {
        // The last two arguments make the parser throw on errors and accept comments in the file.
        // `parse_error` derives from `exception`, so its handler must stand first to add the line.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The reader counts bytes from 1 and points just past the fault.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        throw engine::DataError(fmt::format("{}:{}: not JSON: {}", file, lineOf(text, offset), error.what()));
    } catch (const Json::exception& error) {
        // Well-formed JSON that the reader cannot hold, such as a number beyond any double.
        throw engine::DataError(fmt::format("{}: not readable JSON: {}", file, error.what()));
    }
}

std::optional<float> readValue(const Json& value) {
    if (value.is_number()) {
        // A number such as 1e300 fits a double but not a float; it is refused here rather than
        // passed on as infinity.
        const float number = value.get<float>();
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    if (value.is_string()) return readFloat(value.get<std::string>());
    return std::nullopt;
}

float member(const Json& move, const char* name, const std::string& file) {
    const auto found = move.find(name);
    if (found == move.end()) throw engine::DataError(fmt::format("{}: \"{}\" has no \"{}\"", file, moveMember, name));
    if (const auto value = readValue(*found)) return *value;
    throw engine::DataError(
        fmt::format("{}: \"{}\".\"{}\" is not a number: {}", file, moveMember, name, found->dump()));
}

}  // namespace

Config Config::parse(std::string_view text, const std::string& file) {
    const Json root = readJson(text, file);
    // A root that is not an object shares the `end` result, so one test covers both cases.
    const auto move = root.is_object() ? root.find(moveMember) : root.end();
    if (move == root.end()) throw engine::DataError(fmt::format("{}: the object \"{}\" is missing", file, moveMember));
    if (!move->is_object()) throw engine::DataError(fmt::format("{}: \"{}\" is not an object", file, moveMember));
    // Braced initialisers are evaluated in order, so with several bad members the error names the
    // first in this list.
    return {.fdelay1 = member(*move, "fdelay1", file),
            .fdelay2 = member(*move, "fdelay2", file),
            .fspeed1 = member(*move, "fspeed1", file),
            .fspeed2 = member(*move, "fspeed2", file)};
}

}  // namespace foundation
