// The win played through the real game: a level won with moves left plays its finale, saves its result once and
// shows the win screen, whose Next leads to the map and the next level's start; the streak, the unlocked booster and
// the piggy bank each come on the level that they belong to.
#include "app/game_app.h"
#include "board/level/level_manager.h"
#include "board_support.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "hud/skill_bg.h"
#include "hud/unlook_panel.h"
#include "platform/ads_network.h"
#include "results/win_screen.h"
#include "results/wininrow_panel.h"
#include "session/pass_level.h"
#include "session/skill_level.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace {

using nlohmann::json;
using test::ask;

// One swap lines up the three red candies that the level asks for, with nine moves left.
test::TextLevel oneMoveLevel() {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.goals = R"([{"A": 3}])";
    level.moves = 10;
    return level;
}

// The same level written as level `number` of its own data folder.
std::filesystem::path levelFolder(int number, const std::string& name) {
    auto folder = test::writeLevel(oneMoveLevel(), name);
    if (number != 1) {
        const auto dir = folder / "Data" / "level";
        std::filesystem::copy_file(dir / "lv1_1.txt", dir / (board::LevelManager::levelFileName(number, 0) + ".txt"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return folder;
}

app::Options optionsFor(const std::filesystem::path& folder, int number) {
    app::Options options = test::levelOptions(folder);
    options.level = number;
    return options;
}

int saved(app::Driver& driver, const std::string& key) {
    const json value = ask(driver, "get " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
}

bool shown(const std::string& path) {
    const engine::Node* node = engine::world().find(path);
    return node && node->activeInHierarchy();
}

std::string textOf(const std::string& path) {
    const engine::Node* node = engine::world().find(path);
    const engine::Text* text = node ? node->get<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

std::vector<std::string> panels(app::Driver& driver) {
    return ask(driver, "state")["panels"].get<std::vector<std::string>>();
}

// What the finale showed while it ran: the most specials on the board at once and the score it ended with.
struct Finale {
    int mostSpecials = 0;
    int score = 0;
    int scoreAtWin = 0;
};

// Wins the level with its one swap and watches the finale until the board is won and at rest with no special left.
Finale winAndWatch(app::Driver& driver) {
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    Finale seen;
    for (int i = 0; i < 400; ++i) {
        ask(driver, "wait 0.1");
        const json board = ask(driver, "board");
        const int specials = int(board["specials"].size());
        if (board["won"].get<bool>() && seen.scoreAtWin == 0) seen.scoreAtWin = board["score"].get<int>();
        seen.mostSpecials = std::max(seen.mostSpecials, specials);
        seen.score = board["score"].get<int>();
        if (seen.mostSpecials > 0 && specials == 0 && board["moves"] == 0) break;
    }
    ask(driver, "settle");
    seen.score = ask(driver, "board")["score"].get<int>();
    return seen;
}

// An 8 x 8 board with the same winning swap on its third row from the bottom: more than 50 cells.
test::TextLevel largeLevel() {
    test::TextLevel level;
    for (int r = 0; r < 8; ++r) {
        std::string row;
        for (int c = 0; c < 8; ++c) row += "BCD"[(r + c) % 3];
        level.rows.push_back(row);
    }
    level.rows[5] = "AABADBCD";
    level.goals = R"([{"A": 3}])";
    return level;
}

// The kinds of the specials on the board once every move left has become one, and whether any special is left
// when the win screen waits.
struct Conversions {
    std::multiset<std::string> kinds;
    bool specialsLeft = true;
};

Conversions convert(test::TextLevel level, const std::string& name, int movesLeft) {
    level.moves = movesLeft + 1;
    app::Driver driver(test::levelOptions(test::writeLevel(level, name)));
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    Conversions seen;
    for (int i = 0; i < 200 && movesLeft > 0; ++i) {
        ask(driver, "wait 0.1");
        const json board = ask(driver, "board");
        if (!board["won"].get<bool>() || int(board["specials"].size()) < movesLeft) continue;
        for (const json& special : board["specials"]) seen.kinds.insert(special["kind"].get<std::string>());
        break;
    }
    ask(driver, "settle");
    seen.specialsLeft = !ask(driver, "board")["specials"].empty();
    return seen;
}

// Few moves left and a low score make small plus specials on a small board and striped candies on a large one;
// more moves, the other way round. The score here stays below the first star.
TEST(Finale, TheBoardsSizeTheMovesLeftAndTheScoreChooseTheSpecials) {
    const std::multiset<std::string> plus4{"smallPlus", "smallPlus", "smallPlus", "smallPlus"};
    std::multiset<std::string> plus5 = plus4;
    plus5.insert("smallPlus");
    const auto striped = [](const std::multiset<std::string>& kinds) {
        for (const std::string& kind : kinds)
            if (kind != "row" && kind != "column") return false;
        return !kinds.empty();
    };
    const Conversions small4 = convert(oneMoveLevel(), "finale-small4", 4);
    EXPECT_EQ(small4.kinds, plus4);
    const Conversions small5 = convert(oneMoveLevel(), "finale-small5", 5);
    EXPECT_TRUE(striped(small5.kinds) && small5.kinds.size() == 5) << testing::PrintToString(small5.kinds);
    const Conversions large4 = convert(largeLevel(), "finale-large4", 4);
    EXPECT_TRUE(striped(large4.kinds) && large4.kinds.size() == 4) << testing::PrintToString(large4.kinds);
    const Conversions large5 = convert(largeLevel(), "finale-large5", 5);
    EXPECT_EQ(large5.kinds, plus5);
    for (const Conversions* c : {&small4, &small5, &large4, &large5}) EXPECT_FALSE(c->specialsLeft);
}

// Specials still on the board when the level is won go off, a colour ball too, even with no move left.
TEST(Finale, SpecialsLeftOnTheBoardGoOffBeforeTheResultIsSaved) {
    test::TextLevel level = oneMoveLevel();
    level.rows[0] = "BC*BC";
    level.rows[4] = "BCDbC";
    level.moves = 1;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "finale-leftovers")));
    ask(driver, "settle");
    ASSERT_EQ(ask(driver, "board")["specials"].size(), 2u);
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    const json board = ask(driver, "board");
    EXPECT_TRUE(board["specials"].empty()) << board.dump();
    EXPECT_GT(board["score"].get<int>(), 1000);
    EXPECT_EQ(saved(driver, "DB_LevelScore_1"), board["score"].get<int>());
    EXPECT_TRUE(shown("Canvas/WinScreen/Next_Btn"));
}

// Where videos can be shown, the win screen offers one; its reward pays 5 gold once, however often it arrives.
TEST(Finale, TheVideoRewardPaysOnceHoweverOftenItArrives) {
    std::vector<std::string> asked;
    app::Driver driver(optionsFor(levelFolder(1, "finale-video"), 1));
    // In place of the ad entry's hooks, which the game sets as it starts.
    results::WinScreen::videoAvailable = [] { return true; };
    results::WinScreen::requestVideo = [&asked](const std::string& tag) { asked.push_back(tag); };
    winAndWatch(driver);
    ASSERT_TRUE(shown("Canvas/WinScreen/Free_Btn"));
    const int gold = saved(driver, "db_gold");
    ask(driver, "wait 0.6");  // the button is made clickable at its next check
    ask(driver, "tap Free_Btn");
    ask(driver, "wait 0.3");
    EXPECT_EQ(asked, std::vector<std::string>{"winPlay"});
    for (int i = 0; i < 3; ++i) session::PassLevel::action->ResAdForWinUI();
    ask(driver, "wait 1.6");
    EXPECT_EQ(saved(driver, "db_gold"), gold + 5);
    EXPECT_EQ(saved(driver, "DB_GoogleRewardFreeeBtn1"), 1);
    EXPECT_FALSE(shown("Canvas/WinScreen/Free_Btn"));
    EXPECT_EQ(textOf("Canvas/WinScreen/Page/Gold/GbNumberText"), "+ 8");
}

// The same through the game's own video: the button asks the ad network, the card plays to its end and is closed,
// and the bonus is paid once; a second video for the level is not offered.
TEST(Finale, TheWinScreensVideoPaysItsBonusOnceThroughTheCard) {
    app::Driver driver(optionsFor(levelFolder(1, "finale-video-card"), 1));
    winAndWatch(driver);
    ASSERT_TRUE(shown("Canvas/WinScreen/Free_Btn"));
    const int gold = saved(driver, "db_gold");
    ask(driver, "wait 0.6");  // the button is made clickable at its next check
    ask(driver, "tap Free_Btn");
    ask(driver, "wait 0.5");
    ASSERT_EQ(driver.app().adsNetwork().card(), platform::AdsNetwork::Card::rewarded);
    ask(driver, "wait " + std::to_string(platform::AdsNetwork::videoSeconds + 0.2));
    ask(driver, "tap Ad/Close");
    ask(driver, "wait 1.6");
    EXPECT_EQ(saved(driver, "db_gold"), gold + 5);
    EXPECT_EQ(saved(driver, "DB_GoogleRewardFreeeBtn1"), 1);
    EXPECT_FALSE(shown("Canvas/WinScreen/Free_Btn"));
}

TEST(Finale, MovesLeftBecomeSpecialsThatDetonateAndTheWinScreenPaysAndGoesOn) {
    app::Driver driver(optionsFor(levelFolder(1, "finale-plain"), 1));
    ask(driver, "settle");
    const int goldBefore = saved(driver, "db_gold");
    const Finale finale = winAndWatch(driver);

    // Nine moves became nine specials, each worth 3000 as it appeared, and all of them went off.
    EXPECT_GE(finale.mostSpecials, 5);
    EXPECT_GE(finale.score, finale.scoreAtWin + 9 * 3000);
    const json board = ask(driver, "board");
    EXPECT_TRUE(board["specials"].empty()) << board.dump();
    EXPECT_EQ(board["moves"], 0);

    // The result is saved once: the sum of all scores holds this score once, one level is passed.
    EXPECT_EQ(saved(driver, "DB_LevelStar_1"), 3);
    EXPECT_EQ(saved(driver, "DB_LevelScore_1"), finale.score);
    EXPECT_EQ(saved(driver, "DB_NowPssscore"), finale.score);
    EXPECT_EQ(saved(driver, "DB_NowPssStage"), 1);
    EXPECT_EQ(saved(driver, "DB_iNowPassLevelID"), 1);

    // The win screen: three stars, the score, one gold for each new star, and the video button beside Next.
    EXPECT_EQ(saved(driver, "db_gold"), goldBefore + 3);
    for (int star = 1; star <= 3; ++star)
        EXPECT_TRUE(shown("Canvas/WinScreen/Page/Star" + std::to_string(star) + "/Full")) << star;
    EXPECT_EQ(textOf("Canvas/WinScreen/Page/score/ScoreText"), std::to_string(finale.score));
    EXPECT_EQ(textOf("Canvas/WinScreen/Page/Gold/GbNumberText"), "+3");
    EXPECT_TRUE(shown("Canvas/WinScreen/Free_Btn"));
    EXPECT_TRUE(shown("Canvas/WinScreen/Page/ExitBtn"));
    EXPECT_FALSE(shown("Canvas/WinScreen/Page/zhuaniObj"));

    ask(driver, "tap Next_Btn");
    ask(driver, "settle");
    const json state = ask(driver, "state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_EQ(state["panels"], json::array({"Play"})) << "the map offers the level that the win opened";
    EXPECT_EQ(foundation::DataManager::iSelectNowLv, 2);
    EXPECT_EQ(board::LevelManager::Instance().iLevelIndex, 2);
    EXPECT_EQ(ask(driver, "get FB_Leveltype")["value"], "normal");
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// A second win of a level already won with three stars pays no gold and adds one more result, not two.
TEST(Finale, AReplayPaysNothingNewAndCountsOnce) {
    const auto folder = levelFolder(1, "finale-replay");
    int firstScore = 0, goldAfterFirst = 0;
    {
        app::Driver driver(optionsFor(folder, 1));
        firstScore = winAndWatch(driver).score;
        goldAfterFirst = saved(driver, "db_gold");
    }
    app::Driver driver(optionsFor(folder, 1));
    const int secondScore = winAndWatch(driver).score;
    EXPECT_EQ(saved(driver, "db_gold"), goldAfterFirst);
    EXPECT_EQ(textOf("Canvas/WinScreen/Page/Gold/GbNumberText"), "0");
    EXPECT_EQ(saved(driver, "DB_NowPssscore"), firstScore + secondScore);
    EXPECT_EQ(saved(driver, "DB_NowPssStage"), 1);
    ask(driver, "tap ExitBtn");
    ask(driver, "settle");
    EXPECT_EQ(ask(driver, "state")["scene"], "LevelScene");
}

// The save is written at the end of every step, so a game killed after any step keeps what that step held: the
// stars of a win must never be there without the gold that they pay, or a game ended before the win screen came in
// would keep the stars and never pay for them.
TEST(Finale, TheNewStarsGoldIsSavedInTheStepThatSavesTheStars) {
    app::Driver driver(optionsFor(levelFolder(1, "finale-saved-together"), 1));
    ask(driver, "settle");
    const int goldBefore = saved(driver, "db_gold");
    ask(driver, "swipe 2 2 right");
    int stepsWithStars = 0;
    constexpr int stepsWatchedAfterTheStars = 120;
    for (int step = 0; step < 60 * 60 && stepsWithStars < stepsWatchedAfterTheStars; ++step) {
        ask(driver, "wait 0.016");
        if (saved(driver, "DB_LevelStar_1") == 0) continue;
        ++stepsWithStars;
        ASSERT_EQ(saved(driver, "db_gold"), goldBefore + 3) << "stars saved without their gold, step " << step;
        ASSERT_EQ(saved(driver, "DB_GoogleRewardGBForWin1Start_3"), 1) << "step " << step;
    }
    ASSERT_EQ(stepsWithStars, stepsWatchedAfterTheStars) << "the win never saved its stars";
    ask(driver, "settle");
    EXPECT_EQ(saved(driver, "db_gold"), goldBefore + 3) << "paid once";
    EXPECT_EQ(textOf("Canvas/WinScreen/Page/Gold/GbNumberText"), "+3");
}

const engine::Image* lineOfStreak() {
    const results::WininrowPanel* panel = results::WininrowPanel::panel.get();
    return panel ? panel->detail.lineimg_Image.get() : nullptr;
}

// Opened for information, the streak panel fills its line at once, gives nothing and closes with OK.
TEST(Finale, TheStreakPanelOpenedForInformationFillsAtOnceAndGivesNothing) {
    foundation::DataManager::WininrowPanelOpenReward = false;
    foundation::DataManager::blianxujiangliCaiqiu = foundation::DataManager::blianxujianglizadan = false;
    app::Driver driver(optionsFor(levelFolder(1, "finale-streak-info"), 1));
    ask(driver, "settle");
    ask(driver, "set DB_WininrowCount 2");  // a new level's start clears the streak until it is won
    ask(driver, "open WininrowPanel");
    ask(driver, "settle");
    ASSERT_NE(lineOfStreak(), nullptr);
    EXPECT_FLOAT_EQ(lineOfStreak()->fill(), 0.7f);
    EXPECT_FALSE(foundation::DataManager::blianxujiangliCaiqiu);
    ask(driver, "tap OKButton");
    ask(driver, "wait 0.6");
    EXPECT_TRUE(panels(driver).empty());
    EXPECT_FALSE(shown("Canvas/WinScreen/Page"));
}

// The booster banner shows the booster being aimed and what it does, over a board that still takes the touch; the
// booster controller opens and closes it.
TEST(Finale, TheBoosterBannerShowsTheAimedBoosterAndClosesAgain) {
    app::Driver driver(optionsFor(levelFolder(1, "finale-banner"), 1));
    ask(driver, "settle");
    EXPECT_FALSE(shown("Canvas/SkillBg/banner"));
    hud::SkillBg& banner = *hud::SkillBg::action;
    banner.OpenSkill(false);
    banner.ShowSkillIcon(4);
    ask(driver, "wait 0.4");
    EXPECT_TRUE(shown("Canvas/SkillBg/banner/Icons/game_icon_xipai"));
    EXPECT_FALSE(shown("Canvas/SkillBg/banner/Icons/game_icon_spoon"));
    EXPECT_THAT(textOf("Canvas/SkillBg/banner/game_remark/SKILLREMARK"), testing::StartsWith("Shuffle"));
    // The darkening lets the touch through to the board.
    ask(driver, "swipe 2 2 right");
    ask(driver, "wait 0.3");
    EXPECT_EQ(ask(driver, "board")["moves"], 9);
    banner.CloseSkill(true, false);
    EXPECT_FALSE(shown("Canvas/SkillBg/maskBg"));
    EXPECT_FALSE(shown("Canvas/SkillBg/banner"));
}

// The close mark on the banner puts the aimed booster away: nothing is spent and the board takes moves again.
TEST(Finale, TheBannersCloseMarkPutsTheAimedBoosterAwayUnused) {
    app::Driver driver(optionsFor(levelFolder(1, "finale-banner-close"), 1));
    ask(driver, "set DB_iNowPassLevelID 9");  // the spoon is unlocked
    ask(driver, "settle");
    const int before = session::SkillLevel::held(session::Put_SkillType::skill_spoon);
    ASSERT_GT(before, 0);
    ask(driver, "tap Skill1_Btn");
    ask(driver, "wait 0.4");
    ASSERT_TRUE(session::SkillLevel::action->bskill_spoon);
    ASSERT_TRUE(shown("Canvas/SkillBg/banner/CloseImg"));
    ask(driver, "tap CloseImg");
    ask(driver, "wait 0.3");
    EXPECT_FALSE(session::SkillLevel::action->bskill_spoon);
    EXPECT_FALSE(shown("Canvas/SkillBg/banner"));
    EXPECT_EQ(session::SkillLevel::held(session::Put_SkillType::skill_spoon), before);
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    EXPECT_LT(ask(driver, "board")["moves"].get<int>(), 10) << "the board takes the swap, not the spoon";
    EXPECT_EQ(session::SkillLevel::held(session::Put_SkillType::skill_spoon), before);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

// The level that a win belongs to decides what comes between the finale and the stars: a first pass of levels 3
// and 5 unlocks the spoon and the shuffle, a replay nothing; a streak raised from level 14 shows its panel; the
// piggy bank opens at level 21.
TEST(Finale, TheStreakTheUnlockedBoosterAndThePiggyBankComeOnTheirLevels) {
    struct Case {
        int level;
        const char* panel;  // opened after the finale, or ""
        int piggyBank;      // "DB_FeizhuGB" afterwards
        int passedBefore;   // the highest level passed before: a replay raises no streak
        int streakBefore;
        int lock = 0;  // the booster lock that the win opens ("DB_SkillOpen_" + lock), and its item
        int item = 0;
    };
    for (const Case& c : {Case{3, "Unlook", 0, 0, 0, 1, 1}, Case{5, "Unlook", 0, 3, 0, 4, 2}, Case{5, "", 0, 5, 0},
                          Case{15, "WininrowPanel", 0, 0, 0}, Case{16, "WininrowPanel", 0, 15, 1},
                          Case{20, "", 0, 25, 0}, Case{21, "", 30, 25, 0}}) {
        SCOPED_TRACE(c.level);
        foundation::DataManager::blianxujiangliCaiqiu = foundation::DataManager::blianxujianglizadan =
            foundation::DataManager::blianxujianglihengxiang = false;
        app::Driver driver(optionsFor(levelFolder(c.level, "finale-level" + std::to_string(c.level)), c.level));
        ask(driver, "set DB_iNowPassLevelID " + std::to_string(c.passedBefore));
        ask(driver, "set DB_WininrowCount " + std::to_string(c.streakBefore));
        ask(driver, "settle");
        const std::string lockKey = "DB_SkillOpen_" + std::to_string(c.lock);
        const int lockedBefore = saved(driver, lockKey);
        winAndWatch(driver);
        const std::vector<std::string> expected =
            c.panel[0] ? std::vector<std::string>{c.panel} : std::vector<std::string>{};
        EXPECT_EQ(panels(driver), expected);
        if (c.lock) {
            EXPECT_EQ(lockedBefore, 1);
            EXPECT_EQ(saved(driver, lockKey), 0);
            EXPECT_EQ(foundation::DataManager::FreeDropsID, c.item);
            EXPECT_FALSE(shown("Canvas/WinScreen/Page"));
            const hud::UnlookPanel* unlock = hud::UnlookPanel::panel.get();
            ASSERT_NE(unlock, nullptr);
            EXPECT_EQ(unlock->detail.SkillImg_Image->picture(),
                      &engine::world().resources().picture("ui/win/booster" + std::to_string(c.item)));
            ask(driver, "tap ClaimButton");
            ask(driver, "wait 0.3");  // the press is seen before it acts
        }
        if (c.panel == std::string("WininrowPanel")) {
            const int streak = c.streakBefore + 1;
            EXPECT_EQ(saved(driver, "DB_WininrowCount"), streak);
            // The line grows by 0.03 every 0.1 s from the step before; a press anywhere closes the page only
            // once it has reached the new step.
            ASSERT_NE(lineOfStreak(), nullptr);
            EXPECT_NEAR(lineOfStreak()->fill(), results::WininrowPanel::fills[std::size_t(streak - 1)], 0.031);
            EXPECT_FALSE(json::parse(driver.run("tap S_Anywhere"))["ok"].get<bool>());
            ask(driver, "wait 1.2");
            EXPECT_NEAR(lineOfStreak()->fill(), results::WininrowPanel::fills[std::size_t(streak)], 0.031);
            EXPECT_TRUE(foundation::DataManager::blianxujiangliCaiqiu);
            EXPECT_EQ(foundation::DataManager::blianxujianglizadan, streak >= 2);
            EXPECT_FALSE(foundation::DataManager::blianxujianglihengxiang);
            ask(driver, "tap S_Anywhere");
            ask(driver, "wait 0.1");
        }
        ask(driver, "settle");
        EXPECT_THAT(panels(driver), testing::IsEmpty());
        EXPECT_TRUE(shown("Canvas/WinScreen/Next_Btn"));
        EXPECT_EQ(saved(driver, "DB_FeizhuGB"), c.piggyBank);
        EXPECT_EQ(saved(driver, "DB_FeizhuOpenFlag"), c.piggyBank > 0 ? 1 : 0);
        EXPECT_TRUE(ask(driver, "state")["errors"].empty());
    }
}

}  // namespace
