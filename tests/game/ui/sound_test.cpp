// The effect and music players over the engine's audio: what is heard and at what pitch, the switches and their
// saved keys, the replay throttle, keys without a clip, the cascade's combo sound and praise word, the music tracks,
// and the players that outlive scene loads.
#include "ui/music_controller.h"
#include "ui/sound_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/saved_keys.h"
#include "foundation/support.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
namespace {

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioRequest;
using foundation::DataManager;
using testing::HasSubstr;

constexpr int mixRate = 48000;
constexpr std::size_t framesPerStep = mixRate / 60;
/// Above this a mixed frame counts as heard.
constexpr float heard = 0.01f;
const fs::path builtAudio = fs::path(ASSET_DIR) / "Audio";

/// Mixed stereo output and the measures the tests read off it.
struct Mix {
    std::vector<float> samples;

    float frame(std::size_t at) const { return std::max(std::abs(samples[2 * at]), std::abs(samples[2 * at + 1])); }
    std::size_t frames() const { return samples.size() / 2; }
    float peak() const {
        float loudest = 0;
        for (std::size_t at = 0; at < frames(); ++at) loudest = std::max(loudest, frame(at));
        return loudest;
    }
    /// Seconds from the first to the last frame that is heard.
    double soundingSeconds() const {
        std::optional<std::size_t> first, last;
        for (std::size_t at = 0; at < frames(); ++at)
            if (frame(at) > heard) {
                if (!first) first = at;
                last = at;
            }
        return first ? double(*last - *first + 1) / mixRate : 0.0;
    }
};

/// A world with the game's data (a scratch data folder searched first), the built clips, an audio of the chosen
/// output, and the data manager lent an empty store. Any error line that a test does not take fails it.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() : preferences(folder.path() / "preferences.db") {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        fs::create_directories(folder.path() / "Data");
        fs::create_directories(folder.path() / "Audio");
        fs::create_directories(folder.path() / "Scenes");
        writeText("Scenes/Empty.json", "[]");
        writeText("Scenes/Players.json", R"([
            { "name": "Players", "SoundController": {},
              "MusicController": { "MusicClips": ["", "map", "win", "boss", "lose", "level", "", "title"] } },
            { "name": "Board" }
        ])");
        writeText("Scenes/Unlisted.json", R"([{ "name": "Players", "SoundController": {}, "MusicController": {} }])");
        registerSoundComponents();
    }
    ~SoundTest() override {
        world.reset();
        SoundController::clock = {};
        SoundController::levelWon = {};
        MusicController::wolfLevel = {};
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    void writeText(const std::string& relative, const std::string& text) {
        std::ofstream(folder.path() / relative) << text;
    }
    /// An Audio table of our own in the scratch folder, read in place of the game's.
    void writeAudioTable(const std::vector<std::string>& rows) {
        std::string text = "# Test sounds\nkey,name,";
        for (const auto& row : rows) text += "\n" + row;
        writeText("Data/Audio.txt", text);
    }
    /// A clip of that name in the scratch folder: a copy of a built one.
    void copyClip(const std::string& from, const std::string& to) {
        fs::copy_file(builtAudio / (from + ".ogg"), folder.path() / "Audio" / (to + ".ogg"));
    }

    void start(Audio::Output output, const std::string& scene = "Players") {
        resources = std::make_shared<engine::Resources>(
            std::vector<fs::path>{folder.path(), foundation::test::gameData}, fs::path(ASSET_DIR));
        world = std::make_unique<engine::World>(engine::World::Options{.resources = resources});
        audio = &world->addSystem<Audio>(
            Audio::Options{.output = output, .resources = resources, .loopbackRate = mixRate, .recordLimit = 4096});
        data().attach(*resources, preferences, wallClock, platform::PlatformId::Android);
        data().LocalStaticLoadData();
        world->loadSceneNow(scene);
    }

    DataManager& data() { return DataManager::Instance(); }
    SoundController& sound() { return *SoundController::Sound; }
    MusicController& music() { return *MusicController::Music; }

    /// Steps the world for that long, mixing what each step sounds on the loopback output.
    Mix run(double seconds) {
        Mix mix;
        for (int step = 0; step < int(std::lround(seconds * 60)); ++step) {
            world->step();
            if (!audio->silent()) {
                const auto samples = audio->render(framesPerStep);
                mix.samples.insert(mix.samples.end(), samples.begin(), samples.end());
            }
        }
        return mix;
    }
    /// The effects asked of the audio so far, by clip name.
    std::vector<std::string> effects() const {
        std::vector<std::string> names;
        for (const auto& request : audio->requests())
            if (request.kind == AudioRequest::Kind::Effect) names.push_back(request.name);
        return names;
    }
    std::size_t requestCount() const { return audio->requests().size(); }

    foundation::test::TemporaryFolder folder;
    platform::Preferences preferences;
    platform::WallClock wallClock;
    std::shared_ptr<engine::Resources> resources;
    std::unique_ptr<engine::World> world;
    Audio* audio = nullptr;
};

