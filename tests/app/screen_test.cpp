// The level screen played through the real game: the moves and the score bar as the player swipes, the booster
// tray's locks, the deliveries at a level's start, and the out-of-moves check.
#include "board/level/level_manager.h"
#include "board_support.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "hud/game_ui.h"
#include "hud/guide_ui.h"
#include "hud/skill_play_btn.h"
#include "session/pass_level.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using foundation::DataManager;
using hud::GamePanelUI;
using nlohmann::json;
using test::ask;

// A level whose middle row lines up three A with one swipe (2 2 right), with its star thresholds.
test::TextLevel threeInARow() {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    return level;
}

std::filesystem::path writeWithStars(const test::TextLevel& level, const std::string& name, int s1, int s2, int s3) {
    auto folder = test::writeLevel(level, name);
    const auto file = folder / "Data" / "level" / "lv1_1.txt";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string body = text.str();
    body = std::regex_replace(body, std::regex(R"("levelMasteryScore1":\d+)"),
                              "\"levelMasteryScore1\":" + std::to_string(s1));
    body = std::regex_replace(body, std::regex(R"("levelMasteryScore2":\d+)"),
                              "\"levelMasteryScore2\":" + std::to_string(s2));
    body = std::regex_replace(body, std::regex(R"("levelMasteryScore3":\d+)"),
                              "\"levelMasteryScore3\":" + std::to_string(s3));
    std::ofstream(file) << body;
    return folder;
}

GamePanelUI& screen() {
    return *GamePanelUI::action;
}

std::string movesShown() {
    return screen().imovetext->text();
}

engine::Node& widget(const std::string& path) {
    return screen().node().at(path);
}

bool starLit(int n) {
    return screen().stars[std::size_t(n - 1)]->activeSelf();
}

float barFill() {
    return screen().Scoreprogress->fill();
}

int count(const json& board, char piece) {
    int found = 0;
    for (const auto& row : board["rows"])
        for (const char c : row.get<std::string>()) found += c == piece;
    return found;
}

TEST(LevelScreen, MovesGoDownASwipeAtATimeAndTheScoreBarFillsWithItsStars) {
    app::Driver driver(test::levelOptions(writeWithStars(threeInARow(), "screen-moves", 150, 400, 700)));
    ask(driver, "settle");
    EXPECT_EQ(movesShown(), "20");
    EXPECT_EQ(screen().lvtext->text(), "Level 1");
    EXPECT_FLOAT_EQ(barFill(), 0);
    EXPECT_FALSE(starLit(1) || starLit(2) || starLit(3));

    ask(driver, "swipe 2 2 right");
    ask(driver, "wait 0.5");
    EXPECT_EQ(board::LevelManager::iNowMove, 19);
    EXPECT_EQ(movesShown(), "20") << "the count follows the swap after 0.68 s";
    ask(driver, "wait 0.3");
    EXPECT_EQ(movesShown(), "19");

    // Play on with the board's own moves until the third star is won; each swipe takes one move off the count.
    int swipes = 1;
    for (; swipes < 15 && board::LevelManager::LevelScore <= 700; ++swipes) {
        ask(driver, "settle");
        const std::string move = test::botMove();
        ASSERT_FALSE(move.empty());
        ask(driver, move);
        ask(driver, "wait 0.8");
        EXPECT_EQ(movesShown(), std::to_string(20 - swipes - 1));
    }
    ask(driver, "settle");
    ask(driver, "wait 2.2");  // the last star's flight and its light
    ASSERT_GT(board::LevelManager::LevelScore, 700) << "after " << swipes << " swipes";
    EXPECT_EQ(ask(driver, "board")["moves"], 20 - swipes);
    EXPECT_TRUE(starLit(1) && starLit(2) && starLit(3));
    EXPECT_GE(barFill(), 0.9f);
    EXPECT_EQ(screen().GameScoreText->text(), std::to_string(board::LevelManager::LevelScore));
}

// The bar's bands, as the level model hands them over: a fill for each band and the stars each one lights.
TEST(LevelScreen, TheScoreBarFillsByBandsAndAJumpToTheLastBandLightsEveryStar) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-bands")));
    ask(driver, "settle");
    struct Case {
        int band;
        float progress, fill;
    };
    for (const Case c : {Case{0, 0.5f, 0}, Case{0, 1, 0.1f}, Case{1, 0.5f, 0.425f}, Case{2, 0, 0.65f}}) {
        screen().UpdateScoreprogressUI(c.band, c.progress);
        EXPECT_NEAR(barFill(), c.fill, 1e-4) << "band " << c.band << " at " << c.progress;
    }
    // Band 2 was reached from band 0 in one step: stars 1 and 2 each fly.
    ask(driver, "wait 2.2");
    EXPECT_TRUE(starLit(1) && starLit(2));
    EXPECT_FALSE(starLit(3));
    screen().UpdateScoreprogressUI(3, 5);
    EXPECT_FLOAT_EQ(barFill(), 1);
    ask(driver, "wait 2.2");
    EXPECT_TRUE(starLit(3));
}

