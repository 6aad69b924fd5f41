// One-shot effects on the loopback device: they sound and end, mute and pause silence them, pitch changes their
// length, and a clip is decoded once however often it plays.
#include "audio/audio_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Audio;
using test::AudioTest;

constexpr double beepSeconds = 0.3;

TEST_F(AudioTest, AnEffectSoundsAndEnds) {
    writeTone("Beep", beepSeconds);
    auto audio = open();
    clock = 2;
    audio->playEffect("Beep");
    EXPECT_TRUE(audio->isPlaying("Beep"));
    EXPECT_EQ(audio->lastStarted("Beep"), 2.0);
    EXPECT_FALSE(audio->lastStarted("Other"));

    const auto mix = run(*audio, 0.6);
    EXPECT_GT(mix.peak(0, beepSeconds - 0.02), 0.2f);
    EXPECT_EQ(mix.peak(beepSeconds + 0.02), 0.0f) << "the effect should have ended";
    EXPECT_NEAR(mix.soundingSeconds(), beepSeconds, 0.01);
    EXPECT_FALSE(audio->isPlaying("Beep"));

    // A second start reuses the decoded clip.
    const auto decoded = audio->decodedFrames();
    EXPECT_NEAR(double(decoded), beepSeconds * test::fileRate, 1);
    audio->playEffect("Beep", {.volume = 0.5f});
    EXPECT_GT(run(*audio, 0.2).peak(), 0.05f);
    EXPECT_EQ(audio->decodedFrames(), decoded);
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, PitchTwoHalvesAnEffect) {
    writeTone("Beep", beepSeconds);
    auto audio = open();
    audio->playEffect("Beep");
    const double normal = run(*audio, 0.5).soundingSeconds();
    audio->playEffect("Beep", {.pitch = 2});
    EXPECT_TRUE(audio->isPlaying("Beep"));
    const double start = clock;
    const auto high = run(*audio, 0.5);
    EXPECT_NEAR(normal, beepSeconds, 0.01);
    EXPECT_NEAR(high.soundingSeconds() / normal, 0.5, 0.02);
    clock = start + beepSeconds / 2 + 0.01;
    EXPECT_FALSE(audio->isPlaying("Beep")) << "isPlaying should follow the pitch too";
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, MutedAndPausedSoundIsSilent) {
    writeTone("Beep", 1.0);
    writeTone("Tune", 1.0, 2);
    struct Case {
        const char* what;
        /// Silenced before the sound starts, or while it sounds.
        bool before;
        std::function<void(Audio&)> start;
        std::function<void(Audio&)> silence;
        /// Undoes the silence and is heard again; none where the silence is meant to last.
        std::function<void(Audio&)> restore;
    };
    const auto effect = [](Audio& audio) { audio.playEffect("Beep"); };
    const auto music = [](Audio& audio) { audio.playMusic("Tune"); };
    const auto muteEffects = [](Audio& audio) { audio.setEffectsMuted(true); };
    const auto pause = [](Audio& audio) { audio.setPaused(true); };
    const auto resume = [](Audio& audio) { audio.setPaused(false); };
    const Case cases[] = {
        {"effects muted", true, effect, muteEffects,
         [&](Audio& audio) {
             audio.setEffectsMuted(false);
             effect(audio);
         }},
        {"muting stops an effect that sounds", false, effect, muteEffects, {}},
        {"music muted", true, music, [](Audio& audio) { audio.setMusicMuted(true); },
         [](Audio& audio) { audio.setMusicMuted(false); }},
        {"music turned down to 0", false, music, [](Audio& audio) { audio.setMusicVolume(0); },
         [](Audio& audio) { audio.setMusicVolume(1); }},
        {"effect paused", false, effect, pause, resume},
        {"effect asked for while paused", true, effect, pause, {}},
        {"music paused", false, music, pause, resume},
        {"music started while paused", true, music, pause, resume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto audio = open();
        if (c.before) {
            c.silence(*audio);
            c.start(*audio);
        } else {
            c.start(*audio);
            EXPECT_GT(run(*audio, 0.1).peak(), 0.2f);
            c.silence(*audio);
        }
        // OpenAL fades a change of gain over its next mix, so a step may pass before the silence.
        EXPECT_EQ(run(*audio, 0.3).peak(1.0 / 60), 0.0f);
        // The silence can be undone, so it was not a broken output.
        if (c.restore) {
            c.restore(*audio);
            EXPECT_GT(run(*audio, 0.3).peak(), 0.2f);
        } else {
            resume(*audio);
            EXPECT_EQ(run(*audio, 0.3).peak(), 0.0f);
        }
    }
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, MutedEffectsAreStillAskedFor) {
    // The game's choices rest on these answers, so muting must not change them.
    writeTone("Beep", beepSeconds);
    auto audio = open();
    audio->setEffectsMuted(true);
    clock = 1;
    audio->playEffect("Beep");
    EXPECT_EQ(audio->lastStarted("Beep"), 1.0);
    EXPECT_TRUE(audio->isPlaying("Beep"));
    EXPECT_EQ(audio->decodedFrames(), 0u) << "a muted effect needs no samples";
    EXPECT_EQ(run(*audio, 0.2).peak(), 0.0f);
}

TEST_F(AudioTest, ABurstOfOneEffectTakesThePoolWithoutError) {
    // A cascade can ask for twenty of one sound in a step; the oldest voices give way and nothing fails.
    writeTone("Pop", beepSeconds);
    auto audio = open();
    for (int i = 0; i < 20; ++i) audio->playEffect("Pop", {.volume = 0.05f, .pitch = 1 + 0.05f * float(i)});
    const auto mix = run(*audio, 0.5);
    EXPECT_GT(mix.peak(), 0.05f);
    EXPECT_EQ(mix.peak(beepSeconds + 0.02), 0.0f);
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

}  // namespace
