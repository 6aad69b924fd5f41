// The map's extras through the real game: the booster tips beside the levels, the clouds that hide a page refill,
// and the award box's flight.
#include "app/driver.h"
#include "app/game_app.h"
#include "board_support.h"
#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "map/award_box.h"
#include "map/map_reward_btn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

nlohmann::json ask(app::Driver& driver, const std::string& command) {
    auto answer = nlohmann::json::parse(driver.run(command));
    if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

/// A data folder whose map scene holds `children` over the backdrop; `specialAwards` adds a row for that panel
/// to the shipped panel list (any template serves: the box only asks whether the row is there).
fs::path mapData(const std::string& name, const nlohmann::json& children, bool specialAwards = false) {
    fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Scenes");
    nlohmann::json canvas = {{"name", "Canvas"}, {"Canvas", nlohmann::json::object()}, {"children", children}};
    std::ofstream(folder / "Scenes" / "LevelScene.json") << nlohmann::json::array({canvas}).dump(2);
    if (specialAwards) {
        std::ifstream shipped(fs::path(SOURCE_DIR) / "data" / "UIPanelType.txt");
        std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        const std::string last = R"({ "panelTypeString": "Play", "path": "Panels/Play" })";
        text.replace(text.find(last), last.size(),
                     last + R"(, { "panelTypeString": "SpecialAwards", "path": "Panels/GameQuit" })");
        std::ofstream(folder / "UIPanelType.txt") << text;
    }
    return folder;
}

/// A game whose save is past the first start, with the highest level passed and some saved keys, on the map.
std::unique_ptr<app::Driver> onMap(const fs::path& data, int passed, const std::map<std::string, int>& keys = {}) {
    app::Options options;
    options.seeded = true;
    options.seed = 1;
    options.data = data;
    options.save = data / "save";
    auto driver = std::make_unique<app::Driver>(options);
    test::returningPlayer(*driver, passed);
    // A first start locks the five boosters; the start-up unlocks those that the levels passed have reached.
    for (int lock = 1; lock <= 5; ++lock) ask(*driver, "set DB_SkillOpen_" + std::to_string(lock) + " 1");
    for (const auto& [key, value] : keys) ask(*driver, "set " + key + " " + std::to_string(value));
    ask(*driver, "settle");
    EXPECT_EQ(ask(*driver, "state")["scene"], "LevelScene");
    return driver;
}

struct TipCase {
    int passed;
    std::map<std::string, int> keys;
    std::map<int, int> shown;  // level to the item its tip shows
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << "passed " << c.passed;
}

class BoosterTip : public testing::TestWithParam<TipCase> {};

// One process a case: the game's managers live as long as the process.
INSTANTIATE_TEST_SUITE_P(
    Map, BoosterTip,
    testing::Values(TipCase{0, {}, {{3, 1}, {5, 2}, {8, 3}, {11, 4}, {14, 5}}},
                    TipCase{4, {}, {{5, 2}, {8, 3}, {11, 4}, {14, 5}}},
                    TipCase{4, {{"DB_SkillOpen_2", 0}}, {{5, 2}, {8, 3}, {14, 5}}},  // the dropper given early
                    TipCase{11, {}, {{14, 5}}}, TipCase{14, {}, {}}),
    [](const testing::TestParamInfo<TipCase>& info) {
        return "Passed" + std::to_string(info.param.passed) + "_" + std::to_string(info.index);
    });

TEST_P(BoosterTip, ShowsAboveTheHighestLevelPassedWhileItsBoosterIsLocked) {
    const TipCase& c = GetParam();
    const std::vector<int> levels{3, 4, 5, 8, 11, 14};  // 4 unlocks no booster
    nlohmann::json tips = nlohmann::json::array();
    for (std::size_t i = 0; i < levels.size(); ++i)
        tips.push_back({{"name", "Tip" + std::to_string(levels[i])},
                        {"use", "Map/BoosterTip"},
                        {"pos", {-300 + 110 * int(i), 0}},
                        {"MapRewardBtnScript", {{"level", levels[i]}}}});
    const fs::path data = mapData("mapfx-tips", tips);
    auto driver = onMap(data, c.passed, c.keys);
    engine::World& world = driver->app().world();
    std::map<int, int> shown;
    for (const int level : levels) {
        engine::Node* tip = world.find("Canvas/Tip" + std::to_string(level));
        ASSERT_NE(tip, nullptr);
        if (!tip->activeInHierarchy()) continue;
        shown[level] = tip->require<map::MapRewardBtnScript>().iLv;
        // The next level to play calls with a "!", one further away is locked.
        const bool next = level == c.passed + 1;
        EXPECT_EQ(tip->at("Bubble/Alert").activeSelf(), next) << level;
        EXPECT_EQ(tip->at("Bubble/Lock").activeSelf(), !next) << level;
    }
    EXPECT_EQ(shown, c.shown);
    if (!c.shown.empty()) {
        const auto& [level, item] = *c.shown.rbegin();
        ask(*driver, "tap Tip" + std::to_string(level));
        ask(*driver, "wait 0.5");
        EXPECT_EQ(foundation::DataManager::iClickRewardBtnLVID, item);
    }
    EXPECT_THAT(ask(*driver, "state")["errors"], IsEmpty());
    driver.reset();
    fs::remove_all(data);
}

// The rule on its own, for the cases that a real save never reaches: the start-up unlocks every booster of a level
// passed, so a tip on a level passed with its booster still locked must stay hidden all the same.
TEST(BoosterTip, RuleAndTradedNumbers) {
    struct Row {
        int level, lockNumber, item;
    };
    for (const Row row : {Row{3, 1, 1}, Row{5, 4, 2}, Row{8, 3, 3}, Row{11, 2, 4}, Row{14, 5, 5}}) {
        SCOPED_TRACE(row.level);
        const auto tip = map::MapRewardBtnScript::tipOf(row.level);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->lockNumber, row.lockNumber);
        EXPECT_EQ(tip->item, row.item);
        EXPECT_TRUE(map::MapRewardBtnScript::shows(row.level, row.level - 1, true));
        EXPECT_FALSE(map::MapRewardBtnScript::shows(row.level, row.level, true));
        EXPECT_FALSE(map::MapRewardBtnScript::shows(row.level, row.level - 1, false));
    }
    for (const int level : {0, 1, 4, 7, 13, 17, 800}) EXPECT_FALSE(map::MapRewardBtnScript::tipOf(level)) << level;
}