TEST_F(SoundTest, AnEffectIsHeardFasterAndHigherAndTheSwitchSilencesItAndIsSaved) {
    start(Audio::Output::Loopback);
    ASSERT_FALSE(audio->silent()) << "no loopback device";
    music().LoadingOFF();  // the title track would drown the effects

    // The engine's own playing of the clip, as it is in its file, is the reference.
    audio->playEffect("button");
    const double asWritten = run(0.5).soundingSeconds();
    sound().playNow("button");
    const Mix played = run(0.5);
    EXPECT_NEAR(asWritten, 0.24, 0.03);
    EXPECT_GT(played.peak(), 0.2f);
    EXPECT_NEAR(played.soundingSeconds() / asWritten, 1 / SoundController::effectPitch, 0.01);
    EXPECT_FLOAT_EQ(audio->requests().back().pitch, SoundController::effectPitch);

    sound().SoundOFF();
    sound().playNow("button");
    EXPECT_EQ(run(0.5).peak(), 0.0f);
    EXPECT_FALSE(data().SoundSwitch);
    EXPECT_EQ(preferences.getInt(foundation::keys::soundSwitch), foundation::keys::switchOff);
    EXPECT_EQ(preferences.getInt(foundation::keys::musicSwitch), foundation::keys::switchOn);

    sound().SoundON();
    sound().playNow("button");
    EXPECT_GT(run(0.5).peak(), 0.2f);
    EXPECT_EQ(preferences.getInt(foundation::keys::soundSwitch), foundation::keys::switchOn);

    // The loading overlay silences effects without touching the switch, and the switch brings them back.
    sound().LoadingOFF();
    sound().playNow("button");
    EXPECT_EQ(run(0.5).peak(), 0.0f);
    EXPECT_TRUE(data().SoundSwitch);
    sound().Init_Sound();
    sound().playNow("button");
    EXPECT_GT(run(0.5).peak(), 0.2f);
}

TEST_F(SoundTest, SwitchesSavedOffStartTheNextRunSilent) {
    preferences.setInt(foundation::keys::musicSwitch, foundation::keys::switchOff);
    preferences.setInt(foundation::keys::soundSwitch, foundation::keys::switchOff);
    start(Audio::Output::Loopback);
    ASSERT_FALSE(audio->silent()) << "no loopback device";
    EXPECT_GT(run(0.5).peak(), 0.05f) << "the title track plays from the start";

    music().Init_Music();
    sound().Init_Sound();
    run(1 / 60.0);  // the mute fades the music out over one mix
    sound().playNow("button");
    EXPECT_EQ(run(0.5).peak(), 0.0f);
    EXPECT_FALSE(data().MusicSwitch);
    EXPECT_FALSE(data().SoundSwitch);

    // The muted track played on unheard; switched on, it is heard where it has got to.
    music().MusicON();
    EXPECT_GT(run(0.5).peak(), 0.05f);
    EXPECT_EQ(audio->music(), "title");
    EXPECT_EQ(preferences.getInt(foundation::keys::musicSwitch), foundation::keys::switchOn);
    EXPECT_EQ(preferences.getInt(foundation::keys::soundSwitch), foundation::keys::switchOff);
}

