// The rest of the developer tools through the real game: the log console cleared by the driver's pointer, the font
// refresh, the try-out scripts, the downloaded levels and the gift-code window.
#include "app/driver.h"
#include "app/game_app.h"
#include "board/level/level_manager.h"
#include "board_support.h"
#include "devtools/font_rebuild_tracker.h"
#include "devtools/test_scripts.h"
#include "engine/clip/animator.h"
#include "engine/debug/console.h"
#include "engine/scene/node.h"
#include "engine/text/font_rebuilt.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_settings.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "settings/cd_key2_ui.h"
#include "ui/ui_manager.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace {

using foundation::DataManager;
using test::ask;

// Fixture that runs one game at a time on a small level in a folder of its own. A test either
// calls start or, when it must prepare something before launch, fills data and emplaces the driver
// itself; TearDown cleans up after both ways.
class DevrestTest : public testing::Test {
protected:
    // Writes the level, launches the game and waits until it has settled. The hook runs last,
    // after data is set and developer is assigned, so it may read the folder's path and override
    // any option.
    void start(bool developer, const std::function<void(app::Options&)>& more = {}) {
        data = test::writeLevel(test::TextLevel{.rows = {"BCDBC", "CDBCD", "ADBAD", "DBCDB", "BCDBC"}}, "devrest");
        app::Options options = test::levelOptions(data);
        options.developer = developer;
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (more) more(options);
        board::LevelManager::isNetLoadOver = false;  // as in a fresh run
        driver.emplace(options);
        ask(*driver, "settle");
    }
    // Needs a running driver, since it dereferences the optional. References taken from the world
    // must not be used after driver.reset().
    engine::World& world() { return driver->app().world(); }
    // Runs even after a failed ASSERT, so the driver may be empty here. The failure check has to
    // come before the reset, and the folder goes last, once no game is left that could read it.
    void TearDown() override {
        if (driver) {
            EXPECT_FALSE(driver->failed());
        }
        driver.reset();
        // These statics outlive the driver, so without the reset the next test in the process
        // would start with the download settings of this one.
        DataManager::isLocalDataLeve = false;
        DataManager::Net_Address.clear();
        std::filesystem::remove_all(data);
    }

    std::filesystem::path data;
    // Optional, so that a test can end one game and launch another with different options in the
    // same body.
    std::optional<app::Driver> driver;
};

// Null both when the node is absent and when it carries no Console. The world keeps ownership of
// the result.
engine::Console* findConsole(engine::World& world) {
    engine::Node* root = world.find("DebugConsole");
    return root ? root->get<engine::Console>() : nullptr;
}

TEST_F(DevrestTest, TheDriversPressAndReleaseOnClearEmptyTheConsole) {
    start(true);
    engine::Console* console = findConsole(world());
    ASSERT_NE(console, nullptr);
    engine::log::info("a line from before the clear");
    ask(*driver, "key a");
    ASSERT_TRUE(console->visible());
    // Fetches the entries anew at each call, into one local so that begin and end belong to the
    // same container.
    auto holds = [&] {
        const auto entries = console->entries();
        return std::any_of(entries.begin(), entries.end(),
                           [](const auto& entry) { return entry.message == "a line from before the clear"; });
    };
    ASSERT_TRUE(holds());
    // A press outside the button clears nothing; no frame is drawn between the commands.
    ask(*driver, "press 400 600");
    ask(*driver, "release");
    // Gives the game frames to act on the release. Without them the check below could pass merely
    // because the click had not been handled yet.
    ask(*driver, "wait 0.1");
    EXPECT_TRUE(holds());
    // The Clear button sits at the bottom left of the window, which fills the screen within its margin.
    ask(*driver, "press 60 1226");
    ask(*driver, "release");
    ask(*driver, "wait 0.1");
    EXPECT_FALSE(holds());
}

