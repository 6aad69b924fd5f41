// The boosters played through the real game: a booster is opened as the level screen's button opens it, then aimed
// with real presses and releases on the board; and the grants by item number.
#include "app/board_inspection.h"
#include "board/objects/top_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/top_spawner.h"
#include "board_support.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "session/pass_level.h"
#include "session/skill_level.h"
#include "shop/pay_manager.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using board::CandyObj;
using engine::Ref;
using foundation::DataManager;
using foundation::UserManager;
using nlohmann::json;
using session::Put_SkillType;
using session::SkillLevel;
using test::ask;

// No line anywhere, and a move to make (2 2 right).
const std::vector<std::string> plainBoard = {"BCDBC", "CDBCD", "AABAD", "DBCDB", "BCDBC"};

// A running level for one test. The constructor writes the text level out, starts the driver on it
// and settles before it returns, so a test body begins on a board at rest. The helpers below read
// the game through global objects such as CandySpawner::spawn and SkillLevel::action, so they
// speak of the level now running and need the driver alive.
struct Level {
    explicit Level(const test::TextLevel& level, const std::string& name)
        : driver(test::levelOptions(test::writeLevel(level, name))) {
        // Without this wait the first at() or pieces() could read a board that is still coming to
        // rest.
        ask(driver, "settle");
    }
    app::Driver driver;

    // Rows here count from the bottom, while the rows of a TextLevel are written from the top. On
    // a board of five rows, text row 0 is row 4 here and text row 1 is row 3; the middle row 2 is
    // the same in both.
    CandyObj* at(int row, int col) const { return board::CandySpawner::spawn->at(row, col); }
    SkillLevel& boosters() const { return *SkillLevel::action; }
    /// A finger pressed on the cell and lifted there.
    void tapCell(int row, int col) {
        // Press and release follow each other with no wait between them, and nothing settles here.
        // A test can therefore read the state the tap leaves at once, and must settle itself
        // before it looks at the outcome.
        const engine::Vec2 pixel = app::cellPixel(row, col);
        ask(driver, "press " + std::to_string(pixel.x) + " " + std::to_string(pixel.y));
        ask(driver, "release");
    }
    /// Every piece of the board now, by cell, held weakly: a piece taken reads null.
    std::vector<std::pair<glm::ivec2, Ref<CandyObj>>> pieces() const {
        // In each entry the x of the cell is the row and the y is the column. Empty cells are left
        // out, so the list can be shorter than the grid.
        std::vector<std::pair<glm::ivec2, Ref<CandyObj>>> all;
        const auto& grid = board::CandySpawner::spawn->CandyObjArray;
        for (int r = 0; r < grid.height(); ++r)
            for (int c = 0; c < grid.width(); ++c)
                if (CandyObj* piece = grid.at(r, c)) all.emplace_back(glm::ivec2(r, c), Ref<CandyObj>(*piece));
        return all;
    }
};

// True when no effect runs and no booster is open. Despite their names, the two spoon flags are
// not the spoon's alone: the tests read them for the other boosters too.
bool idleFlags(const SkillLevel& boosters) {
    return !DataManager::bSkillIng && !boosters.bskill_spoon && !boosters.bskill_spoon_Switch;
}

