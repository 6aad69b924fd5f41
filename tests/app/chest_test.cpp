// The treasure chest through the real game: the map's chest button and its panel with real taps, the points that a
// won level brings, the weighted draw of the chest's table, the six rewards given exactly as the cards show them,
// and a game killed while the chest opens, which keeps all of the chest or none of it.
#include "board_support.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "holdings.h"
#include "kill_support.h"
#include "rewards/chest_opening.h"
#include "rewards/chest_panel.h"
#include "rewards/chest_table.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using foundation::UserManager;
using nlohmann::json;
using rewards::ChestOpening;
using rewards::ChestTable;
using test::ask;

constexpr double openingSeconds = 3;  // the opening clip and the last card's flight, with room to spare

using test::Holdings;
using test::holdings;

Holdings gainOf(const Holdings& before, const Holdings& after) {
    Holdings gain{};
    for (std::size_t i = 0; i < gain.size(); ++i) gain[i] = after[i] - before[i];
    return gain;
}

int saved(app::Driver& driver, const std::string& key) {
    const json value = ask(driver, "get " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
}

std::filesystem::path saveFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("chest-" + name + "-" + std::to_string(::getpid()));
}

app::Options onSave(const std::filesystem::path& save) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.save = save;
    return options;
}

/// A returning player on the map, signed in today, with the chest's keys as given.
void openMap(app::Driver& driver, int opened, int points) {
    for (const std::string& line :
         {std::string("set FIRSTTIMETOPLAYZZZ 0"), std::string("set DB_FirstLogin 1"),
          std::string("set DB_FirstLogin1 1"), std::string("set DB_iNowPassLevelID 12"),
          "set DB_baoxiangCount " + std::to_string(opened), "set DB_BaoxiangLevel " + std::to_string(points)})
        ask(driver, line);
    test::signedInToday(driver);
    ask(driver, "settle");
}

engine::Node* find(const std::string& path) {
    return engine::world().find(path);
}

bool shown(const std::string& path) {
    const engine::Node* node = find(path);
    return node && node->activeInHierarchy();
}

std::string textOf(const std::string& path) {
    const engine::Node* node = find(path);
    const engine::Text* text = node ? node->get<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

std::vector<std::string> panels(app::Driver& driver) {
    return ask(driver, "state")["panels"].get<std::vector<std::string>>();
}

const std::string chestButton = "Canvas/LevelSceneUI/ParentLeft/ChestBtn";
const std::string cardsPath = "Canvas/Chest/bg/rewardpanel/rewardskill/";

std::string cardPath(int i) {
    return cardsPath + (i == 0 ? std::string("Image") : "Image (" + std::to_string(i) + ")");
}

class ChestTest : public testing::Test {
protected:
    void start(int opened, int points) {
        save = saveFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(save);
        driver.emplace(onSave(save));
        openMap(*driver, opened, points);
    }
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed()) << ask(*driver, "state").dump();
        }
        driver.reset();
        std::filesystem::remove_all(save);
    }
    /// Opens the chest panel with the map's chest button, as the player does.
    void tapChest() {
        ask(*driver, "tap ChestBtn");
        ask(*driver, "wait 0.8");
        ASSERT_EQ(panels(*driver), std::vector<std::string>{"baoxiangPanel"});
        ASSERT_TRUE(rewards::baoxiangPanel::panel);
    }

    std::filesystem::path save;
    std::optional<app::Driver> driver;
};