TEST_F(DevrestTest, TheFontTrackerHasTheRebuiltFontsTextsShapedAgainAndStaysAlone) {
    start(true);
    auto& tracker = world().createRoot("Fonts").add<devtools::DynamicFontTextureRebuildTracker>();
    ask(*driver, "wait 0.05");
    // Empties the error list, so that the exact match below sees only what the second tracker
    // logs.
    engine::log::takeErrors();
    auto& second = world().createRoot("MoreFonts").add<devtools::DynamicFontTextureRebuildTracker>();
    // Taken now because the node is merely marked for destruction when add returns. After the next
    // wait the pointer dangles, hence the lookup by name there.
    engine::Node* secondNode = &second.node();
    EXPECT_TRUE(secondNode->destroying());
    EXPECT_THAT(engine::log::takeErrors(),
                testing::ElementsAre("There is only one DynamicFontTextureRebuildTracker instance allowed!"));
    ask(*driver, "wait 0.05");
    EXPECT_EQ(world().find("MoreFonts"), nullptr);
    EXPECT_EQ(devtools::DynamicFontTextureRebuildTracker::m_Instance.get(), &tracker);

    // An empty name is refused with an error and adds no entry, which is why the list holds
    // exactly one font after the real notice further down.
    engine::noticeFontRebuilt("");
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre("You need a actual font to validate!"));
    EXPECT_TRUE(tracker.fonts().empty());

    // The screen's texts are kept; once their font is rebuilt, they are shaped again in the next step.
    const std::string& family = engine::textFamily();
    engine::TextCache& cache = engine::TextCache::shared();
    // Drawing the screen fills the cache; the second shot of the same screen must then be served
    // from it, leaving the miss count as it was.
    ask(*driver, "shot " + (data / "before.png").string());
    ASSERT_GT(cache.entries(), 0u);
    const auto misses = cache.misses();
    ask(*driver, "shot " + (data / "again.png").string());
    EXPECT_EQ(cache.misses(), misses) << "nothing changed, nothing is shaped";
    // The notice only marks the font. The next step clears the mark and empties the cache, so the
    // shot after that has to shape its texts again and the misses rise.
    engine::noticeFontRebuilt(family);
    ASSERT_EQ(tracker.fonts().size(), 1u);
    EXPECT_TRUE(tracker.fonts()[0].rebuilt);
    ask(*driver, "wait 0.02");
    EXPECT_FALSE(tracker.fonts()[0].rebuilt);
    EXPECT_EQ(cache.entries(), 0u);
    ask(*driver, "shot " + (data / "after.png").string());
    EXPECT_GT(cache.misses(), misses);
    // Destruction takes effect in a later step, so the wait must come before the notice that
    // nobody should hear.
    world().find("Fonts")->destroy();
    ask(*driver, "wait 0.02");
    engine::noticeFontRebuilt(family);  // heard by nobody now
    EXPECT_FALSE(devtools::DynamicFontTextureRebuildTracker::m_Instance);
}

TEST_F(DevrestTest, ThePathScriptCarriesItsObjectThroughTheFourPointsInTenSeconds) {
    start(true);
    engine::Node& holder = world().createRoot("Path");
    engine::Node& moved = holder.addChild("Moved");
    auto& script = holder.add<devtools::testANI>();
    // Names the child to move; the script sits on the holder, which must stay at the origin.
    script.tf = "Moved";
    ask(*driver, "wait 5");
    EXPECT_TRUE(script.tweener.playing());
    // A copy, since the node moves on. It is compared with the end point to show that the object
    // was still well short of it at 5 s.
    const engine::Vec2 halfway = moved.position();
    // 5 + 5.1 = 10.1 s, just past the ten seconds of the path.
    ask(*driver, "wait 5.1");
    EXPECT_FALSE(script.tweener.playing());
    const engine::Vec2 end = devtools::testANI::points().back();
    EXPECT_NEAR(moved.position().x, end.x, 0.01);
    EXPECT_NEAR(moved.position().y, end.y, 0.01);
    EXPECT_GT(glm::distance(halfway, end), 100.0f);
    EXPECT_EQ(holder.position(), engine::Vec2(0, 0)) << "only tf moves";
}

TEST_F(DevrestTest, TheWheelScriptPlaysAClipAndTintedSparklesOnTheBoneOfEachKey) {
    start(true);
    engine::Node& wheel = world().instantiate("Devtools/WheelTry");
    auto& clips = wheel.require<engine::Animator>();
    ask(*driver, "wait 0.05");
    struct Case {
        const char* key;
        const char* clip;
        const char* bone;
        engine::Color tint;
    };
    const Case cases[] = {{"a", "color1", "bones/bone1", engine::Color::parse("#ff5a5a")},
                          {"b", "color2", "bones/bone2", engine::Color::parse("#5aff8c")},
                          {"c", "color3", "bones/bone3", engine::Color::parse("#5a8cff")}};
    for (const Case& one : cases) {
        ask(*driver, std::string("key ") + one.key);
        EXPECT_EQ(clips.current(), one.clip) << one.key;
        engine::Node* bone = wheel.find(one.bone);
        ASSERT_NE(bone, nullptr);
        ASSERT_EQ(bone->childCount(), 1u) << one.key;
        // Valid only until the wait below, during which the sparkle is removed from its bone.
        const engine::Node& spark = *bone->children()[0];
        EXPECT_EQ(spark.tint(), one.tint) << one.key;
        EXPECT_EQ(spark.position(), engine::Vec2(0, 0));
        // Slightly longer than the 2 s life of a sparkle. The bone is empty again afterwards.
        ask(*driver, "wait 2.1");
        EXPECT_EQ(bone->childCount(), 0u) << "the sparkle of " << one.key << " lasts 2 s";
        EXPECT_FALSE(clips.playing()) << one.clip << " plays once";
    }
    ask(*driver, "key r");
    ask(*driver, "wait 3");
    EXPECT_EQ(clips.current(), "remove");
    EXPECT_TRUE(clips.playing()) << "remove loops";
}