TEST(Boosters, EachBoosterTakesWhatItAimsAtAndOneFromTheInventory) {
    struct Case {
        Put_SkillType type;
        // Which of the pieces standing before the use are gone after it, for a target at (2, 2), a "B".
        std::function<bool(glm::ivec2 cell, const std::string& key)> taken;
    };
    // On plainBoard the three predicates name 1, 8 and 9 pieces: the target alone, the eight
    // pieces with key "B", and row 2 with column 2, which is 5 + 5 less the shared cell.
    const Case cases[] = {
        {Put_SkillType::skill_spoon, [](glm::ivec2 cell, const std::string&) { return cell == glm::ivec2(2, 2); }},
        {Put_SkillType::skill_dropper, [](glm::ivec2, const std::string& key) { return key == "B"; }},
        {Put_SkillType::skill_brush, [](glm::ivec2 cell, const std::string&) { return cell.x == 2 || cell.y == 2; }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(int(one.type));
        test::TextLevel text;
        text.rows = plainBoard;
        // Every case starts its own level under its own name, so no case plays on a board that an
        // earlier booster has changed.
        Level level(text, "boosters-take-" + std::to_string(int(one.type)));
        const int before = SkillLevel::held(one.type);
        ASSERT_GE(before, 1) << "a new player holds one of each";
        const auto pieces = level.pieces();
        // The keys are copied now because a taken piece reads null afterwards and could no longer
        // be asked for its key. Entry i here belongs to entry i of pieces.
        std::vector<std::string> keys;
        keys.reserve(pieces.size());
        for (const auto& [cell, piece] : pieces) keys.push_back(piece->candy.Key);

        ASSERT_TRUE(level.boosters().open(one.type));
        EXPECT_TRUE(level.boosters().bskill_spoon_Switch);
        level.tapCell(2, 2);
        // This has to be read before the settle below, for the flag is down again once the effect
        // is over, as the idle check further on demands.
        EXPECT_TRUE(DataManager::bSkillIng) << "the effect holds the board";
        ask(level.driver, "settle");

        int gone = 0;
        // Just the pieces the predicate names are checked. The loop makes no claim about the
        // others, so a piece lost in some other way while the board settles does not fail the
        // test.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto& [cell, piece] = pieces[i];
            if (one.taken(cell, keys[i])) {
                EXPECT_FALSE(piece) << "the piece at " << cell.x << ", " << cell.y << " stays";
                ++gone;
            }
        }
        // Guards the loop above: if the predicate matched no piece, its expectations would never
        // run and the case would pass without testing anything.
        EXPECT_GT(gone, 0);
        EXPECT_EQ(SkillLevel::held(one.type), before - 1);
        EXPECT_TRUE(idleFlags(level.boosters()));
        const json board = ask(level.driver, "board");
        EXPECT_GT(board["score"].get<int>(), 0);
        // The board takes moves again once the booster is done.
        ask(level.driver, test::botMove());
        ask(level.driver, "settle");
        // One move is gone after both a booster and a bot move, so the booster itself cost none.
        EXPECT_EQ(ask(level.driver, "board")["moves"].get<int>(), text.moves - 1);
        EXPECT_TRUE(engine::log::takeErrors().empty());
    }
}