TEST(LevelScreen, TheBoosterButtonsAreLockedAndUnlockedByTheirSavedKeys) {
    const auto data = test::writeLevel(threeInARow(), "screen-locks");
    app::Driver driver(test::levelOptions(data));
    // A player who has passed level 9 has the spoon (3), the shuffle (5) and the brush (8), not the dropper (11)
    // nor the cream (14); and has used the one brush that the first start gave.
    ask(driver, "set DB_iNowPassLevelID 9");
    ask(driver, "settle");
    ask(driver, "set skill_brush 0");
    screen().ResetSkillIconAll();
    struct Button {
        int number;
        const char* path;
        bool open;
        const char* icon;
        const char* shine;
    };
    for (const Button b : {Button{1, "Bottom/Tray/Skill1_Btn", true, "ui/level/spoon", "Bottom/Tray/bgImage1"},
                           Button{4, "Bottom/Tray/Skill4_Btn", true, "ui/level/shuffle", "Bottom/Tray/bgImage2"},
                           Button{3, "Bottom/Tray/Skill3_Btn", true, "ui/level/brush", "Bottom/Tray/bgImage3"},
                           Button{2, "Bottom/Tray/Skill2_Btn", false, "kit/kit/padlock", "Bottom/Tray/bgImage4"},
                           Button{5, "Bottom/Tray/Skill5_Btn", false, "kit/kit/padlock", "Bottom/Tray/bgImage5"}}) {
        engine::Node& button = widget(b.path);
        EXPECT_EQ(button.require<engine::Button>().interactable(), b.open) << b.path;
        EXPECT_EQ(button.at("Icon").require<engine::Image>().picture()->name, b.icon) << b.path;
        EXPECT_EQ(button.at("Badge").activeSelf(), b.open) << b.path;
        EXPECT_EQ(widget(b.shine).activeSelf(), b.open) << b.path;
    }
    // The spoon shows its one on the red badge, the brush that has none left the green plus.
    EXPECT_EQ(widget("Bottom/Tray/Skill1_Btn/Badge/Count").require<engine::Text>().text(), "1");
    EXPECT_FALSE(widget("Bottom/Tray/Skill1_Btn/Badge/iImage").activeSelf());
    EXPECT_TRUE(widget("Bottom/Tray/Skill3_Btn/Badge/iImage").activeSelf());
    EXPECT_FALSE(widget("Bottom/Tray/Skill3_Btn/Badge/Count").activeSelf());
    EXPECT_EQ(widget("Bottom/Tray/Skill3_Btn/Badge").require<engine::Image>().picture()->name, "kit/kit/badgeGreen");

    // A locked booster does not react to a tap; the dropper, fourth in the tray, opens when unlocked.
    ask(driver, "tap Skill2_Btn");
    ask(driver, "wait 0.5");
    EXPECT_TRUE(ask(driver, "state")["panels"].empty());
    screen().unSkill(4);
    EXPECT_TRUE(widget("Bottom/Tray/Skill2_Btn").require<engine::Button>().interactable());
    EXPECT_EQ(widget("Bottom/Tray/Skill2_Btn/Icon").require<engine::Image>().picture()->name, "ui/level/dropper");
    EXPECT_TRUE(widget("Bottom/Tray/bgImage4").activeSelf());
    screen().unSkill(6);  // no such button: nothing changes
    EXPECT_FALSE(widget("Bottom/Tray/Skill5_Btn").require<engine::Button>().interactable());
}

TEST(LevelScreen, AChosenColourBallFliesOntoAPlainCandyAtTheLevelsStart) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-ball")));
    ask(driver, "settle");
    // The level-start panel chose the colour ball for this level; a new level screen delivers it.
    const int held = foundation::UserManager::Instance().getSkill_play(3);
    ASSERT_GE(held, 1);
    DataManager::Instance().bSelectPlaySkill3 = true;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
    ask(driver, "wait 2.5");
    ASSERT_TRUE(GamePanelUI::action);
    EXPECT_TRUE(DataManager::Instance().bplayGameSkill) << "the deliveries hold the player back for 3.5 s";
    ask(driver, "tap Pause");
    EXPECT_TRUE(ask(driver, "state")["panels"].empty()) << "no pause while the deliveries run";
    EXPECT_EQ(count(ask(driver, "board"), '*'), 0);
    ask(driver, "wait 3.3");
    EXPECT_EQ(count(ask(driver, "board"), '*'), 1) << ask(driver, "board")["rows"];
    EXPECT_FALSE(DataManager::Instance().bSelectPlaySkill3);
    EXPECT_EQ(foundation::UserManager::Instance().getSkill_play(3), held - 1);
    ask(driver, "settle");
    EXPECT_FALSE(DataManager::Instance().bplayGameSkill);
    EXPECT_EQ(ask(driver, "board")["moves"], 20);
}

