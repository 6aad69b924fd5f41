// Music on the loopback device: streamed rather than decoded whole, looping with no gap at the seam, switched by
// name, and ending when it does not loop. The world drives it as a system.
#include "audio/audio_fixture.h"
#include "engine/world.h"

#include <gmock/gmock.h>

namespace {

using engine::Audio;
using test::AudioTest;

TEST_F(AudioTest, LoopingMusicHasNoGapAtTheSeam) {
    // Half a second loops six times, across many refills of the stream's buffers.
    writeTone("Tune", 0.5, 2);
    engine::World world({.resources = resources});
    auto& audio = world.addSystem<Audio>(
        Audio::Options{.output = Audio::Output::Loopback, .resources = resources, .loopbackRate = test::mixRate});
    ASSERT_FALSE(audio.silent());
    audio.playMusic("Tune");

    test::Mix mix;
    for (int step = 0; step < 180; ++step) {
        world.step();
        const auto samples = audio.render(test::framesPerStep);
        mix.samples.insert(mix.samples.end(), samples.begin(), samples.end());
    }
    // A sine crosses zero in one or two samples; a gap at the seam or a dry queue is hundreds.
    EXPECT_LE(mix.longestSilence(0.01), 3u);
    EXPECT_GT(mix.peak(2.5), 0.3f);
    EXPECT_EQ(audio.music(), "Tune");
    EXPECT_TRUE(audio.isPlaying("Tune"));
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, MusicPlaysOnAfterAStepLongerThanItsQueue) {
    writeTone("Tune", 0.5, 2);
    auto audio = open();
    audio->playMusic("Tune");
    run(*audio, 0.1);
    // Two seconds pass with no step, as in a stall: the queued second plays out, then the source runs dry.
    const auto stalled = audio->render(2 * test::mixRate);
    const test::Mix lastOfTheStall{{stalled.end() - 2000, stalled.end()}};
    EXPECT_EQ(lastOfTheStall.peak(), 0.0f);
    EXPECT_GT(run(*audio, 0.3).peak(1.0 / 60), 0.3f);
    EXPECT_EQ(audio->music(), "Tune");
}

TEST_F(AudioTest, MusicIsStreamedSwitchedAndEnds) {
    constexpr double longSeconds = 20;
    writeTone("Long", longSeconds, 2);
    writeTone("Short", 0.5, 1, 660);
    auto audio = open();

    audio->playMusic("Long");
    run(*audio, 1.0);
    const auto decoded = audio->decodedFrames();
    EXPECT_LT(double(decoded), 3.0 * test::fileRate) << "a second in, the stream holds about two seconds";
    EXPECT_GT(double(decoded), 1.0 * test::fileRate);

    // The same track again plays on instead of starting over.
    audio->playMusic("Long");
    EXPECT_EQ(audio->decodedFrames(), decoded);
    EXPECT_GT(run(*audio, 0.2).peak(), 0.2f);

    audio->playMusic("Short", false);
    EXPECT_EQ(audio->music(), "Short");
    EXPECT_FALSE(audio->isPlaying("Long"));
    const auto mix = run(*audio, 1.0);
    EXPECT_NEAR(mix.soundingSeconds(), 0.5, 0.01) << "the new track alone, once";
    EXPECT_EQ(audio->music(), "");
    EXPECT_FALSE(audio->isPlaying("Short"));

    audio->playMusic("Long");
    audio->stopMusic();
    EXPECT_EQ(run(*audio, 0.2).peak(), 0.0f);
    EXPECT_EQ(audio->clipLength("Long"), longSeconds);
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

}  // namespace