TEST_F(DevrestTest, RandomColorTintsEachChildOnceWhenAsked) {
    start(true);
    engine::Node& holder = world().createRoot("Colours");
    for (int i = 0; i < 4; ++i) holder.addChild("Child" + std::to_string(i)).add<engine::Image>();
    auto& script = holder.add<devtools::RandomColor>();
    ask(*driver, "wait 0.05");
    ASSERT_EQ(script.objects().size(), 4u);
    for (const auto& child : holder.children()) EXPECT_EQ(child->get<engine::Image>()->color(), engine::Color::white());
    // The flag is a one-shot request: the script tints the children in its next step and clears
    // the flag itself.
    script._isUpdate = true;
    ask(*driver, "wait 0.02");
    EXPECT_FALSE(script._isUpdate);
    std::vector<engine::Color> given;
    for (const auto& child : holder.children()) {
        const engine::Color color = child->get<engine::Image>()->color();
        // In HSV the highest channel equals the value and the lowest is value * (1 - saturation).
        // So these bounds check a value between 0.5 and 1, and a lowest channel of 0 means
        // saturation 1.
        const float high = std::max({color.r, color.g, color.b});
        const float low = std::min({color.r, color.g, color.b});
        EXPECT_GE(high, 0.5f);
        EXPECT_LE(high, 1.0f);
        EXPECT_FLOAT_EQ(low, 0) << "full saturation";
        given.push_back(color);
    }
    EXPECT_NE(given[0], given[1]);
    // Several more frames without a request must leave the colours alone.
    ask(*driver, "wait 0.1");
    for (std::size_t i = 0; i < given.size(); ++i)
        EXPECT_EQ(holder.children()[i]->get<engine::Image>()->color(), given[i]) << "only in the frame asked";
}

TEST(ColorFromHsv, TheSixSectorsOfTheHueCircle) {
    struct Case {
        float hue, value;
        engine::Color expected;
    };
    // Hue is a fraction of the circle, so the sector edges lie at sixths: 1/6 is yellow, 1/3
    // green, 2/3 blue. Hue 1 wraps round to red, and 0.5 with value 0.5 gives cyan at half
    // brightness.
    const Case cases[] = {{0, 1, {1, 0, 0, 1}},        {1.0f / 6, 1, {1, 1, 0, 1}},
                          {1.0f / 3, 1, {0, 1, 0, 1}}, {0.5f, 0.5f, {0, 0.5f, 0.5f, 1}},
                          {2.0f / 3, 1, {0, 0, 1, 1}}, {5.0f / 6, 1, {1, 0, 1, 1}},
                          {1, 1, {1, 0, 0, 1}}};
    for (const Case& one : cases) {
        const engine::Color got = devtools::colorFromHsv(one.hue, 1, one.value);
        EXPECT_NEAR(got.r, one.expected.r, 1e-5) << one.hue;
        EXPECT_NEAR(got.g, one.expected.g, 1e-5) << one.hue;
        EXPECT_NEAR(got.b, one.expected.b, 1e-5) << one.hue;
    }
}

/// The text of the level that the game ships as level 1 of the test folder, with other moves.
std::string withMoves(const std::filesystem::path& data, int moves) {
    std::ifstream in(data / "Data" / "level" / "lv1_1.txt");
    // The ordered variant keeps the keys in file order, so the move count is the only value that
    // changes. Parsing throws if the file is missing or empty.
    nlohmann::ordered_json level = nlohmann::ordered_json::parse(in);
    level["Objective"]["imove"] = moves;
    return level.dump();
}

