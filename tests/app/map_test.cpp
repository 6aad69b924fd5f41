// The world map through the real game: it opens on the player's level for saves from the first level to the last
// (and past either end), and scrolled from end to end by the wheel and by flings it shows every one of the 800
// buttons, each once, on its own page, with its number, stars and padlock.
#include "board_support.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/rect_space.h"
#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "map/level_scene_ui.h"
#include "map/map_btn.h"
#include "map/map_controller.h"
#include "map/scroll_loop_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using nlohmann::json;
using test::ask;

constexpr int lastLevel = 800;

/// A returning player's game (the map opens at start) with `passed` levels passed.
app::Options returning(const std::string& name) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.save = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.save);
    return options;
}

void openMap(app::Driver& driver, int passed, const std::map<int, int>& stars = {}) {
    test::returningPlayer(driver, passed);
    for (const auto& [level, count] : stars)
        ask(driver, "set DB_LevelStar_" + std::to_string(level) + " " + std::to_string(count));
    test::signedInToday(driver);
    ask(driver, "settle");
}

map::MapController& theMap() {
    if (!map::MapController::controller) throw std::runtime_error("no map");
    return *map::MapController::controller;
}

bool onScreen(const engine::Node& node) {
    const engine::Rect box = engine::screenBounds(node);
    return node.activeInHierarchy() && box.max.y > -640 && box.min.y < 640;
}

/// The level buttons on the screen now.
std::vector<map::MapBtn*> visibleButtons() {
    std::vector<map::MapBtn*> shown;
    for (const auto& layer : theMap().scroll->content().children())
        if (layer->name() == "Buttons" && layer->activeInHierarchy())
            for (const auto& button : layer->children())
                if (auto* level = button->get<map::MapBtn>(); level && onScreen(*button)) shown.push_back(level);
    return shown;
}

int starsShown(const map::MapBtn& button) {
    int count = 0;
    for (int i = 0; i < 3; ++i) count += button.starLv[std::size_t(i)]->activeInHierarchy() ? 1 : 0;
    return count;
}

/// What a button of `level` must show with `passed` levels passed and these stars.
void expectButton(const map::MapBtn& button, int passed, const std::map<int, int>& stars) {
    const int level = button.level();
    const bool open = level <= passed + 1;
    EXPECT_EQ(button.node().name(), std::to_string(level));
    EXPECT_EQ(button.levelText->text(), std::to_string(level));
    EXPECT_EQ(button.levelText->node().activeSelf(), open) << level;
    EXPECT_EQ(button.node().at("Lock").activeSelf(), !open) << level;
    const auto earned = stars.find(level);
    EXPECT_EQ(starsShown(button), earned == stars.end() ? 0 : earned->second) << level;
    // The button stands on its own page: its layer lies where its page does.
    const float layerY = button.node().parent()->position().y;
    EXPECT_EQ(std::lround(layerY / map::MapController::pageHeight), (level - 1) / 10) << level;
}

class MapOpens : public testing::TestWithParam<int> {};