TEST(Boosters, TheBrushSparesBeadsButCracksTheirBiscuitsAndTheDropperTakesTheColourTwins) {
    test::TextLevel text;
    text.rows = plainBoard;
    // Row 2 starts with a bead under a biscuit; a colour-changing blue stands at (3, 0).
    text.cells = {{"obj", 2, 0, "bgs5#@#0#@#"}, {"top", 2, 0, "bgdj2#0#0#"}, {"obj", 1, 0, "C_B#@#0#@#"}};
    // The cells are given in text rows: the twin written at text row 1 stands at (3, 0), while the
    // bead and its biscuit at text row 2 stay at (2, 0).
    Level level(text, "boosters-spared");
    const Ref<CandyObj> bead(*level.at(2, 0));
    const Ref<CandyObj> twin(*level.at(3, 0));
    ASSERT_EQ(bead->candy.Key, "bgs5");
    ASSERT_EQ(twin->candy.Key, "C_B");
    // Looks the cover up afresh on each call instead of holding a pointer, because the brush may
    // remove it. No cover gives an empty string, so the later check passes whether the biscuit has
    // changed to another key or is gone.
    const auto biscuit = [] {
        const board::TopObj* cover = board::TopSpawner::spawn->at(2, 0);
        return cover ? cover->key() : std::string();
    };
    ASSERT_EQ(biscuit(), "bgdj2");

    ASSERT_TRUE(level.boosters().Createskill_brush());
    // Aimed at (2, 3), the brush covers row 2 and column 3. The bead at (2, 0) lies on that row,
    // while the twin at (3, 0) is on neither line.
    level.tapCell(2, 3);
    ask(level.driver, "settle");
    EXPECT_TRUE(bead) << "the bead stays";
    EXPECT_NE(biscuit(), "bgdj2") << "its biscuit cracks";
    EXPECT_TRUE(twin) << "outside the brush's lines";

    // The dropper on a plain blue takes the colour-changing blue too.
    ASSERT_TRUE(twin);
    // The key is checked again because the twin is colour-changing and the board has moved on
    // since the first check. With another key it would not be a twin of the blue chosen below.
    ASSERT_EQ(twin->candy.Key, "C_B");
    // The brush has changed the board, so a plain blue has to be searched for. The value -1 marks
    // that none was found; with several, the last in the scan is kept.
    glm::ivec2 blue{-1, -1};
    for (const auto& [cell, piece] : level.pieces())
        if (piece->candy.Key == "C" && piece->candy.skillType == board::SkillType::NONE) blue = cell;
    ASSERT_NE(blue.x, -1);
    ASSERT_TRUE(level.boosters().Createskill_dropper());
    const engine::Vec2 finger = app::cellPixel(blue.x, blue.y);
    // The press is sent by hand, not through tapCell, since the mark on the twin has to be read
    // while the finger is still down.
    ask(level.driver, "press " + std::to_string(finger.x) + " " + std::to_string(finger.y));
    ask(level.driver, "wait 0.05");
    ASSERT_NE(twin->CellTips, nullptr) << "the twin is marked while the finger aims";
    EXPECT_TRUE(twin->CellTips->activeSelf());
    ask(level.driver, "release");
    ask(level.driver, "settle");
    EXPECT_FALSE(twin);
    EXPECT_TRUE(idleFlags(level.boosters()));
}

TEST(Boosters, TheCreamTurnsItsTargetIntoASpecial) {
    test::TextLevel text;
    text.rows = plainBoard;
    Level level(text, "boosters-cream");
    const int before = SkillLevel::held(Put_SkillType::skill_cream);
    // The same reference is read after the booster, so the test also shows that the cream changes
    // the piece in place: a replaced piece would leave it null.
    const Ref<CandyObj> target(*level.at(2, 2));
    ASSERT_TRUE(level.boosters().Createskill_cream());
    level.tapCell(2, 2);
    ask(level.driver, "settle");
    ASSERT_TRUE(target);
    const board::SkillType made = target->candy.skillType;
    // In play any of the four kinds will do, since the kind comes from a draw. Which draw gives
    // which kind is checked apart, in the table below.
    EXPECT_THAT(made, testing::AnyOf(board::SkillType::H_SKILL, board::SkillType::V_SKILL, board::SkillType::L_SKILL,
                                     board::SkillType::T_SKILL));
    EXPECT_EQ(SkillLevel::held(Put_SkillType::skill_cream), before - 1);
    EXPECT_TRUE(idleFlags(level.boosters()));
    // The draw's bounds: 1 to 24 across, 25 to 49 down, 50 to 79 an L, 80 to 99 a T.
    const std::pair<int, board::SkillType> draws[] = {
        {1, board::SkillType::H_SKILL},  {24, board::SkillType::H_SKILL}, {25, board::SkillType::V_SKILL},
        {49, board::SkillType::V_SKILL}, {50, board::SkillType::L_SKILL}, {79, board::SkillType::L_SKILL},
        {80, board::SkillType::T_SKILL}, {99, board::SkillType::T_SKILL},
    };
    // Both ends of each range are tried, so a bound off by one shows: 24 must still give H_SKILL
    // and 25 already V_SKILL.
    for (const auto& [draw, kind] : draws) EXPECT_EQ(SkillLevel::creamSpecial(draw), kind) << draw;
}