TEST_F(DevrestTest, WithTheSwitchTheLevelComesFromTheDeveloperFolder) {
    // Reads data when called, not when defined; start has written the level and set the path by
    // then.
    auto fromFolder = [this](app::Options& options) {
        options.downloadLevels = true;
        options.levelAddress = "file://" + data.string();
    };
    start(true, fromFolder);
    // No "lv1.txt" in the folder (the game itself plays "lv1_1.txt"): the level scene gives up, back to the map.
    const nlohmann::json state = ask(*driver, "state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_THAT(state["errors"].dump(), testing::HasSubstr("level 1 could not be downloaded"));
    driver.reset();
    engine::log::takeErrors();  // expected
    board::LevelManager::isNetLoadOver = false;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts. 31 differs from the 20 moves of the level as written, which proves where the
    // level came from.
    std::ofstream(data / "Data" / "level" / "lv1.txt") << withMoves(data, 31);
    app::Options options = test::levelOptions(data);
    options.developer = true;
    fromFolder(options);
    // Launched directly, because start would write the test folder again.
    driver.emplace(options);
    ask(*driver, "settle");
    EXPECT_TRUE(board::LevelManager::isNetLoadOver);
    EXPECT_EQ(board::LevelManager::ilevelMove, 31);
    EXPECT_EQ(board::LevelManager::iNowMove, 31);
}

TEST_F(DevrestTest, WithTheSwitchTheLevelComesFromALoopbackServer) {
    httplib::Server server;
    std::string served;
    // Atomic because the handler runs on the server's thread. The plain strings need no lock:
    // served is filled before the game starts, and path is read only after the join.
    std::atomic<int> asked = 0;
    std::string path;
    server.Get(R"(/levels/Data/level/(.*))", [&](const httplib::Request& request, httplib::Response& answer) {
        ++asked;
        path = request.path;
        answer.set_content(served, "text/plain");
    });
    // Any free port avoids clashes with other processes; the number is needed for the address
    // below.
    const int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop, so it gets its own thread. No ASSERT may stand between
    // here and the join: its early return would destroy a joinable thread, which ends the process.
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    data = test::writeLevel(test::TextLevel{.rows = {"BCDBC", "CDBCD", "ADBAD", "DBCDB", "BCDBC"}}, "devrest");
    served = withMoves(data, 27);
    app::Options options = test::levelOptions(data);
    options.developer = true;
    options.downloadLevels = true;
    options.levelAddress = "http://127.0.0.1:" + std::to_string(port) + "/levels";
    board::LevelManager::isNetLoadOver = false;
    driver.emplace(options);
    // Each turn advances the game by 0.05 s and sleeps 5 ms of real time, so that the server
    // thread can answer. The limit of 40 turns, 2 s of game time, keeps a lost answer from hanging
    // the test.
    for (int i = 0; i < 40 && !board::LevelManager::isNetLoadOver; ++i) {
        ask(*driver, "wait 0.05");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ask(*driver, "settle");
    server.stop();
    serving.join();
    EXPECT_GE(asked, 1);
    EXPECT_EQ(path, "/levels/Data/level/lv1.txt");
    EXPECT_TRUE(board::LevelManager::isNetLoadOver);
    EXPECT_EQ(board::LevelManager::ilevelMove, 27);
}

TEST_F(DevrestTest, WithoutTheDeveloperSwitchLevelsAreNeverDownloaded) {
    // Only downloadLevels is set, without the developer option, so the level keeps its own 20
    // moves. The loaded flag, cleared in start, must still become true.
    start(false, [](app::Options& options) { options.downloadLevels = true; });
    EXPECT_FALSE(DataManager::isLocalDataLeve);
    EXPECT_TRUE(board::LevelManager::isNetLoadOver);
    EXPECT_EQ(board::LevelManager::ilevelMove, 20);
}

TEST_F(DevrestTest, TheGiftCodeWindowRemembersTheConfirmedCodeAndQuits) {
    start(false);
    ui::UIManager::Instance().OpenUI(ui::EnumUIType::CdKey2UI);
    ask(*driver, "settle");
    ASSERT_TRUE(settings::CdKey2UI::action);
    ask(*driver, "wait 0.8");
    // The tap comes first, so that the typed text goes to the field.
    ask(*driver, "tap InputField");
    ask(*driver, "type GIFT42");
    ASSERT_TRUE(test::tap(*driver, "CdKeyBtn"));
    // Read before the window closes, because action is empty afterwards.
    EXPECT_EQ(settings::CdKey2UI::action->remembered(), "GIFT42");
    ASSERT_TRUE(test::tap(*driver, "Close_Btn", 1.5));
    EXPECT_FALSE(settings::CdKey2UI::action) << "the window closed";
}

}  // namespace
