// What the audio does with no device and with clips it cannot have: the silent output decodes nothing but records
// every request, and a missing or broken clip is an error naming its file.
#include "audio/audio_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Audio;
using engine::AudioRequest;
using test::AudioTest;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The script runs twice, on a silent Audio and then on a loopback one, so both outputs have to
// answer the same calls alike. `run` updates a silent Audio and moves the clock but mixes nothing.
TEST_F(AudioTest, SilenceDecodesNothingAndRecordsTheRequests) {
    writeTone("Tune", 2.0, 2);
    writeTone("Pop", 0.3);
    const auto playScript = [&](Audio& audio) {
        // Setting the clock by hand makes the recorded times exactly the 5 and 5.1 compared below.
        clock = 5;
        audio.playMusic("Tune");
        audio.playEffect("Pop");
        clock = 5.1;
        audio.playEffect("Pop", {.volume = 0.5f, .pitch = 1.5f});
        EXPECT_TRUE(audio.isPlaying("Pop"));
        EXPECT_TRUE(audio.isPlaying("Tune"));
        // A second of steps takes the clock to about 6.1. Both effects are over by 5.3, the first
        // at 5 + 0.3 and the second at 5.1 + 0.3 / 1.5, while the two-second tune is still there
        // to be stopped.
        run(audio, 1.0);
        audio.stopMusic();
    };

    auto silent = open(Audio::Output::Silent);
    EXPECT_TRUE(silent->silent());
    playScript(*silent);
    EXPECT_EQ(silent->decodedFrames(), 0u);
    // The record keeps call order, and stopping the music is a request of its own, the fourth.
    EXPECT_THAT(silent->requests(),
                ElementsAre(AllOf(Field(&AudioRequest::kind, AudioRequest::Kind::Music),
                                  Field(&AudioRequest::name, "Tune"), Field(&AudioRequest::time, 5.0)),
                            AllOf(Field(&AudioRequest::name, "Pop"), Field(&AudioRequest::time, 5.0),
                                  Field(&AudioRequest::pitch, 1.0f)),
                            AllOf(Field(&AudioRequest::name, "Pop"), Field(&AudioRequest::time, 5.1),
                                  Field(&AudioRequest::volume, 0.5f), Field(&AudioRequest::pitch, 1.5f)),
                            Field(&AudioRequest::kind, AudioRequest::Kind::StopMusic)));
    EXPECT_EQ(silent->lastStarted("Pop"), 5.1);
    EXPECT_FALSE(silent->isPlaying("Pop"));
    EXPECT_EQ(silent->music(), "");
    EXPECT_NEAR(silent->clipLength("Pop"), 0.3, 1e-3);
    EXPECT_EQ(silent->decodedFrames(), 0u) << "a length comes from the header";
    // Both Audios read the fixture's one clock, and the second pass sets it back to 5, so the
    // first is destroyed before that.
    silent.reset();

    // The same script on a device decodes, so the count above means something.
    auto heard = open();
    playScript(*heard);
    EXPECT_GT(heard->decodedFrames(), 0u);
    EXPECT_EQ(heard->requests().size(), 4u);
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, TheRecordKeepsTheLatestRequests) {
    writeTone("Pop", 0.1);
    // Built here because `open` sets no record limit. Five requests against a limit of 3 drop the
    // two oldest effects, leaving two effects and the stop.
    Audio audio({.output = Audio::Output::Silent, .resources = resources, .recordLimit = 3});
    for (const char* name : {"Pop", "Pop", "Pop", "Pop"}) audio.playEffect(name);
    audio.stopMusic();
    EXPECT_THAT(audio.requests(), ElementsAre(Field(&AudioRequest::kind, AudioRequest::Kind::Effect),
                                              Field(&AudioRequest::kind, AudioRequest::Kind::Effect),
                                              Field(&AudioRequest::kind, AudioRequest::Kind::StopMusic)));
}

TEST_F(AudioTest, ClipsThatCannotBeHadAreReported) {
    writeText("Audio/Broken.ogg", "not a sound at all");
    // This clip can be played, so the last two cases fail for their arguments alone.
    writeTone("Beep", 0.3);
    struct Case {
        const char* what;
        Audio::Output output;
        std::function<void(Audio&)> ask;
        // Text that each error must contain: the clip's file or the rejected argument.
        std::string named;
        // A clip that cannot be had is reported once; a bad call every time.
        std::size_t errors = 1;
    };
    const Case cases[] = {
        {"missing effect", Audio::Output::Loopback, [](Audio& a) { a.playEffect("Nope"); }, "Audio/Nope.ogg"},
        {"missing music", Audio::Output::Loopback, [](Audio& a) { a.playMusic("Nope"); }, "Audio/Nope.ogg"},
        {"missing length", Audio::Output::Loopback, [](Audio& a) { EXPECT_EQ(a.clipLength("Nope"), 0.0); },
         "Audio/Nope.ogg"},
        {"missing in silence", Audio::Output::Silent, [](Audio& a) { a.playEffect("Nope"); }, "Audio/Nope.ogg"},
        {"broken effect", Audio::Output::Loopback, [](Audio& a) { a.playEffect("Broken"); }, "Audio/Broken.ogg"},
        {"broken music", Audio::Output::Loopback, [](Audio& a) { a.playMusic("Broken"); }, "Audio/Broken.ogg"},
        {"pitch of zero", Audio::Output::Loopback, [](Audio& a) { a.playEffect("Beep", {.pitch = 0}); }, "pitch", 2},
        {"negative volume", Audio::Output::Loopback, [](Audio& a) { a.playEffect("Beep", {.volume = -1}); }, "volume",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What was already reported is remembered per Audio, so each case needs a new one: several
        // ask for "Nope" and each expects its own error.
        auto audio = open(c.output);
        c.ask(*audio);
        c.ask(*audio);
        // Taking the errors empties the log, so the next case counts from zero. The size is
        // checked as well because Each also holds for an empty list.
        const auto errors = engine::log::takeErrors();
        EXPECT_EQ(errors.size(), c.errors);
        EXPECT_THAT(errors, Each(HasSubstr(c.named)));
        EXPECT_FALSE(audio->isPlaying("Nope") || audio->isPlaying("Broken") || audio->isPlaying("Beep"));
        EXPECT_EQ(audio->music(), "");
        // A silent Audio yields an empty mix, whose peak is 0 whatever happened.
        if (!audio->silent()) {
            EXPECT_EQ(run(*audio, 0.2).peak(), 0.0f);
        }
    }
}

}  // namespace