// The Part's cases: a chest short of points only tells how many are missing; a full one opens, spends exactly its
// need and carries the rest over to the next chest, whose need grows.
TEST_F(ChestTest, AChestShortOfPointsTellsWhatIsMissingAndAFullOneSpendsItsNeed) {
    struct Case {
        int opened, points;
        bool opens;
        int pointsAfter, openedAfter, nextNeed;
    };
    const Case cases[] = {
        {0, 4, false, 4, 0, 5},  {0, 5, true, 0, 1, 10},  {1, 12, true, 2, 2, 15},
        {2, 15, true, 0, 3, 15}, {1, 9, false, 9, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opened << " opened, " << c.points << " points");
        start(c.opened, c.points);
        const Holdings before = holdings();
        tapChest();
        EXPECT_EQ(shown("Canvas/Chest/bg/TipOpen"), !c.opens);
        EXPECT_EQ(shown("Canvas/Chest/bg/rewardpanel"), c.opens);
        EXPECT_EQ(rewards::baoxiangPanel::panel->RewardState, c.opens ? 1 : 0);
        EXPECT_EQ(saved(*driver, "DB_BaoxiangLevel"), c.pointsAfter);
        EXPECT_EQ(saved(*driver, "DB_baoxiangCount"), c.openedAfter);
        EXPECT_EQ(ChestOpening::pointsNeeded(c.openedAfter), c.nextNeed);
        // The map's button follows at once.
        EXPECT_EQ(textOf(chestButton + "/feizhubiText"),
                  std::to_string(c.pointsAfter) + "/" + std::to_string(c.nextNeed));
        if (!c.opens) {
            const std::string missing = std::to_string(ChestOpening::pointsNeeded(c.opened) - c.points);
            EXPECT_EQ(textOf("Canvas/Chest/bg/TipOpen/continueText (1)"),
                      "Win levels to fill the chest: " + missing + " more to go!");
            EXPECT_EQ(holdings(), before) << "a chest short of points gives nothing";
            ask(*driver, "tap continue");
        } else {
            ask(*driver, "wait " + std::to_string(openingSeconds));
            ask(*driver, "tap claim");
        }
        ask(*driver, "wait 0.8");
        EXPECT_TRUE(panels(*driver).empty());
        TearDown();
    }
}

