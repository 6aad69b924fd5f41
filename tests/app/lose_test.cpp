// The end of a level played through the real game: the continue offer when the moves run out, the lose panel, and
// the level's small panels (pause, help, hint, win tip, toast), each pressed with real taps.
#include "board/level/level_manager.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "foundation/util.h"
#include "hud/panels/help_panel.h"
#include "hud/panels/hint_panel.h"
#include "results/lose/lose_buy_step_panel.h"
#include "results/lose/lose_panel.h"
#include "session/pass_level.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using foundation::DataManager;
using nlohmann::json;
using test::ask;

// A level of one move whose only line is made by that move, so that the move spends the last move and leaves the
// goal open.
test::TextLevel oneMoveLevel() {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.moves = 1;
    return level;
}

class LoseTest : public testing::Test {
protected:
    void start(const std::string& name, int gold, const test::TextLevel& level = oneMoveLevel()) {
        data = test::writeLevel(level, name);
        driver.emplace(test::levelOptions(data));
        ask(*driver, "set db_gold " + std::to_string(gold));
        ask(*driver, "settle");
    }
    /// Spends the last move; the level screen's out-of-moves check opens the continue offer once the board rests.
    void runOutOfMoves() {
        ask(*driver, "swipe 2 2 right");
        ask(*driver, "settle");
        ASSERT_EQ(moves(), 0);
        for (int step = 0; step < 60 && !results::LoseBuyStepPanel::panel; ++step) ask(*driver, "wait 0.05");
        ASSERT_TRUE(results::LoseBuyStepPanel::panel) << "the out-of-moves check opened no offer";
        ask(*driver, "wait 0.6");
    }
    json state() { return ask(*driver, "state"); }
    int moves() { return ask(*driver, "board")["moves"]; }
    json panels() { return state()["panels"]; }
    int saved(const std::string& key) {
        const json value = ask(*driver, "get " + key)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    /// The text shown by the visible widget whose path ends with `name`.
    std::string shown(const std::string& name) {
        const json widgets = ask(*driver, "widgets")["widgets"];
        for (const json& widget : widgets) {
            const std::string path = widget["path"];
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                return widget["text"];
        }
        return "(not shown)";
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << state().dump();
        }
        driver.reset();
        std::filesystem::remove_all(data);
    }

    std::filesystem::path data;
    std::optional<app::Driver> driver;
};

const json offerOpen = json::array({"LoseBuyStep"});
const json loseOnOffer = json::array({"LoseBuyStep", "Lose"});

TEST_F(LoseTest, BuyingFiveMovesTakesFiftyGoldAndTheLevelPlaysOn) {
    start("lose-buy", 50);
    runOutOfMoves();
    EXPECT_EQ(panels(), offerOpen);
    EXPECT_EQ(shown("Buy_Button/iGold"), "50");
    EXPECT_EQ(shown("GoldShow/Count"), "50");
    ask(*driver, "tap Buy_Button");
    ask(*driver, "wait 1.0");  // the press, the panel's exit and the mask's fade
    const json after = state();
    EXPECT_EQ(after["panels"], json::array());
    EXPECT_EQ(moves(), 5);
    EXPECT_EQ(board::LevelManager::ilevelMove, 6);
    EXPECT_EQ(saved("db_gold"), 0) << "exactly the price is enough";
    EXPECT_TRUE(DataManager::isBuyStep);
    EXPECT_FALSE(session::PassLevel::isLoseFlag);
    ask(*driver, "settle");
    ask(*driver, test::botMove());
    EXPECT_EQ(moves(), 4) << "the board takes moves again";
}

TEST_F(LoseTest, WithTooLittleGoldTheOfferStaysAndOpensTheGoldShop) {
    start("lose-poor", 49);
    runOutOfMoves();
    ask(*driver, "tap Buy_Button");
    ask(*driver, "wait 0.5");
    EXPECT_EQ(panels(), json::array({"LoseBuyStep", "BuyGold"}));
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(saved("db_gold"), 49);
}

