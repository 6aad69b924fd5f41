#pragma once
// A folder of small clips made for each test, an Audio over it on a clock the test moves, and the measures that the
// tests read off the mixed samples.
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace test {

namespace fs = std::filesystem;

inline constexpr int fileRate = 44100;
inline constexpr int mixRate = 48000;
inline constexpr std::size_t framesPerStep = mixRate / 60;
inline constexpr float toneAmplitude = 0.5f;
/// Below this a mixed sample counts as silence.
inline constexpr float quiet = 1e-3f;

/// Mixed stereo output, with the measures the tests need.
struct Mix {
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    float frame(std::size_t at) const { return std::max(std::abs(samples[2 * at]), std::abs(samples[2 * at + 1])); }
    float peak(double fromSeconds = 0, double toSeconds = 1e9) const {
        float loudest = 0;
        for (std::size_t at = index(fromSeconds); at < std::min(frames(), index(toSeconds)); ++at)
            loudest = std::max(loudest, frame(at));
        return loudest;
    }
    /// Seconds from the first to the last frame above `threshold`; 0 when none is.
    double soundingSeconds(float threshold = 0.01f) const {
        std::optional<std::size_t> first, last;
        for (std::size_t at = 0; at < frames(); ++at)
            if (frame(at) > threshold) {
                if (!first) first = at;
                last = at;
            }
        return first ? double(*last - *first + 1) / mixRate : 0.0;
    }
    /// The longest run of silent frames between `fromSeconds` and the end.
    std::size_t longestSilence(double fromSeconds) const {
        std::size_t longest = 0, run = 0;
        for (std::size_t at = index(fromSeconds); at < frames(); ++at) {
            run = frame(at) < quiet ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    static std::size_t index(double seconds) { return std::size_t(std::max(0.0, seconds) * mixRate); }
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest()
        : folder(fs::temp_directory_path() / ("vantrope-audio-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        fs::create_directories(folder / "Audio");
        resources = std::make_shared<engine::Resources>(std::vector<fs::path>{folder}, folder / "no-assets");
        engine::log::takeErrors();
        engine::log::setPrinted(false);
    }
    ~AudioTest() override {
        engine::log::setPrinted(true);
        fs::remove_all(folder);
    }

    /// Writes Audio/NAME.ogg: a sine tone of that length, in every channel.
    void writeTone(const std::string& name, double seconds, int channels = 1, double hertz = 440) {
        SF_INFO info{.samplerate = fileRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        const fs::path file = folder / "Audio" / (name + ".ogg");
        SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
        const auto frames = std::size_t(std::lround(seconds * fileRate));
        std::vector<float> samples(frames * std::size_t(channels));
        for (std::size_t at = 0; at < frames; ++at)
            for (int channel = 0; channel < channels; ++channel)
                samples[at * std::size_t(channels) + std::size_t(channel)] =
                    toneAmplitude * float(std::sin(2 * std::numbers::pi * hertz * double(at) / fileRate));
        EXPECT_EQ(sf_writef_float(out, samples.data(), sf_count_t(frames)), sf_count_t(frames));
        sf_close(out);
    }
    void writeText(const std::string& relative, const std::string& text) { std::ofstream(folder / relative) << text; }

    std::unique_ptr<engine::Audio> open(engine::Audio::Output output = engine::Audio::Output::Loopback) {
        auto audio = std::make_unique<engine::Audio>(engine::Audio::Options{
            .output = output, .resources = resources, .loopbackRate = mixRate, .clock = [this] { return clock; }});
        if (output == engine::Audio::Output::Loopback) {
            EXPECT_FALSE(audio->silent()) << "no loopback device";
        }
        return audio;
    }

    /// Steps the audio for that long as the world would, mixing what each step plays.
    Mix run(engine::Audio& audio, double seconds) {
        Mix mix;
        for (int step = 0; step < int(std::lround(seconds * 60)); ++step) {
            audio.update();
            if (!audio.silent()) {
                const auto samples = audio.render(framesPerStep);
                mix.samples.insert(mix.samples.end(), samples.begin(), samples.end());
            }
            clock += 1.0 / 60;
        }
        return mix;
    }

    fs::path folder;
    std::shared_ptr<engine::Resources> resources;
    double clock = 0;
};

}  // namespace test