// All six rewards are in the save the moment the chest opens; the clip then throws out one card at each of its six
// events, in slot order, and each card shows exactly what was given. The claim button comes at the end.
TEST_F(ChestTest, TheSixRewardsAreGivenAsDrawnAndTheCardsShowThem) {
    start(0, 5);
    const Holdings before = holdings();
    tapChest();
    const rewards::baoxiangPanel& panel = *rewards::baoxiangPanel::panel;
    ASSERT_TRUE(panel.dealt());
    const ChestOpening::Dealt dealt = *panel.dealt();

    Holdings expected{};
    for (const ChestTable::Reward& reward : dealt) {
        ASSERT_GE(reward.item, 1);
        ASSERT_LE(reward.item, 11) << "the shipped table gives only items the granter pays";
        expected[std::size_t(reward.item)] += reward.count;
    }
    EXPECT_EQ(dealt[0].item, 6) << "the first slot is gold";
    // Given already, before any card has left the chest (lives stop at their cap, so they are left out here).
    Holdings gain = gainOf(before, holdings());
    gain[7] = expected[7] = 0;
    EXPECT_EQ(gain, expected);
    EXPECT_LT(panel.shown(), 6);
    EXPECT_FALSE(shown("Canvas/Chest/bg/rewardpanel/claim"));

    ask(*driver, "wait " + std::to_string(openingSeconds));
    EXPECT_EQ(panel.shown(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(shown(cardPath(i)));
        EXPECT_EQ(textOf(cardPath(i) + "/number"), "x" + std::to_string(dealt[std::size_t(i)].count));
        EXPECT_EQ(
            find(cardPath(i) + "/icon")->get<engine::Image>()->picture(),
            engine::world().resources().findPicture("items/items/item" + std::to_string(dealt[std::size_t(i)].item)));
        const engine::Vec2 at = find(cardPath(i))->position();
        EXPECT_NEAR(at.x, rewards::baoxiangPanel::pos[std::size_t(i)].x, 0.5f);
        EXPECT_NEAR(at.y, rewards::baoxiangPanel::pos[std::size_t(i)].y, 0.5f);
        EXPECT_TRUE(shown(cardsPath + "bloom" + std::to_string(i)));
    }
    EXPECT_EQ(textOf(cardPath(0) + "/nametitle"), "Coins");
    EXPECT_TRUE(shown("Canvas/Chest/bg/rewardpanel/claim"));
    gain = gainOf(before, holdings());
    gain[7] = 0;
    EXPECT_EQ(gain, expected) << "showing the cards gives nothing more";

    ask(*driver, "tap claim");
    ask(*driver, "wait 0.8");
    EXPECT_TRUE(panels(*driver).empty());
    // Opening the panel again only tells what the next chest lacks.
    tapChest();
    EXPECT_EQ(textOf("Canvas/Chest/bg/TipOpen/continueText (1)"), "Win levels to fill the chest: 10 more to go!");
}

// The draw of one slot from a table of our own: a slot of one row always gives it; of rows of weight 0 and 2 the
// first takes the rolls 0 and 1 and the second 2 and 3, which shows over many draws; a slot without rows keeps the
// reward it was handed; a row that is not four integers or names no slot is left out.
TEST(ChestDraw, TheFirstRowWhoseRunningSumReachesTheRollIsDrawn) {
    const ChestTable table = ChestTable::read(foundation::Table::parse(
        "# test\nkey,local,p,skillid,number,\n1,1,7,6,40,\n2,2,0,1,1,\n3,2,2,3,2,\n4,9,1,4,4,\n5,3,x,5,5,\n6,4,-1,2,2,",
        "chest-fixture"));
    engine::log::takeErrors();
    const ChestTable::Reward previous{9, 9};
    engine::Random random(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(table.draw(1, random, previous), (ChestTable::Reward{6, 40}));

    EXPECT_EQ(table.weight(2), 4);
    for (int roll : {0, 1}) EXPECT_EQ(table.pick(2, roll, previous), (ChestTable::Reward{1, 1})) << roll;
    for (int roll : {2, 3}) EXPECT_EQ(table.pick(2, roll, previous), (ChestTable::Reward{3, 2})) << roll;
    int first = 0;
    constexpr int draws = 8000;
    for (int i = 0; i < draws; ++i) first += table.draw(2, random, previous).item == 1;
    EXPECT_NEAR(double(first) / draws, 0.5, 0.03);

    for (int slot : {3, 4, 5, 6, 0, 9}) {
        EXPECT_EQ(table.weight(slot), 0) << slot;
        EXPECT_EQ(table.draw(slot, random, previous), previous) << slot;
    }
}

// The shipped table: six slots, the first only gold, every item one that the chest's granter pays.
TEST(ChestDraw, TheShippedTableFillsSixSlotsWithPayableItems) {
    app::Driver driver(onSave(saveFolder("table")));
    ask(driver, "settle");
    const foundation::Table& rows = foundation::DataManager::Instance().dDatabaoxiang;
    const ChestTable table = ChestTable::read(rows);
    for (int slot = 1; slot <= ChestTable::slots; ++slot) EXPECT_GT(table.weight(slot), 1) << slot;
    for (const foundation::TableRow& row : rows) {
        const int item = row.integer("skillid");
        EXPECT_TRUE((item >= 1 && item <= 11) || item == 14) << row.key();
        EXPECT_GT(row.integer("number"), 0) << row.key();
        if (row.integer("local") == 1) {
            EXPECT_EQ(item, 6) << row.key();
        }
    }
    EXPECT_FALSE(driver.failed());
    std::filesystem::remove_all(saveFolder("table"));
}

// A level won brings one point: the win screen's chest row counts it, and back on the map the chest's button is lit
// once the chest is full; its tap opens the chest.
TEST(ChestPoints, WinningALevelBringsAPointAndLightsTheMapsChestWhenFull) {
    test::TextLevel level;
    level.rows = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};
    level.goals = R"([{"A": 3}])";
    level.moves = 10;
    const auto folder = test::writeLevel(level, "chest-win");
    app::Driver driver(test::levelOptions(folder));
    ask(driver, "set FIRSTTIMETOPLAYZZZ 0");
    ask(driver, "set DB_BaoxiangLevel 4");
    test::signedInToday(driver);
    ask(driver, "settle");
    ask(driver, "swipe 2 2 right");
    ask(driver, "settle");
    ask(driver, "wait 3");
    EXPECT_EQ(saved(driver, "DB_BaoxiangLevel"), 5);
    ask(driver, "tap ExitBtn");
    ask(driver, "settle");
    ASSERT_EQ(ask(driver, "state")["scene"], "LevelScene");
    ask(driver, "wait 1");
    for (const std::string& type : panels(driver)) ask(driver, "tap S_CloseButton"), (void)type;
    ask(driver, "wait 0.8");
    EXPECT_TRUE(shown(chestButton + "/BaoxiangOpenObj"));
    EXPECT_EQ(textOf(chestButton + "/feizhubiText"), "5/5");
    ask(driver, "tap ChestBtn");
    ask(driver, "wait 0.8");
    EXPECT_EQ(saved(driver, "DB_BaoxiangLevel"), 0);
    EXPECT_EQ(saved(driver, "DB_baoxiangCount"), 1);
    ask(driver, "wait " + std::to_string(openingSeconds));
    ask(driver, "tap claim");
    ask(driver, "wait 0.8");
    EXPECT_FALSE(shown(chestButton + "/BaoxiangOpenObj"));
    EXPECT_EQ(textOf(chestButton + "/feizhubiText"), "0/10");
    EXPECT_FALSE(driver.failed()) << ask(driver, "state").dump();
    std::filesystem::remove_all(folder);
}

// The game is killed at some step between the tap on the chest and the end of its opening clip; the save it leaves
// holds the spent points with all six rewards, exactly as an uninterrupted opening gives them, or neither.
TEST(ChestKilled, AKillWhileTheChestOpensLeavesAllOfItOrNone) {
    // An opening that runs to its end shows what the six rewards are: the game's draws are seeded.
    Holdings before{}, whole{};
    {
        const auto save = saveFolder("killed-reference");
        std::filesystem::remove_all(save);
        app::Driver driver(onSave(save));
        openMap(driver, 0, 5);
        before = holdings();
        ask(driver, "tap ChestBtn");
        ask(driver, "wait " + std::to_string(openingSeconds));
        whole = holdings();
        ASSERT_EQ(saved(driver, "DB_baoxiangCount"), 1);
        std::filesystem::remove_all(save);
    }
    int wholeSeen = 0, noneSeen = 0;
    for (int stepsBeforeKill : {0, 1, 2, 4, 8, 30, 60, 100, 150}) {
        SCOPED_TRACE(stepsBeforeKill);
        const auto save = saveFolder("killed-" + std::to_string(stepsBeforeKill));
        std::filesystem::remove_all(save);
        test::killAtMoment(stepsBeforeKill, [&](const test::Reached& reached) {
            app::Driver driver(onSave(save));
            openMap(driver, 0, 5);
            reached();
            ask(driver, "tap ChestBtn");
            for (;;) {
                reached();
                ask(driver, "wait 0.016");
            }
        });
        if (HasFatalFailure()) return;

        app::Driver after(onSave(save));
        ask(after, "settle");
        const Holdings held = holdings();
        if (saved(after, "DB_baoxiangCount") == 1) {
            ++wholeSeen;
            EXPECT_EQ(saved(after, "DB_BaoxiangLevel"), 0);
            EXPECT_EQ(held, whole);
        } else {
            ++noneSeen;
            EXPECT_EQ(saved(after, "DB_baoxiangCount"), 0);
            EXPECT_EQ(saved(after, "DB_BaoxiangLevel"), 5);
            EXPECT_EQ(held, before);
        }
        EXPECT_FALSE(after.failed());
        std::filesystem::remove_all(save);
    }
    EXPECT_GT(wholeSeen, 0);
    EXPECT_GT(noneSeen, 0);
}

}  // namespace