// With one goal left the offer shows its picture and what is still missing, and the hint is used up.
TEST_F(LoseTest, WithOneGoalLeftTheOfferShowsWhatIsMissing) {
    start("lose-goal", 0);
    runOutOfMoves();
    const json goals = ask(*driver, "board")["goals"];
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(shown("Lose1/Count"), std::to_string(goals[0]["value"].get<int>()));
    EXPECT_EQ(shown("Lose2/Text"), "(not shown)");
    const auto* icon = results::LoseBuyStepPanel::panel->detail.Lose1Icon_Image->picture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, session::PassLevel::getNewSprite("A"));
    EXPECT_FALSE(DataManager::Instance().bLoseTip);
}

TEST_F(LoseTest, DecliningOpensTheLosePanelAndCountsTheLoss) {
    start("lose-decline", 500);
    runOutOfMoves();
    ask(*driver, "tap S_CloseButton");
    ask(*driver, "wait 0.5");
    EXPECT_EQ(panels(), loseOnOffer);
    EXPECT_TRUE(session::PassLevel::isLoseFlag);
    EXPECT_EQ(saved("FB_failnum" + foundation::Util::GetNowTime_Day()), 1);
    EXPECT_EQ(saved("FB_LevelLose1"), 1);
    EXPECT_EQ(saved("FB_isreplay"), 1) << "level 1 was never passed";
    EXPECT_EQ(shown("Level_Interface_LevelS_ft"), "Level 1");
    EXPECT_EQ(shown("Score_ft"), std::to_string(board::LevelManager::Instance().GetScore()));
    EXPECT_EQ(saved("db_gold"), 500) << "nothing was bought";
}

// The countdown shows 15 twice, then 14 ... 0 a second apart, and opens the lose panel in the step that shows 0.
TEST_F(LoseTest, TheCountdownRunsOutIntoTheLosePanel) {
    start("lose-countdown", 500);
    runOutOfMoves();  // 0.6 s after the offer opened
    EXPECT_EQ(shown("CloseTime"), "15");
    ask(*driver, "wait 1.0");  // 1.6 s
    EXPECT_EQ(shown("CloseTime"), "15");
    ask(*driver, "wait 1.0");  // 2.6 s
    EXPECT_EQ(shown("CloseTime"), "14");
    ask(*driver, "wait 13.4");  // 16.0 s
    EXPECT_EQ(shown("CloseTime"), "1");
    EXPECT_EQ(panels(), offerOpen);
    ask(*driver, "wait 0.2");  // 16.2 s
    EXPECT_EQ(panels(), loseOnOffer);
    EXPECT_EQ(saved("db_gold"), 500);
}

// A panel over the offer stops the countdown; when the offer comes back the count goes on from where it stopped.
TEST_F(LoseTest, APanelOverTheOfferHoldsTheCountdown) {
    start("lose-hold", 0);
    runOutOfMoves();
    ask(*driver, "wait 3.0");  // 3.6 s: 13 was shown at 3.1 s
    EXPECT_EQ(shown("CloseTime"), "13");
    ask(*driver, "open Help");
    ask(*driver, "wait 20");
    EXPECT_EQ(panels(), json::array({"LoseBuyStep", "Help"}));
    ask(*driver, "tap Help/bg/S_CloseButton");
    ask(*driver, "wait 0.5");
    EXPECT_EQ(shown("CloseTime"), "13");
    ask(*driver, "wait 2.0");  // back in front about 0.9 s after the close; the next step takes 1.1 s
    EXPECT_EQ(shown("CloseTime"), "12");
    EXPECT_EQ(panels(), offerOpen);
}

// A press whose handler would land after the countdown's end does nothing: the level is lost and nothing is paid.
TEST_F(LoseTest, ABuyPressJustBeforeTheCountdownEndsDoesNothing) {
    start("lose-late", 500);
    runOutOfMoves();
    ask(*driver, "wait 15.42");  // about 16.02 s after the offer opened; the tap's handler runs 0.2 s after it
    ask(*driver, "tap Buy_Button");
    ask(*driver, "wait 0.6");
    const json after = state();
    EXPECT_EQ(after["panels"], loseOnOffer);
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(saved("db_gold"), 500);
}