TEST(LevelScreen, FiveMoreMovesArriveOnTheMovesCount) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-five")));
    ask(driver, "settle");
    const int held = foundation::UserManager::Instance().getSkill_play(1);
    DataManager::Instance().bSelectPlaySkill1 = true;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
    ask(driver, "wait 5");
    EXPECT_EQ(movesShown(), "20");
    ask(driver, "wait 3");
    EXPECT_EQ(movesShown(), "25");
    EXPECT_EQ(board::LevelManager::iNowMove, 25);
    EXPECT_EQ(foundation::UserManager::Instance().getSkill_play(1), held - 1);
    EXPECT_FALSE(DataManager::Instance().bSelectPlaySkill1);
}

TEST(LevelScreen, OutOfMovesTheCheckWaitsForTheBoardAndStandsDownWhenTheLastCascadeWins) {
    struct Case {
        const char* name;
        std::string goals;
        bool won;
    };
    for (const Case& c : {Case{"lost", R"([{"A": 30}])", false}, Case{"won", R"([{"A": 3}])", true}}) {
        test::TextLevel level = threeInARow();
        level.moves = 1;
        level.goals = c.goals;
        app::Driver driver(test::levelOptions(test::writeLevel(level, std::string("screen-out-") + c.name)));
        ask(driver, "settle");
        ask(driver, "swipe 2 2 right");
        ask(driver, "wait 0.8");
        EXPECT_EQ(movesShown(), "0") << c.name;
        EXPECT_FALSE(screen().isOpenLoseBuyStep) << c.name << ": the board still moves";
        ask(driver, "settle");
        ask(driver, "wait 1");
        EXPECT_EQ(session::PassLevel::isWinFlag, c.won) << c.name;
        EXPECT_EQ(screen().isOpenLoseBuyStep, !c.won) << c.name;
    }
}

TEST(LevelScreen, APreLevelBoosterIsChosenAndUnchosenButALockedOneIsNot) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-prelevel")));
    ask(driver, "settle");
    engine::Node& canvas = *engine::world().find("Canvas");
    engine::Node& made = engine::world().instantiate("Level/PreLevelBooster", &canvas);
    made.setOrder(3000);
    hud::SkillPlayBtn& button = made.require<hud::SkillPlayBtn>();
    ask(driver, "set DB_SkillOpen_11 0");
    button.InitSkill(11);
    ask(driver, "tap PreLevelBooster");
    EXPECT_TRUE(DataManager::Instance().bSelectPlaySkill3);
    EXPECT_TRUE(made.at("SelectImg").activeSelf());
    EXPECT_FALSE(made.at("Prop").activeSelf()) << "a chosen booster hides its count";
    ask(driver, "wait 0.6");
    ask(driver, "tap PreLevelBooster");
    EXPECT_FALSE(DataManager::Instance().bSelectPlaySkill3);
    EXPECT_TRUE(made.at("Prop").activeSelf());
    EXPECT_EQ(made.at("Prop/SkillCount").require<engine::Text>().text(), "1");

    ask(driver, "set DB_SkillOpen_9 1");
    button.InitSkill(9);
    EXPECT_FALSE(made.at("SkillImg").activeSelf());
    EXPECT_EQ(made.at("SkillOpenRemark").require<engine::Text>().text(), " Lv8 unlocks");
    ask(driver, "tap PreLevelBooster");
    EXPECT_FALSE(DataManager::Instance().bSelectPlaySkill1) << "a locked booster cannot be chosen";
}

}  // namespace

namespace {

TEST(LevelScreen, BackFromTheBackgroundTheLevelAsksForItsPausePanelOnceTheBoardRests) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-resume")));
    ask(driver, "settle");
    ask(driver, "background");
    ask(driver, "foreground");
    ask(driver, "wait 0.1");
    EXPECT_EQ(ask(driver, "get houtaiPause")["value"], 1);
}

TEST(LevelScreen, BackFromTheBackgroundWhileTheDeliveriesRunTheLevelGivesUpAskingAfterTwoSeconds) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-resume-busy")));
    DataManager::Instance().bSelectPlaySkill3 = true;  // the deliveries hold the player back for 3.5 s
    for (int steps = 0; steps < 600 && !(GamePanelUI::action && DataManager::Instance().bplayGameSkill); ++steps)
        ask(driver, "wait 0.02");
    ASSERT_TRUE(DataManager::Instance().bplayGameSkill);
    ask(driver, "background");
    ask(driver, "foreground");
    ask(driver, "wait 2.2");
    EXPECT_TRUE(DataManager::Instance().bplayGameSkill);
    ask(driver, "settle");
    EXPECT_TRUE(ask(driver, "get houtaiPause")["value"].is_null());
}

}  // namespace

