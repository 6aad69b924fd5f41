// The real start-up, through vantrope-drive's operations: first and later starts on one save, an old save, a
// start across the year's end, and a table that stops the game before anything is saved.
#include "app/driver.h"
#include "app/game_app.h"
#include "drive_support.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/loading_scene_ui.h"
#include "foundation/scene_manager.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using testing::HasSubstr;
using Json = nlohmann::json;

// The process id keeps test runs at the same time apart, and each test passes its own name. The
// folder is removed but not created, so whatever an earlier process with the same id left behind
// cannot pass for a save.
std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

app::Options onSave(const std::filesystem::path& save, std::string time = "") {
    app::Options options;
    options.seeded = true;
    options.seed = 4;
    options.save = save;
    options.time = std::move(time);
    return options;
}

// An answer that is not valid JSON makes the parse throw, which ends the calling test.
Json ask(app::Driver& driver, const std::string& command) {
    return Json::parse(driver.run(command));
}

/// Runs until the first real scene is in; fails the test after 20 s of game time.
std::string startUp(app::Driver& driver) {
    for (int i = 0; i < 40; ++i) {
        auto scene = ask(driver, "state")["scene"].get<std::string>();
        if (scene == "GameScene" || scene == "LevelScene") return scene;
        ask(driver, "wait 0.5");
    }
    // This text equals neither scene name, so a caller that compares the result fails and prints
    // the scene the game was stuck in.
    return "still " + ask(driver, "state")["scene"].get<std::string>();
}

TEST(StartUp, FirstStartGivesTheGiftsAndOpensALevel) {
    const auto save = freshFolder("start-first");
    app::Driver driver(onSave(save));
    EXPECT_EQ(startUp(driver), "GameScene");
    for (const char* booster : {"skill_spoon", "skill_dropper", "skill_brush", "skill_xipai", "skill_cream",
                                "skill_play1", "skill_play2", "skill_play3"})
        EXPECT_EQ(ask(driver, std::string("get ") + booster)["value"], 1) << booster;
    // A 1 here means still locked: the test on an old save below reads 0 for the boosters that its
    // passed level has unlocked.
    for (int lock : {0, 1, 2, 3, 4, 5, 9, 10, 11})
        EXPECT_EQ(ask(driver, "get DB_SkillOpen_" + std::to_string(lock))["value"], 1) << lock;
    EXPECT_EQ(ask(driver, "get DB_ChallengeID1")["value"], 1);
    EXPECT_FALSE(driver.failed());
    std::filesystem::remove_all(save);
}

TEST(StartUp, SecondStartGoesToTheMapAndGivesNothingTwice) {
    const auto save = freshFolder("start-second");
    {
        // The inner scope destroys the first game before the second opens the folder, so the
        // second start knows just what was saved.
        app::Driver first(onSave(save));
        ASSERT_EQ(startUp(first), "GameScene");
    }
    app::Driver second(onSave(save));
    EXPECT_EQ(startUp(second), "LevelScene");
    // A gift added a second time would read 2.
    EXPECT_EQ(ask(second, "get skill_spoon")["value"], 1);
    EXPECT_EQ(ask(second, "get skill_play1")["value"], 1);
    std::filesystem::remove_all(save);
}

TEST(StartUp, ASaveFromBeforeThePreLevelBoostersGetsThemOnceAndGoesToALevel) {
    const auto save = freshFolder("start-old");
    app::Driver driver(onSave(save));
    // These keys are set before any game time is waited for, so the start-up finds them as if an
    // earlier session had left them. DB_FirstLogin1 stays unset, unlike in the calendar test
    // below.
    ask(driver, "set DB_FirstLogin 1");
    ask(driver, "set skill_spoon 4");
    ask(driver, "set DB_iNowPassLevelID 7");
    EXPECT_EQ(startUp(driver), "GameScene");
    // Still 4, not 5 or 1: the first start's gift neither adds to this count nor replaces it.
    EXPECT_EQ(ask(driver, "get skill_spoon")["value"], 4);
    EXPECT_EQ(ask(driver, "get skill_play3")["value"], 1);
    // Level 7 passed: the spoon, the shuffle and the first pre-level booster are unlocked, the brush is not.
    EXPECT_EQ(ask(driver, "get DB_SkillOpen_1")["value"], 0);
    EXPECT_EQ(ask(driver, "get DB_SkillOpen_4")["value"], 0);
    EXPECT_EQ(ask(driver, "get DB_SkillOpen_9")["value"], 0);
    // Any value but 0 passes, null included, so the check holds whether or not the lock was ever
    // written.
    EXPECT_NE(ask(driver, "get DB_SkillOpen_3")["value"], 0);
    std::filesystem::remove_all(save);
}