TEST(Boosters, TheShuffleDealsTheBoardAnewAndSpendsNothingWhenItCannotStart) {
    test::TextLevel text;
    text.rows = plainBoard;
    Level level(text, "boosters-shuffle");
    const int before = SkillLevel::held(Put_SkillType::skill_xipai);
    ASSERT_GE(before, 1);

    // While a swap still moves the pieces, the reshuffle cannot start: nothing is spent.
    ask(level.driver, test::botMove());
    // Opening succeeds even now; it is the tap that finds the board busy. The booster then closes
    // without being spent, which differs from a refused spoon or dropper, which stays open.
    ASSERT_TRUE(level.boosters().Createskill_xipai());
    level.tapCell(4, 4);
    EXPECT_EQ(SkillLevel::held(Put_SkillType::skill_xipai), before);
    EXPECT_TRUE(idleFlags(level.boosters()));
    EXPECT_FALSE(session::PassLevel::action->isRestChange);
    ask(level.driver, "settle");

    // Taken after the bot's move has settled, so the comparison at the end shows the work of the
    // shuffle alone. Its move count already includes that move.
    const json dealt = ask(level.driver, "board");
    ASSERT_TRUE(level.boosters().Createskill_xipai());
    level.tapCell(4, 4);
    // Read before the settle, while the reshuffle is under way. The booster is already counted as
    // spent at this point, not when the deal ends.
    EXPECT_TRUE(session::PassLevel::action->isRestChange);
    EXPECT_EQ(SkillLevel::held(Put_SkillType::skill_xipai), before - 1);
    ask(level.driver, "settle");
    EXPECT_TRUE(idleFlags(level.boosters()));
    const json after = ask(level.driver, "board");
    EXPECT_NE(after["rows"], dealt["rows"]);
    EXPECT_EQ(after["moves"], dealt["moves"]) << "a booster spends no move";
}

TEST(Boosters, ARefusedTargetUsesNothingAndKeepsTheBoosterOpen) {
    test::TextLevel text;
    text.rows = {"BCDBC", "CDBCD", "AA*AD", "DBCDB", "BCDBC"};
    text.cells = {{"top", 0, 0, "X2#0#0#"}};  // a cage on the top left piece, (4, 0)
    Level level(text, "boosters-refused");
    // Taken once, before both boosters, so the very same pieces must outlive all four refused
    // taps.
    const auto pieces = level.pieces();
    for (const Put_SkillType type : {Put_SkillType::skill_spoon, Put_SkillType::skill_dropper}) {
        const int before = SkillLevel::held(type);
        ASSERT_TRUE(level.boosters().open(type));
        level.tapCell(2, 2);  // a colour ball
        level.tapCell(4, 0);  // a caged piece
        // Gives an effect time to show itself if one of the taps had been accepted; read at once,
        // the checks below could pass too early.
        ask(level.driver, "wait 2");
        EXPECT_EQ(SkillLevel::held(type), before);
        EXPECT_TRUE(level.boosters().bskill_spoon) << "still open, still aimed";
        EXPECT_TRUE(level.boosters().bskill_spoon_Switch);
        EXPECT_FALSE(DataManager::bSkillIng);
        for (const auto& [cell, piece] : pieces) EXPECT_TRUE(piece) << cell.x << ", " << cell.y;
        // The refused booster is still open, and just one can be open at a time, so without this
        // the next open() would fail.
        level.boosters().CloseSkill();
    }
}