TEST_F(LoseTest, RetryPlaysTheLevelAgainAndBackGoesToTheMap) {
    start("lose-retry", 0);
    runOutOfMoves();
    ask(*driver, "tap S_CloseButton");
    ask(*driver, "wait 0.5");
    ask(*driver, "tap Retryt_Button");
    ask(*driver, "wait 0.6");
    ask(*driver, "settle");
    json after = state();
    EXPECT_EQ(after["scene"], "GameScene");
    EXPECT_EQ(DataManager::iSelectNowLv, 1);
    // The level starts afresh, as a replay: a lost level that was never passed gives a few moves of help.
    EXPECT_EQ(board::LevelManager::Instance().iConfigMove, 1);
    EXPECT_GE(moves(), 1);
    EXPECT_EQ(after["panels"], json::array());
    EXPECT_TRUE(DataManager::isreplay);
    EXPECT_FALSE(session::PassLevel::isLoseFlag);

    ask(*driver, "open Lose");
    ask(*driver, "wait 0.6");
    ask(*driver, "tap bg_ft/S_CloseButton");
    ask(*driver, "wait 0.1");
    ask(*driver, "settle");
    after = state();
    // The map opens the lost level's start panel at once, and the replay request is spent.
    EXPECT_EQ(after["scene"], "LevelScene");
    EXPECT_EQ(after["panels"], json::array({"Play"}));
    EXPECT_FALSE(DataManager::bReplay);
    EXPECT_EQ(board::LevelManager::Instance().iLevelIndex, 1);
    EXPECT_EQ(ask(*driver, "get FB_Leveltype")["value"], "normal");
    EXPECT_EQ(saved("FB_LevelLose1"), 2) << "each loss counts";
}

// The lives row: the last L of five hearts stay, and the one before them breaks a second after the panel opens.
struct LivesCase {
    int lives;
    bool unlimited;
    std::string atOpen, afterBreak;  // the five icons, "o" shown and "." hidden; "8": the unlimited sign alone
};

class LivesRow : public LoseTest, public testing::WithParamInterface<LivesCase> {};

TEST_P(LivesRow, ShowsTheLivesAndBreaksTheOneBefore) {
    const LivesCase& c = GetParam();
    start("lose-lives", 0);
    ask(*driver, "set DB_LoveCount " + std::to_string(c.lives));
    ask(*driver, "set DB_FullLoveTime 9999999999");  // the missing lives are still on their way
    if (c.unlimited)
        ask(*driver, "set DB_LoveInfinite " + std::to_string(DataManager::Instance().GetAudioNowTime() + 3600));
    runOutOfMoves();
    ask(*driver, "tap S_CloseButton");
    const auto row = [] {
        const results::LosePanel& panel = *results::LosePanel::panel;
        std::string icons;
        for (const auto& icon : panel.detail.StarGrid_Node->children()) icons += icon->activeSelf() ? "o" : ".";
        if (panel.detail.loveicon_Node->activeInHierarchy()) return icons == "....o" ? std::string("8") : icons + "8";
        return icons;
    };
    ask(*driver, "wait 0.5");
    EXPECT_EQ(row(), c.atOpen);
    ask(*driver, "wait 1.0");
    EXPECT_EQ(row(), c.afterBreak);
}

INSTANTIATE_TEST_SUITE_P(Lose, LivesRow,
                         testing::Values(LivesCase{5, false, "ooooo", "ooooo"}, LivesCase{3, false, ".oooo", "..ooo"},
                                         LivesCase{0, false, "....o", "....."}, LivesCase{2, true, "8", "8"}),
                         [](const auto& info) {
                             return info.param.unlimited ? std::string("Unlimited")
                                                         : std::to_string(info.param.lives) + "Lives";
                         });

