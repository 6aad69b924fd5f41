#pragma once
/// The options of the game and of its tools, as the command line gives them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    /// The persistent data folder; empty means the default (the player's, or a temporary one for tools).
    std::filesystem::path save;
    /// A resource folder searched before the shipped data.
    std::filesystem::path data;
    /// The desktop-editor platform, the log left on, the developer tools placed in their scenes.
    bool developer = false;
    /// With `developer` only: levels are downloaded from the developer address instead of read from the data.
    bool downloadLevels = false;
    /// The developer address that levels come from ("http://...", or "file://" below a data folder); empty keeps
    /// the shipped data folder.
    std::string levelAddress;
    std::optional<int> level;
    std::string scene;
    std::uint64_t seed = 0;
    bool seeded = false;
    /// The local wall clock at start, as written on the command line ("2027-01-31T23:59:00").
    std::string time;
    int width = 720;
    int height = 1280;
};

/// Reads the options; on a bad one or on --help, prints and returns the exit code instead.
struct Parsed {
    Options options;
    std::optional<int> exitCode;
};
Parsed parseOptions(int argc, char** argv, const std::string& program, const std::string& description);

}  // namespace app