namespace {

// The cell that a delivery lands on: round a remembered cell, its four neighbours in their order; on the whole
// board, every plain candy with a plain neighbour. The last candidate is never picked, and with more than ten
// candidates no cell twice running.
TEST(LevelScreen, DeliveriesPickACandidateButTheLastAndNeverTheSameCellTwiceAmongMany) {
    app::Driver driver(test::levelOptions(test::writeLevel(threeInARow(), "screen-pick")));
    ask(driver, "settle");
    const std::vector<glm::ivec2> around = hud::deliveryCandidates(2, 2);
    EXPECT_EQ(around, (std::vector<glm::ivec2>{{3, 2}, {1, 2}, {2, 3}, {2, 1}}));
    EXPECT_EQ(hud::deliveryCandidates(0, 0), (std::vector<glm::ivec2>{{1, 0}, {0, 1}}));
    const std::vector<glm::ivec2> all = hud::deliveryCandidates(-1, -1);
    ASSERT_EQ(all.size(), 25u);

    DataManager::SkillRow = DataManager::SkillCol = 0;  // two candidates: always the first
    for (int i = 0; i < 20; ++i) EXPECT_EQ(screen().GetVector2Pos(), glm::ivec2(1, 0));
    DataManager::SkillRow = DataManager::SkillCol = -1;
    glm::ivec2 last{-1, -1};
    for (int i = 0; i < 300; ++i) {
        const glm::ivec2 picked = *screen().GetVector2Pos();
        EXPECT_NE(picked, last);
        EXPECT_NE(picked, all.back());
        last = picked;
    }
}

}  // namespace

namespace {

// Level 7 of a data folder of its own, with a tutorial of one step that waits for its button.
app::Options levelWithATutorialStep(const std::string& name) {
    const auto folder = test::writeLevel(threeInARow(), name);
    const auto levels = folder / "Data" / "level";
    json level = json::parse(std::ifstream(levels / "lv1_1.txt"));
    level["isOpenGuide"] = 1;
    std::filesystem::remove(levels / "lv1_1.txt");
    std::ofstream(levels / "lv7_1.txt") << level.dump();
    const json step = {{"BtnText", "Guide_Next"}, {"sText", "Guide_1_3"},   {"sTextPosX", 0},       {"sTextPosY", 120},
                       {"SpecialUI", ""},         {"isguideCandyContr", 0}, {"guideCandy", nullptr}};
    std::filesystem::create_directories(folder / "Data" / "guide");
    std::ofstream(folder / "Data" / "guide" / "lv7.txt")
        << json{{"guideListCount", "1"}, {"guideList", {{"Setp1", step}}}}.dump();
    app::Options options = test::levelOptions(folder);
    options.level = 7;
    return options;
}

TEST(LevelScreen, BackFromTheBackgroundDuringATutorialStepTheLevelDoesNotPause) {
    app::Driver driver(levelWithATutorialStep("screen-resume-tutorial"));
    ask(driver, "settle");
    ASSERT_TRUE(hud::GuideUI::action) << "the tutorial's step shows";
    ask(driver, "background");
    ask(driver, "foreground");
    ask(driver, "wait 2.2");
    EXPECT_TRUE(ask(driver, "get houtaiPause")["value"].is_null());
    EXPECT_TRUE(ask(driver, "state")["panels"].empty());
    EXPECT_TRUE(hud::GuideUI::action);
}

engine::Node& chestRow(const std::string& part) {
    return hud::GameUI::action->node().at("WinTopObj/Chest/" + part);
}

// The first win of a level counts one level towards the chest: the win screen's row grows from what the level's
// start showed to the new count, and no further.
TEST(LevelScreen, TheChestRowOfTheWinScreenGrowsByTheLevelJustPassed) {
    test::TextLevel level = threeInARow();
    level.goals = R"([{"A": 3}])";
    level.moves = 2;
    app::Driver driver(test::levelOptions(test::writeLevel(level, "screen-chest")));
    ask(driver, "settle");
    EXPECT_EQ(chestRow("Count").require<engine::Text>().text(), "0/5");
    EXPECT_FLOAT_EQ(chestRow("Bar/Fill").require<engine::Image>().fill(), 0);
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    ask(driver, "wait 3");
    ASSERT_EQ(ask(driver, "get DB_BaoxiangLevel")["value"], 1);
    EXPECT_EQ(chestRow("Count").require<engine::Text>().text(), "1/5");
    const float fill = chestRow("Bar/Fill").require<engine::Image>().fill();
    EXPECT_GE(fill, 0.2f);
    EXPECT_LT(fill, 0.2f + 0.03f) << "one step of growth at most past the count";
}

}  // namespace