TEST(Boosters, ACancelledBoosterSpendsNothingAndFreesTheBoard) {
    test::TextLevel text;
    text.rows = plainBoard;
    Level level(text, "boosters-cancel");
    // A stand-in for the level screen's spoon button: a tap on it again closes the open spoon.
    engine::Node& canvas = *engine::world().find("Canvas");
    // The driver's tap command further down finds the button by this name.
    engine::Node& button = canvas.addChild("SkillSpoonBtn");
    button.setSize({120, 120});
    button.setOrder(3000);
    button.add<engine::Image>();
    button.add<engine::Button>();
    ask(level.driver, "wait 0.1");

    const int before = SkillLevel::held(Put_SkillType::skill_spoon);
    ASSERT_TRUE(level.boosters().CreateSkill_spoon());
    EXPECT_FALSE(level.boosters().CreateSkill_spoon()) << "one at a time";
    ask(level.driver, "tap SkillSpoonBtn");
    ask(level.driver, "wait 0.3");
    EXPECT_TRUE(idleFlags(level.boosters()));
    // The booster is closed by now, so this tap must act as a plain touch: the count checked below
    // would drop if the spoon were still aimed.
    level.tapCell(2, 2);
    ask(level.driver, "settle");
    EXPECT_EQ(SkillLevel::held(Put_SkillType::skill_spoon), before);
    ask(level.driver, test::botMove());
    ask(level.driver, "settle");
    EXPECT_EQ(ask(level.driver, "board")["moves"].get<int>(), text.moves - 1) << "the board takes moves again";

    // With none held, no booster opens.
    UserManager::Instance().DelSkillConut(int(Put_SkillType::skill_cream));
    // The refusal below means something only with an empty stock. That a single removal reaches
    // zero also shows the player held exactly one cream.
    ASSERT_EQ(SkillLevel::held(Put_SkillType::skill_cream), 0);
    EXPECT_FALSE(level.boosters().Createskill_cream());
    EXPECT_TRUE(idleFlags(level.boosters()));
    engine::log::takeErrors();
}

TEST(Boosters, AGrantByItemNumberGivesWhatTheNumberMeans) {
    test::TextLevel text;
    text.rows = plainBoard;
    Level level(text, "boosters-grants");
    UserManager& user = UserManager::Instance();
    const auto unlimitedSeconds = [&] { return int(user.getLoveInfinite()); };
    const auto secondCoins = [] { return DataManager::Instance().GetDBKey(shop::PayManager::secondCoins, 0); };
    // One grant to check: the item number, a reading of the balance it should raise, and how much
    // that reading grows for each unit granted.
    struct Case {
        int item;
        std::function<int()> read;
        int perUnit;
    };
    const Case cases[] = {
        {1, [] { return SkillLevel::held(Put_SkillType::skill_spoon); }, 1},
        {2, [] { return SkillLevel::held(Put_SkillType::skill_xipai); }, 1},
        {3, [] { return SkillLevel::held(Put_SkillType::skill_brush); }, 1},
        {4, [] { return SkillLevel::held(Put_SkillType::skill_dropper); }, 1},
        {5, [] { return SkillLevel::held(Put_SkillType::skill_cream); }, 1},
        {6, secondCoins, 1},
        {7, [&] { return user.getPower(); }, 1},
        {8, unlimitedSeconds, 1800},
        {9, [] { return SkillLevel::held(Put_SkillType::play1); }, 1},
        {10, [] { return SkillLevel::held(Put_SkillType::play2); }, 1},
        {11, [] { return SkillLevel::held(Put_SkillType::play3); }, 1},
        {12, [&] { return user.getLove1(); }, 1},
        {13, [&] { return user.getLove5(); }, 1},
    };
    // Every item is granted twice, once with the award shown and once without. The balances pile
    // up over the two passes, so each check compares with a reading taken just before its own
    // grant.
    for (const bool shown : {true, false})
        for (const Case& one : cases) {
            SCOPED_TRACE(one.item);
            const int gold = user.getGold();
            const int before = one.read();
            if (shown) {
                shop::PayManager::Instance().buyForID(one.item, 3);
            } else {
                shop::PayManager::Instance().buyForIDSendRewardNoShow(one.item, 3);
            }
            // Three units are granted each time, so a gain of 3 is expected, and 3 * 1800 = 5400
            // seconds for item 8, where 5399 also passes.
            const int gained = one.read() - before;
            // Unlimited lives run on the wall clock: a second may pass between the two readings.
            EXPECT_NEAR(gained, 3 * one.perUnit, one.item == 8 ? 1 : 0);
            EXPECT_EQ(user.getGold(), gold) << "coins of the second balance are not gold";
        }

    // The flight shows the item's icon with its count; numbers that mean nothing here grant and show nothing.
    const auto icons = [] {
        // Looks at the direct children of the canvas and skips those already being destroyed, so
        // an icon whose flight has ended is not counted.
        std::vector<engine::Node*> found;
        for (const auto& child : engine::world().find("Canvas")->children())
            if (child->name() == "AwardIcon" && !child->destroying()) found.push_back(child.get());
        return found;
    };
    // The shown grants above have flights of their own. They must be over first, or the single
    // icon expected below could not be told from theirs.
    ask(level.driver, "wait 5");
    ASSERT_TRUE(icons().empty());
    shop::PayManager::Instance().buyForID(4, 2);
    ask(level.driver, "wait 0.2");
    // An assertion that stops the test, because the lines after it index the first icon.
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(icons()[0]->require<engine::Image>().picture(),
              engine::world().resources().findPicture("items/items/item4"));
    EXPECT_EQ(icons()[0]->at("num").require<engine::Text>().text(), "+2");
    ask(level.driver, "wait 5");
    // Item 8 is entered as a constant 0, since its seconds run down with the clock and would
    // differ after the wait below. The comparison thus covers gold and the other twelve balances,
    // not unlimited lives.
    const auto everything = [&] {
        std::vector<int> values{user.getGold()};
        for (const Case& one : cases) values.push_back(one.item == 8 ? 0 : one.read());
        return values;
    };
    // Taken after the two droppers granted for the icon check, so they are part of the baseline.
    const std::vector<int> held = everything();
    // 0 and 14 lie just outside the valid numbers 1 to 13; -1 and 15 lie one step further. Both
    // ways of granting must ignore them, and the log must stay free of errors too.
    for (const int nothing : {0, 14, -1, 15}) {
        shop::PayManager::Instance().buyForID(nothing, 1);
        shop::PayManager::Instance().buyForIDSendRewardNoShow(nothing, 1);
    }
    ask(level.driver, "wait 0.5");
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(everything(), held);
    EXPECT_EQ(shop::PayManager::boosterOfItem(14), 0);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

}  // namespace