/// The Audio table of the throttle's tests: a clip named after each key.
class ThrottleTest : public SoundTest {
protected:
    ThrottleTest() {
        for (const std::string key : {"line_blast", "striped_cross_1", "wcc", "candy_fall4", "candy_fall4_2",
                                      "candy_land", "combo_sound1", "good"}) {
            keys.push_back(fmt::format("{0},{0}.ogg,", key));
            copyClip("button", key);
        }
    }
    std::vector<std::string> keys;
};

TEST_F(ThrottleTest, RepeatsOfAKeyAreHeldApartInMilliseconds) {
    writeAudioTable(keys);
    start(Audio::Output::Silent);
    std::int64_t clock = 0;
    SoundController::clock = [&] { return clock; };
    bool won = false;
    SoundController::levelWon = [&] { return won; };

    struct Call {
        std::int64_t at;
        /// `play` with this limit; `playNow` when none.
        std::optional<int> limit;
        std::string key;
        bool heard;
    };
    struct Case {
        const char* what;
        bool won;
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"a blast 300 ms after the last is not heard, 301 ms after it is",
         false,
         {{0, {}, "line_blast", true}, {300, {}, "line_blast", false}, {601, {}, "line_blast", true}}},
        {"each blast key keeps its own record",
         false,
         {{0, {}, "line_blast", true}, {10, {}, "striped_cross_1", true}}},
        {"wcc waits a second", false, {{0, {}, "wcc", true}, {1000, {}, "wcc", false}, {1001, {}, "wcc", true}}},
        {"other effects played at once are never held", false, {{0, {}, "good", true}, {0, {}, "good", true}}},
        {"board sounds keep the caller's limit",
         false,
         {{0, 300, "candy_land", true},
          {300, 300, "candy_land", false},
          {300, 300, "combo_sound1", true},
          {301, 300, "candy_land", true}}},
        {"falling candies share 400 ms, whatever the caller asks",
         false,
         {{0, 500, "candy_fall4", true}, {400, 500, "candy_fall4_2", false}, {401, 10, "candy_fall4_2", true}}},
        {"after a win board sounds play freely but the loud ones",
         true,
         {{0, 300, "candy_land", true},
          {1, 300, "candy_land", true},
          {0, 300, "combo_sound1", true},
          {300, 300, "combo_sound1", false},
          {301, 300, "combo_sound1", true},
          {0, 300, "candy_fall4", true},
          {200, 300, "candy_fall4", false}}},
    };
    std::int64_t base = 0;
    for (const Case& test : cases) {
        base += 100'000;  // far from the records of the case before
        won = test.won;
        for (const Call& call : test.calls) {
            clock = base + call.at;
            const std::size_t before = requestCount();
            if (call.limit) {
                sound().play(call.key, *call.limit);
            } else {
                sound().playNow(call.key);
            }
            EXPECT_EQ(requestCount() - before, call.heard ? 1u : 0u)
                << test.what << ": " << call.key << " at " << call.at << " ms";
        }
    }
    EXPECT_EQ(audio->requests().back().name, "candy_fall4") << "a key plays its own clip";
}

TEST_F(ThrottleTest, TheThrottleCountsTheGamesStepsAndGoesOnWhileItIsPaused) {
    writeAudioTable(keys);
    start(Audio::Output::Silent);
    world->time().setScale(0);  // a pause panel stops game time, not the sounds of its buttons
    sound().playNow("line_blast");
    run(18 / 60.0);  // 300 ms
    sound().playNow("line_blast");
    run(1 / 60.0);
    sound().playNow("line_blast");
    EXPECT_THAT(effects(), testing::ElementsAre("line_blast", "line_blast"));
}

TEST_F(ThrottleTest, AKeyWithoutARowOrAClipPlaysNothingAndTheCallerGoesOn) {
    keys.push_back("ghost,ghost.ogg,");  // a row whose clip is not there
    keys.push_back("broken,");           // a row without its file name
    writeAudioTable(keys);
    start(Audio::Output::Silent);
    const std::size_t before = requestCount();
    for (int time = 0; time < 2; ++time) {
        EXPECT_NO_THROW(sound().playNow("nowhere"));
        EXPECT_NO_THROW(sound().play("ghost", 300));
        EXPECT_NO_THROW(sound().playNow("broken"));
    }
    sound().Delayed_Play("nowhere", 0.1f);
    sound().Delayed_Play("candy_land", 0.2f);
    run(0.3);
    EXPECT_EQ(requestCount(), before + 1);
    EXPECT_THAT(effects(), testing::ElementsAre("candy_land"));
    // Each key without its clip is said once, as an error; a row that cannot be read names the key.
    EXPECT_THAT(engine::log::takeErrors(),
                testing::UnorderedElementsAre(HasSubstr("the sound \"nowhere\" plays nothing"),
                                              HasSubstr("the sound \"ghost\" plays nothing"),
                                              HasSubstr("UI error : the sound \"broken\"")));
}

