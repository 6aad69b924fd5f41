#pragma once
/// The game's JSON configuration, the resource "Data/Config.txt". Its object "MoveToConfig" holds the four numbers
/// of a movement: two delays and two speeds.
///
///     { "MoveToConfig": { "fdelay1": 0.1, "fdelay2": 0.2, "fspeed1": 0.5, "fspeed2": 0.3 } }
///
/// A value may be a JSON number or a text that reads as one ("+2").
#include <string>
#include <string_view>

namespace foundation {

struct Config {
    float fdelay1 = 0;
    float fdelay2 = 0;
    float fspeed1 = 0;
    float fspeed2 = 0;

    /// Reads the configuration's text; `file` names it in errors. Throws `engine::DataError` naming the file, and
    /// the line where the text is not JSON.
    static Config parse(std::string_view text, const std::string& file);
};

}  // namespace foundation