TEST_P(MapOpens, OnThePlayersLevelWithTheAvatarOnIt) {
    const int saved = GetParam();
    app::Driver driver(returning("map-opens"));
    openMap(driver, saved);
    const json state = ask(driver, "state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_EQ(state["panels"], json::array());
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    const int passed = std::clamp(saved, 0, lastLevel);
    const int current = std::min(passed + 1, lastLevel);
    const std::vector<map::MapBtn*> shown = visibleButtons();
    const auto here = std::ranges::find(shown, current, &map::MapBtn::level);
    ASSERT_NE(here, shown.end()) << "the current level " << current << " is on the screen";
    const engine::Vec2 button = (*here)->node().screenPosition();
    const engine::Vec2 avatar = theMap().PeopleObjIcon->screenPosition();
    EXPECT_NEAR(avatar.x, button.x, 1);
    EXPECT_NEAR(avatar.y - button.y, map::MapController::avatarLift, 1);
    std::set<int> levels;
    for (const map::MapBtn* each : shown) EXPECT_TRUE(levels.insert(each->level()).second) << each->level();
}

INSTANTIATE_TEST_SUITE_P(Saves, MapOpens, testing::Values(0, 7, 10, 40, 799, 800, 900, -3));

TEST(Map, ScrolledEndToEndShowsEveryButtonOnceAsItsLevelIs) {
    app::Driver driver(returning("map-scroll"));
    constexpr int passed = 40;
    std::map<int, int> stars;
    for (int level = 1; level <= passed; ++level) stars[level] = level % 4;
    openMap(driver, passed, stars);
    std::set<int> seen;
    const auto look = [&] {
        std::set<int> now;
        for (const map::MapBtn* button : visibleButtons()) {
            EXPECT_TRUE(now.insert(button->level()).second) << "level " << button->level() << " twice";
            expectButton(*button, passed, stars);
            seen.insert(button->level());
        }
    };
    // Down to the bottom first by the wheel, then slowly up to the top: 8 lines a turn, less than a screen.
    for (int turn = 0; turn < 20; ++turn) ask(driver, "wheel 360 640 -8"), ask(driver, "settle");
    for (int turn = 0; turn < 400 && seen.size() < lastLevel; ++turn) {
        look();
        ask(driver, "wheel 360 640 8");
        ask(driver, "settle");
    }
    look();
    EXPECT_EQ(seen.size(), std::size_t(lastLevel));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), lastLevel);

    // Back down in flings: a quick drag that the map carries on with, pages rebuilt under the clouds.
    seen.clear();
    int flings = 0;
    for (; flings < 400 && !seen.contains(1); ++flings) {
        ask(driver, "press 360 1000");
        ask(driver, "drag 360 700");
        ask(driver, "drag 360 300");
        ask(driver, "release");
        for (int glide = 0; glide < 4; ++glide) ask(driver, "wait 0.15"), look();
        ask(driver, "settle");
        look();
    }
    EXPECT_TRUE(seen.contains(1)) << "the flings reach the bottom";
    EXPECT_GT(seen.size(), std::size_t(lastLevel) / 2) << "the glides show the pages they pass";
    EXPECT_LT(flings, 200) << "a fling carries the map on";
    EXPECT_TRUE(engine::log::errors().empty()) << engine::log::errors().front();
}

// The map's grant pays by item number, with the flights on the map, and all the same in a level, where there is no
// map to fly to.
TEST(Map, RewardsAreGrantedOnTheMapWithTheirFlightsAndInALevelWithout) {
    app::Driver driver(returning("map-reward"));
    openMap(driver, 12);
    foundation::UserManager& user = foundation::UserManager::Instance();
    const int gold = user.getGold(), spoons = user.getSkill_spoon(), lives = user.getPower();
    map::MapController::SendReward(6, 100);
    map::MapController::SendReward(1, 2);
    map::MapController::SendReward(7, 1);
    map::MapController::SendReward(12, 5);  // the map grants no life items
    EXPECT_EQ(user.getGold(), gold + 100);
    EXPECT_EQ(user.getSkill_spoon(), spoons + 2);
    EXPECT_EQ(user.getPower(), lives + 1);
    EXPECT_EQ(user.getLove1(), 0);
    ask(driver, "wait 0.1");
    int coins = 0;
    for (const auto& child : map::LevelSceneUI::action->node().at("ParentRight").children())
        coins += child->name() == "PayCreateGoldIcon" ? 1 : 0;
    EXPECT_GT(coins, 0) << "coins fly into the gold counter";

    // In a level: the grant stands, nothing flies and nothing fails.
    ask(driver, "tap Buttons/13");
    ask(driver, "settle");
    ask(driver, "tap StartButton");
    ask(driver, "settle");
    ASSERT_EQ(ask(driver, "state")["scene"], "GameScene");
    map::MapController::SendReward(6, 50);
    EXPECT_EQ(user.getGold(), gold + 150);
    ask(driver, "wait 1");
    EXPECT_TRUE(engine::log::errors().empty()) << engine::log::errors().front();
}

// The last level's win opens no level: the arrival clears the new-level flag all the same, so a later replay request
// still opens its level.
TEST(Map, WinningTheLastLevelLeavesNoWalkPending) {
    app::Driver driver(returning("map-last"));
    foundation::UserManager::Instance().OpenNewLevel = true;
    openMap(driver, lastLevel);
    EXPECT_FALSE(foundation::UserManager::Instance().OpenNewLevel);
    EXPECT_FALSE(foundation::DataManager::Instance().bLevelMoveing2);
    EXPECT_EQ(ask(driver, "state")["panels"], json::array());
}

}  // namespace
