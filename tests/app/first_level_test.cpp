// A new player's first level, from an empty save and by real input alone: the game opens level 1, its tutorial
// leads the first swap, the player wins it, the finale and the win screen follow, Next leads to the map, where the
// avatar walks on to level 2 and its start panel opens, and the start button opens level 2.
#include "board/level/level_manager.h"
#include "board_support.h"
#include "foundation/data_manager.h"

#include <gtest/gtest.h>

namespace {

using test::ask;

TEST(FirstLevel, ANewPlayerIsLedThroughLevelOneWinsItAndGoesOnToLevelTwoByTheMap) {
    app::Options options;
    options.seeded = true;
    options.seed = 2;
    options.save = std::filesystem::temp_directory_path() / ("first-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.save);
    app::Driver driver(options);
    ask(driver, "settle");
    ask(driver, "tap PopupPrivacyPolicy/Panel/OK");  // the first run's privacy note lies over the level
    ask(driver, "settle");
    ASSERT_EQ(board::LevelManager::Instance().iLevelIndex, 1) << "a first start opens level 1";
    ASSERT_TRUE(hud::Guide::action && hud::Guide::action->isOpenGuide) << "level 1 opens with its tutorial";
    test::followTutorial(driver);
    nlohmann::json board = ask(driver, "board");
    for (int move = 0; move < 30 && !board["won"].get<bool>(); ++move) {
        const std::string swipe = test::botMove();
        ASSERT_FALSE(swipe.empty()) << board.dump();
        ask(driver, swipe);
        ask(driver, "settle");
        board = ask(driver, "board");
    }
    ASSERT_TRUE(board["won"].get<bool>()) << board.dump();
    // The finale and the win screen have run: the result is saved and Next waits.
    EXPECT_GE(ask(driver, "get DB_LevelStar_1")["value"].get<int>(), 1);
    EXPECT_EQ(ask(driver, "get DB_iNowPassLevelID")["value"].get<int>(), 1);
    ask(driver, "tap Next_Btn");
    ask(driver, "settle");
    nlohmann::json state = ask(driver, "state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_EQ(state["panels"], nlohmann::json::array({"Play"})) << "the start panel of the level the win opened";
    EXPECT_EQ(board::LevelManager::Instance().iLevelIndex, 2);
    ask(driver, "tap StartButton");
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "state")["scene"], "GameScene");
    EXPECT_EQ(board::LevelManager::Instance().iLevelIndex, 2);
    EXPECT_TRUE(engine::log::errors().empty()) << engine::log::errors().front();
}

}  // namespace