TEST_F(LoseTest, PauseContinuesTheLevelOrQuitsToTheMap) {
    start("lose-pause", 0);
    ask(*driver, "open Pause");
    ask(*driver, "wait 0.6");
    EXPECT_EQ(shown("bg/LevelTitle"), "Level 1");
    // The music switch turns the music off and back on, and is saved.
    ask(*driver, "tap S_Muisc_Button2");
    ask(*driver, "wait 0.1");
    EXPECT_FALSE(DataManager::Instance().MusicSwitch);
    ask(*driver, "tap S_Muisc_Button2");
    ask(*driver, "wait 0.1");
    EXPECT_TRUE(DataManager::Instance().MusicSwitch);
    ask(*driver, "tap Resume_Btn");
    ask(*driver, "wait 1.0");  // the press, the panel's exit and the mask's fade
    EXPECT_EQ(panels(), json::array());
    ask(*driver, test::botMove());
    EXPECT_EQ(moves(), 0) << "the board takes the move";

    ask(*driver, "open Pause");
    ask(*driver, "wait 0.6");
    ask(*driver, "tap bg/Quit");
    ask(*driver, "wait 0.3");
    ask(*driver, "settle");
    EXPECT_EQ(state()["scene"], "LevelScene");
    EXPECT_TRUE(DataManager::Instance().bOpenExitUI);
    EXPECT_FALSE(DataManager::bReplay) << "quitting does not ask the map to reopen the level";
}

TEST_F(LoseTest, PauseRestartGoesToTheMapToReopenTheLevel) {
    start("lose-restart", 0);
    DataManager::Instance().bOpenExitUI = false;
    ask(*driver, "open Pause");
    ask(*driver, "wait 0.6");
    ask(*driver, "tap bg/Reset");
    ask(*driver, "wait 0.3");
    ask(*driver, "settle");
    const json after = state();
    EXPECT_EQ(after["scene"], "LevelScene");
    EXPECT_EQ(after["panels"], json::array({"Play"})) << "the map reopens the level's start panel";
    EXPECT_FALSE(DataManager::bReplay);
    EXPECT_EQ(board::LevelManager::Instance().iLevelIndex, 1);
    EXPECT_FALSE(DataManager::Instance().bOpenExitUI);
}

TEST_F(LoseTest, ComingBackFromTheBackgroundPausesALiveLevel) {
    start("lose-background", 0);
    ask(*driver, "background");
    ask(*driver, "wait 0.5");
    ask(*driver, "foreground");
    ask(*driver, "wait 0.8");
    EXPECT_EQ(panels(), json::array({"Pause"}));
    EXPECT_EQ(saved("houtaiPause"), 1);
    ask(*driver, "tap Resume_Btn");
    ask(*driver, "wait 1.0");
    EXPECT_EQ(panels(), json::array());
    EXPECT_EQ(saved("houtaiPause"), 0);
    // With a panel already open, coming back opens nothing more.
    ask(*driver, "open Help");
    ask(*driver, "background");
    ask(*driver, "foreground");
    ask(*driver, "wait 2.5");
    EXPECT_EQ(panels(), json::array({"Help"}));
}

// Each of the eleven pages shows its number, its picture and its words; the eleventh press closes the panel.
TEST_F(LoseTest, TheHelpTurnsElevenPagesAndClosesAfterTheLast) {
    start("lose-help", 0);
    ask(*driver, "open Help");
    ask(*driver, "wait 0.6");
    for (int page = 1; page <= hud::HelpPanel::MaxIndex; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(shown("bg/RateText"), std::to_string(page) + "/11");
        EXPECT_EQ(shown("Pos/ExplainText"), *foundation::localizedText("Help_ExplainText" + std::to_string(page)));
        const hud::HelpPanel& help = *hud::HelpPanel::panel;
        const engine::Picture* picture = help.detail.ExplainImage_Image->picture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->name, "ui/help/page" + std::to_string(page));
        EXPECT_EQ(panels(), json::array({"Help"}));
        ask(*driver, "tap NextButton");
        ask(*driver, "wait 0.7");
    }
    EXPECT_EQ(panels(), json::array());
}