namespace {

// The level screen's spoon button arms the spoon; a tap on a piece uses it, and the button's badge shows the one
// spent.
TEST(Boosters, TheSpoonButtonOfTheLevelScreenArmsItAndATapOnAPieceUsesIt) {
    test::TextLevel text;
    text.rows = plainBoard;
    const auto data = test::writeLevel(text, "boosters-button");
    // The driver is built directly and not through Level, whose constructor settles at once and
    // would leave no chance to set the passed level before that.
    app::Driver driver(test::levelOptions(data));
    ask(driver, "set DB_iNowPassLevelID 9");  // the spoon opens with level 3
    ask(driver, "settle");
    const int before = SkillLevel::held(Put_SkillType::skill_spoon);
    // Exactly one, not at least one: the badge check at the end relies on this single use bringing
    // the count to 0.
    ASSERT_EQ(before, 1);
    const Ref<CandyObj> target(*board::CandySpawner::spawn->at(2, 2));
    ask(driver, "tap Skill1_Btn");
    // The flags are read only after this wait, so the button's tap has had time to take effect.
    ask(driver, "wait 0.4");
    ASSERT_TRUE(SkillLevel::action->bskill_spoon) << "the button armed the spoon";
    EXPECT_EQ(SkillLevel::action->put_SkillType, Put_SkillType::skill_spoon);
    const engine::Vec2 pixel = app::cellPixel(2, 2);
    ask(driver, "press " + std::to_string(pixel.x) + " " + std::to_string(pixel.y));
    ask(driver, "release");
    ask(driver, "settle");
    EXPECT_FALSE(target) << "the spoon took the piece it was aimed at";
    EXPECT_EQ(SkillLevel::held(Put_SkillType::skill_spoon), before - 1);
    EXPECT_TRUE(idleFlags(*SkillLevel::action));
    // None is left: the badge offers more.
    EXPECT_TRUE(hud::GamePanelUI::action->node().at("Bottom/Tray/Skill1_Btn/Badge/iImage").activeSelf());
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

}  // namespace