TEST_F(ThrottleTest, WavesRaiseTheCascadeStepToItsCapAndTheMoveEndsInItsPraiseWord) {
    for (const std::string word : {"great", "perfect", "wonderful"}) keys.push_back(fmt::format("{0},{0}.ogg,", word));
    writeAudioTable(keys);
    start(Audio::Output::Silent);
    struct Case {
        int waves;
        const char* word;
    };
    const Case cases[] = {{0, nullptr},   {1, nullptr},     {2, "good"},       {3, "great"},     {4, "perfect"},
                          {5, "perfect"}, {6, "wonderful"}, {11, "wonderful"}, {14, "wonderful"}};
    for (const Case& test : cases) {
        // A swap starts the step again; each removal wave is heard and raises it.
        SoundController::iSonudLv = 1;
        SoundController::iCombonTime = 1;
        const std::size_t before = effects().size();
        for (int wave = 0; wave < test.waves; ++wave) {
            sound().playRemove(true);
            sound().playRemove(false);
            run(0.35);  // past the combo sound's throttle
        }
        EXPECT_EQ(effects().size() - before, std::size_t(test.waves)) << test.waves << " waves";
        EXPECT_EQ(SoundController::iSonudLv, std::min(test.waves, SoundController::maxSoundLevel) + 1);
        EXPECT_EQ(SoundController::iCombonTime, test.waves + 1);
        if (test.waves > 0) {
            EXPECT_EQ(sound().bdoubleHit, std::min(test.waves, SoundController::maxSoundLevel));
        }

        sound().PlayDoubleSonudLv();
        run(SoundController::praiseDelay - 0.05);
        EXPECT_EQ(effects().size() - before, std::size_t(test.waves)) << "the praise waits";
        run(0.1);
        const auto played = effects();
        if (test.word) {
            ASSERT_EQ(played.size() - before, std::size_t(test.waves) + 1) << test.waves << " waves";
            EXPECT_EQ(played.back(), test.word) << test.waves << " waves";
            EXPECT_FLOAT_EQ(audio->requests().back().pitch, SoundController::effectPitch);
        } else {
            EXPECT_EQ(played.size() - before, std::size_t(test.waves)) << test.waves << " waves have no praise";
        }
    }
    // Past the cap the step holds at 13 and the sound at 12.
    SoundController::iSonudLv = 40;
    sound().playRemove(true);
    EXPECT_EQ(sound().bdoubleHit, 12);
    EXPECT_EQ(SoundController::iSonudLv, 13);
}

TEST_F(SoundTest, EveryRowOfTheGamesAudioTableNamesABuiltClip) {
    start(Audio::Output::Silent, "Empty");
    EXPECT_FALSE(data().dDataAudio.empty());
    std::set<std::string> keys;
    for (const auto& row : data().dDataAudio) {
        keys.insert(row.key());
        const std::string& file = row.text("name");
        EXPECT_THAT(file, testing::EndsWith(".ogg")) << row.key();
        EXPECT_TRUE(fs::exists(builtAudio / file)) << row.key() << " names " << file;
    }
    // Every clip that the build makes has its row.
    for (const auto& entry : fs::directory_iterator(builtAudio))
        EXPECT_TRUE(keys.contains(entry.path().stem().string())) << entry.path().filename() << " has no row";
}