// A level's hint turns its pages, each with its caption, for as long as each asks; OK closes it.
TEST_F(LoseTest, TheHintTurnsItsPagesUntilOK) {
    data = test::writeLevel(oneMoveLevel(), "lose-hint");
    std::ofstream(data / "Data" / "GameGuide.txt")
        << "# Hint pages by "
           "level\nkey,Number,Animation,Explain,ATime,\n1,0,ice|chain|flea,Hint_ice|Hint_chain|Hint_flea,1|2|1,";
    driver.emplace(test::levelOptions(data));
    ask(*driver, "settle");
    ask(*driver, "open Hint");
    ask(*driver, "wait 0.5");
    const auto caption = [this](const char* key) { return shown("bg/GuideText") == *foundation::localizedText(key); };
    EXPECT_TRUE(caption("Hint_ice"));
    ask(*driver, "wait 1.0");
    EXPECT_TRUE(caption("Hint_chain"));
    ask(*driver, "wait 2.0");
    EXPECT_TRUE(caption("Hint_flea"));
    ask(*driver, "wait 1.0");
    EXPECT_TRUE(caption("Hint_ice")) << "after the last page the first comes again";
    ask(*driver, "tap OKButton");
    ask(*driver, "wait 0.6");
    EXPECT_EQ(panels(), json::array());
}

// The win tip cheers, closes itself after 1.8 s and opens the daily challenges from level 25; the result is the
// finale's to save, once.
class WinTip : public LoseTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WinTip, ClosesItselfAndLeavesTheResultToTheFinale) {
    const auto [level, challengeOpen] = GetParam();
    start("lose-tipwin", 0);
    ask(*driver, "set DB_ChallengeOpen 0");  // as before the start-up's first pick of the daily challenges
    DataManager::iSelectNowLv = level;
    board::LevelManager::Instance().isPlayTipWinUI = false;
    board::LevelManager::Instance().iStarResult = 2;
    board::LevelManager::LevelScore = 1234;
    ask(*driver, "open TipWin");
    ask(*driver, "wait 1.0");
    EXPECT_EQ(panels(), json::array({"TipWin"}));
    EXPECT_EQ(saved("DB_ChallengeOpen"), challengeOpen);
    EXPECT_EQ(saved("DB_OpenChallengeUI" + foundation::Util::GetNowTime_Day()), challengeOpen);
    EXPECT_EQ(saved("DB_LevelStar_" + std::to_string(level)), 0);
    EXPECT_EQ(saved("DB_LevelScore_" + std::to_string(level)), 0);
    EXPECT_FALSE(DataManager::isreplay);
    ask(*driver, "wait 1.0");
    EXPECT_EQ(panels(), json::array());
    EXPECT_TRUE(board::LevelManager::Instance().isPlayTipWinUI);
}

INSTANTIATE_TEST_SUITE_P(Lose, WinTip, testing::Values(std::pair{24, 0}, std::pair{25, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

// A toast rises in its first second, fades from its second to its third, and is gone two seconds later.
TEST_F(LoseTest, AToastRisesFadesAndGoes) {
    start("lose-toast", 0);
    foundation::GameController::Instance->ShowToast("Hello");
    ask(*driver, "wait 1.1");
    engine::Node* toast = engine::world().find("ShortMessage/SM");
    ASSERT_NE(toast, nullptr);
    EXPECT_NEAR(toast->position().y, -450, 0.5);
    EXPECT_NEAR(toast->alpha(), 1, 1e-3);
    ask(*driver, "wait 2.0");
    EXPECT_NEAR(toast->alpha(), 0, 1e-3);
    EXPECT_NEAR(toast->position().y, -450, 0.5) << "the rise ran once";
    ask(*driver, "wait 2.1");
    EXPECT_EQ(engine::world().find("ShortMessage"), nullptr);
}

}  // namespace
