/*
 * Binds each command-line option to a field of Options, lets CLI11 fill them, then works out the
 * values that need more than a plain copy. Bad input and --help both end in the catch block, where
 * the library prints its text and supplies the exit code. Callers must look at exitCode before
 * they use the options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {

Parsed parseOptions(int argc, char** argv, const std::string& program, const std::string& description) {
    Parsed parsed;
    Options& o = parsed.options;
    CLI::App cli(description, program);
    std::string size;
    cli.add_option("--save", o.save, "the persistent data folder");
    cli.add_option("--data", o.data, "a resource folder searched before data/")->check(CLI::ExistingDirectory);
    cli.add_flag("--developer", o.developer, "the desktop-editor platform, with the log and the developer tools");
    auto* download = cli.add_flag("--download-levels", o.downloadLevels,
                                  "with --developer: download each level from the developer address");
    cli.add_option("--level-address", o.levelAddress, "with --download-levels: where the levels are downloaded from")
        ->needs(download);
    cli.add_option("--level", o.level, "after start-up, open that level")->check(CLI::PositiveNumber);
    cli.add_option("--scene", o.scene, "after start-up, open that scene");
    auto* seed = cli.add_option("--seed", o.seed, "the random seed");
    // A check returns an empty string to accept the value, or the message to show.
    cli.add_option("--time", o.time, "the local wall clock at start, as 2027-01-31T23:59:00")
        ->check([](const std::string& text) {
            static const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)");
            return std::regex_match(text, shape) ? std::string() : "write the time as 2027-01-31T23:59:00";
        });
    cli.add_option("--size", size, "the screen that the game sees, as WIDTHxHEIGHT (default 720x1280)")
        ->check([](const std::string& text) {
            // Three or four digits with no leading zero, so each side is 100 to 9999 and std::stoi
            // below can neither fail nor overflow.
            static const std::regex shape(R"([1-9]\d{2,3}x[1-9]\d{2,3})");
            return std::regex_match(text, shape) ? std::string() : "write the size as 720x1280";
        });
    try {
        cli.parse(argc, argv);
        // A player's game never fetches its levels from elsewhere.
        if (o.downloadLevels && !o.developer) throw CLI::ValidationError("--download-levels", "needs --developer");
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = cli.exit(error);
        return parsed;
    }
    // Tells an explicit --seed 0 from no seed at all.
    o.seeded = seed->count() > 0;
    if (!size.empty()) {
        const auto cross = size.find('x');
        // For "1080x1920" the cross is at index 4, which gives 1080 before it and 1920 from index
        // 5. Without --size the defaults in Options stand.
        o.width = std::stoi(size.substr(0, cross));
        o.height = std::stoi(size.substr(cross + 1));
    }
    return parsed;
}

}  // namespace app