TEST_F(SoundTest, ThePlayersOutliveSceneLoadsAndASecondCopyGoes) {
    start(Audio::Output::Silent);
    SoundController* sound = SoundController::Sound.get();
    MusicController* music = MusicController::Music.get();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(audio->music(), "title") << "the title plays when the music player is made";

    const auto players = [&] {
        return std::count_if(world->roots().begin(), world->roots().end(),
                             [](const auto& root) { return root->name() == "Players"; });
    };
    world->loadSceneNow("Players");
    run(0.1);
    EXPECT_EQ(SoundController::Sound.get(), sound);
    EXPECT_EQ(MusicController::Music.get(), music);
    EXPECT_EQ(players(), 1);
    EXPECT_NE(world->find("Board"), nullptr);

    world->loadSceneNow("Empty");
    run(0.1);
    EXPECT_EQ(SoundController::Sound.get(), sound);
    EXPECT_EQ(players(), 1);
    EXPECT_EQ(world->find("Board"), nullptr);
    const auto titles = std::count_if(audio->requests().begin(), audio->requests().end(), [](const auto& request) {
        return request.kind == AudioRequest::Kind::Music && request.name == "title";
    });
    EXPECT_EQ(titles, 1) << "only the first player starts the title";
}

TEST_F(SoundTest, TracksFollowTheGameAndMarkTheLevelsMusicReplaced) {
    start(Audio::Output::Silent);
    bool wolf = false;
    MusicController::wolfLevel = [&] { return wolf; };
    struct Case {
        const char* what;
        std::function<void(MusicController&)> call;
        const char* track;
        bool replaced;
    };
    const Case cases[] = {
        {"map", [](MusicController& music) { music.BG_menu(); }, "map", false},
        {"back to a level before any was played", [](MusicController& music) { music.ReturnLevelMusic(); }, "map",
         false},
        {"win", [](MusicController& music) { music.BG_Win_play(); }, "win", true},
        {"boss", [](MusicController& music) { music.BG_Boss_for_wolf(); }, "boss", true},
        {"lose", [](MusicController& music) { music.BG_Lose(); }, "lose", true},
        {"stop", [](MusicController& music) { music.BG_Stop(); }, "", true},
        {"title", [](MusicController& music) { music.BGLogin(); }, "title", false},
    };
    for (const Case& test : cases) {
        data().bChange_BG_Music = false;
        test.call(music());
        EXPECT_EQ(audio->music(), test.track) << test.what;
        EXPECT_EQ(data().bChange_BG_Music, test.replaced) << test.what;
    }

    // A level draws track A or B at even odds and comes back to the one it drew.
    std::set<std::string> drawn;
    for (int level = 0; level < 40; ++level) {
        music().BG_play();
        const std::string track = MusicController::LevelNowMusicIndex == MusicController::levelTrackB ? "level" : "map";
        EXPECT_EQ(audio->music(), track);
        drawn.insert(track);
        music().BG_Win_play();
        music().ReturnLevelMusic();
        EXPECT_EQ(audio->music(), track);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"map", "level"}));

    // A wolf level plays the boss and keeps the draw of the level before.
    wolf = true;
    const int index = MusicController::LevelNowMusicIndex;
    music().BG_play();
    EXPECT_EQ(audio->music(), "boss");
    music().BG_Lose();
    music().ReturnLevelMusic();
    EXPECT_EQ(audio->music(), "boss");
    EXPECT_EQ(MusicController::LevelNowMusicIndex, index);

    // The lose phrase plays once; the others go round.
    music().BG_Lose();
    run(audio->clipLength("lose") + 0.5);
    EXPECT_EQ(audio->music(), "");
    music().BG_menu();
    run(audio->clipLength("map") + 0.5);
    EXPECT_EQ(audio->music(), "map");
}

TEST_F(SoundTest, AnUnlistedTrackLeavesTheMusicAsItIs) {
    start(Audio::Output::Silent, "Unlisted");
    EXPECT_THAT(engine::log::takeErrors(), testing::ElementsAre(HasSubstr("no clip for track 7")));
    audio->playMusic("map");
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { music().BG_menu(); }, [&] { music().BG_Win_play(); },
                                            [&] { music().BG_Boss_for_wolf(); }, [&] { music().BG_Lose(); }}) {
        call();
        EXPECT_EQ(audio->music(), "map");
        EXPECT_FALSE(data().bChange_BG_Music);
    }
}

}  // namespace
}  // namespace ui
