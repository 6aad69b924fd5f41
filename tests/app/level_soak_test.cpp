// Random play of whole levels: swipes, the board's own moves and taps on whatever the screen shows (boosters,
// pause, the panels and their buttons, the win and lose screens), over many seeds. Nothing is logged as an error,
// the game always comes to rest, and there is always something on the screen to press.
#include "board_support.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using nlohmann::json;
using test::ask;

class LevelSoak : public testing::TestWithParam<unsigned> {};

TEST_P(LevelSoak, RandomInputNeverLeavesAnErrorOrAScreenWithNoWayOut) {
    const unsigned seed = GetParam();
    app::Options options;
    options.seeded = true;
    options.seed = seed;
    options.level = int(seed % 6) + 1;
    options.save = std::filesystem::temp_directory_path() /
                   ("level-soak-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.save);
    app::Driver driver(options);
    // Every in-level booster open, and the map offers no level past the shipped ones.
    ask(driver, "set DB_iNowPassLevelID 14");
    ask(driver, "settle");
    std::mt19937 pick{seed};
    const char* directions[] = {"up", "down", "left", "right"};
    for (int action = 0; action < 40; ++action) {
        const json widgets = ask(driver, "widgets")["widgets"];
        ASSERT_FALSE(widgets.empty()) << "a screen with nothing to press, after " << action << " actions";
        const unsigned roll = pick() % 10;
        std::string command;
        if (roll < 4 && !widgets.empty()) {
            const json& widget = widgets[pick() % widgets.size()];
            const auto& rect = widget["rect"];
            command = "press " + std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
                      std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2);
            ask(driver, command);
            ask(driver, "release");
        } else {
            command = roll < 8 ? test::botMove() : "";
            if (command.empty())
                command = "swipe " + std::to_string(pick() % 7) + " " + std::to_string(pick() % 7) + " " +
                          directions[pick() % 4];
            // A swipe needs a board: on another screen it is refused, which is fine.
            driver.run(command);
        }
        ask(driver, pick() % 3 ? "settle" : "wait 0.3");  // sometimes act again mid-animation
        ASSERT_TRUE(engine::log::errors().empty()) << command << ": " << engine::log::errors().front();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSoak, testing::Range(1u, 9u));

}  // namespace