TEST(Clouds, StayClosedWhileStaticAndEndClearWhenOpened) {
    const nlohmann::json clouds = {{{"name", "Up"}, {"use", "Map/CloudUp"}},
                                   {{"name", "Down"}, {"use", "Map/CloudDown"}}};
    const fs::path data = mapData("mapfx-clouds", clouds);
    auto driver = onMap(data, 4);
    for (const char* name : {"Canvas/Up", "Canvas/Down"}) {
        for (const char* opening : {"open1", "open2"}) {
            SCOPED_TRACE(std::string(name) + " " + opening);
            engine::Node* node = driver->app().world().find(name);
            ASSERT_NE(node, nullptr);
            auto& animator = node->require<engine::Animator>();
            ASSERT_TRUE(animator.hasClip("static"));
            // Closed: every bank shows, for as long as the refill takes.
            animator.play("static", 0, true);
            ask(*driver, "wait 5");
            EXPECT_TRUE(animator.playing());
            for (const auto& look : animator.pose()) EXPECT_GT(look.alpha, 0.99f);

            std::vector<std::string> heard;
            const auto listener = animator.onEvent("", [&heard, opening](const engine::ClipEvent& event) {
                if (event.clip == opening) heard.emplace_back(event.name);  // not the end of "static"
            });
            animator.play(opening);
            ask(*driver, "wait 0.3");  // half way the screen is not clear yet
            float seen = 0;
            for (const auto& look : animator.pose()) seen = std::max(seen, look.alpha);
            EXPECT_GT(seen, 0.3f);
            EXPECT_THAT(heard, IsEmpty());
            ask(*driver, "wait 0.35");
            EXPECT_EQ(heard, (std::vector<std::string>{"complete", "end"}));
            for (const auto& look : animator.pose()) EXPECT_LT(look.alpha, 0.01f);
            animator.removeListener(listener);
        }
    }
    EXPECT_THAT(ask(*driver, "state")["errors"], IsEmpty());
    driver.reset();
    fs::remove_all(data);
}

TEST(AwardBox, FliesItsCurveForFortySecondsAndGoes) {
    const nlohmann::json box = {{{"name", "Box"}, {"use", "Map/AwardBox"}}};
    const fs::path data = mapData("mapfx-box", box, true);
    auto driver = onMap(data, 4);
    engine::World& world = driver->app().world();
    engine::Node* flying = world.find("Canvas/Box");
    ASSERT_NE(flying, nullptr);
    const engine::Ref<engine::Node> ref(*flying);
    // It passes near each of its points, in order, and keeps to the curve's box.
    std::vector<engine::Vec2> track;
    for (int half = 0; half < 79; ++half) {
        ask(*driver, "wait 0.5");
        ASSERT_TRUE(ref) << "gone after " << (half + 1) / 2.0 << " s";
        track.push_back(ref->position());
    }
    auto nearest = [&track](engine::Vec2 point) {
        float best = 1e9f;
        std::size_t at = 0;
        for (std::size_t i = 0; i < track.size(); ++i)
            if (const float d = glm::length(track[i] - point); d < best) best = d, at = i;
        return std::pair{best, at};
    };
    std::size_t last = 0;
    for (const engine::Vec2 point : map::AwardBox::flightPoints) {
        const auto [distance, at] = nearest(point);
        EXPECT_LT(distance, 40) << point.x << "," << point.y;
        EXPECT_GE(at, last);
        last = at;
    }
    for (const engine::Vec2 p : track) {
        EXPECT_LE(std::abs(p.x), 700);
        EXPECT_LE(std::abs(p.y), 700);
    }
    EXPECT_LT(glm::length(ref->position() - map::AwardBox::flightPoints.back()), 40);
    ask(*driver, "wait 0.7");
    EXPECT_FALSE(ref);
    EXPECT_THAT(ask(*driver, "state")["errors"], IsEmpty());
    driver.reset();
    fs::remove_all(data);
}

TEST(AwardBox, StaysAwayWhileTheGameHasNoSpecialAwardsPanel) {
    const nlohmann::json box = {{{"name", "Box"}, {"use", "Map/AwardBox"}}};
    const fs::path data = mapData("mapfx-nobox", box);
    // The shipped panel list has the special award: this game's list is the same without it.
    std::ifstream shipped(fs::path(SOURCE_DIR) / "data" / "UIPanelType.txt");
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string row = R"(    { "panelTypeString": "SpecialAwards", "path": "Rewards/SpecialAwards" },)"
                            "\n";
    ASSERT_NE(text.find(row), std::string::npos);
    text.erase(text.find(row), row.size());
    std::ofstream(data / "UIPanelType.txt") << text;
    auto driver = onMap(data, 4);
    EXPECT_EQ(driver->app().world().find("Canvas/Box"), nullptr);
    driver.reset();
    fs::remove_all(data);
}

}  // namespace