TEST(StartUp, DaysSinceTheLastSessionAreCalendarDays) {
    const auto save = freshFolder("start-year");
    app::Driver driver(onSave(save, "2027-01-02T10:00:00"));
    ask(driver, "set DB_FirstLogin 1");
    ask(driver, "set DB_FirstLogin1 1");
    // From 31 December 2026 to 2 January 2027 is two days, while subtracting the dates as plain
    // numbers would give 20270102 - 20261231 = 8871.
    ask(driver, "set DB_PlayGame \"20261231\"");
    startUp(driver);
    EXPECT_EQ(foundation::InitGame::lastLoginTime, 2);
    std::filesystem::remove_all(save);
}

TEST(StartUp, TheLoadingPercentageNeverGoesDownAndReaches100BeforeTheScene) {
    const auto save = freshFolder("start-percent");
    app::Driver driver(onSave(save));
    ask(driver, "state");
    // The logo scene comes first and hands over to the start scene.
    for (int step = 0; step < 300 && driver.app().world().sceneName() == "Looogo"; ++step) ask(driver, "wait 0.016");
    // The logo gets at most 300 steps of 0.016 s, which is 4.8 s of game time; if it still shows
    // then, the test stops here.
    ASSERT_EQ(driver.app().world().sceneName(), "StarBegin");
    // Below any percentage, so a first reading of 0 passes.
    int last = -1;
    bool reached = false;
    for (int step = 0; step < 600 && driver.app().world().sceneName() == "StarBegin"; ++step) {
        // Looked up again in each step, because the wait at the end of a step may replace the
        // scene and its nodes.
        const engine::Node* number = driver.app().world().find("Canvas/Loading/LoadingNum");
        ASSERT_NE(number, nullptr);
        const std::string text = number->require<engine::Text>().text();
        // stoi takes the leading digits and ignores what follows, so "57%" would give 57; a text
        // that does not start with a number throws.
        const int percent = std::stoi(text);
        EXPECT_GE(percent, last);
        last = percent;
        // Once true it stays true. The loop checks the scene before each reading, so the 100 must
        // show while StarBegin is still in.
        reached = reached || percent == 100;
        ask(driver, "wait 0.016");
    }
    EXPECT_TRUE(reached);
    // Tells a real scene change from a loop that merely ran out of its 600 steps, 9.6 s.
    EXPECT_NE(driver.app().world().sceneName(), "StarBegin");
    std::filesystem::remove_all(save);
}

TEST(StartUp, ABadTableStopsTheGameBeforeItWritesTheSave) {
    const auto save = freshFolder("start-bad");
    const auto data = freshFolder("start-bad-data");
    // freshFolder only names a path, and fopen creates no folders.
    std::filesystem::create_directories(data / "Data");
    {
        std::FILE* file = std::fopen((data / "Data/Sign.txt").c_str(), "w");
        std::fputs("the days of the sign-in\nkey,Type1,Num1,\n1,2,3,\n1,2,3,", file);
        std::fclose(file);
    }
    const auto bad = test::drive({"state"}, "--save " + save.string() + " --data " + data.string());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_THAT(bad.errors, HasSubstr("Sign.txt:4"));
    // The same save without the bad table. The key is read before any wait, and null means that it
    // was never written.
    const auto after = test::drive({"get DB_FirstLogin"}, "--save " + save.string());
    ASSERT_EQ(after.answers.size(), 1u);
    EXPECT_TRUE(after.answers[0]["value"].is_null());
    std::filesystem::remove_all(save);
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

TEST(StartUp, ALaterSceneChangeGoesThroughTheOverlayAndNoTipComesTwiceInARow) {
    const auto save = freshFolder("start-overlay");
    app::Driver driver(onSave(save));
    ASSERT_EQ(startUp(driver), "GameScene");
    auto* overlay = foundation::LoadingSceneUI::action.get();
    ASSERT_NE(overlay, nullptr);
    // Starting from the index that the start-up left, the first draw is compared as well.
    int last = foundation::DataManager::LoadingSceneImageIndex;
    for (int i = 0; i < 40; ++i) {
        overlay->RandImg();
        EXPECT_NE(foundation::DataManager::LoadingSceneImageIndex, last);
        last = foundation::DataManager::LoadingSceneImageIndex;
    }
    // The overlay covers the change, the loading scene passes, and the overlay is gone once the level is in.
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
    // Checked before any wait: the overlay must show as soon as ChangeScene returns.
    EXPECT_TRUE(driver.app().world().find("LoadingCanvas/Loading_img")->activeSelf());
    ask(driver, "wait 0.1");
    EXPECT_EQ(ask(driver, "state")["scene"], "LoadingScene");
    ask(driver, "wait 0.5");
    EXPECT_EQ(ask(driver, "state")["scene"], "GameScene");
    // The node is still found after two scene changes, so the overlay is switched off, not
    // destroyed.
    EXPECT_FALSE(driver.app().world().find("LoadingCanvas/Loading_img")->activeSelf());
    EXPECT_FALSE(driver.failed());
    std::filesystem::remove_all(save);
}

}  // namespace
