#pragma once
/// The game's sound: one music track, streamed from its file and usually looping, and one-shot effects with their own
/// volume and pitch played from a small pool of sources. Clips are the files Audio/NAME.ogg found through the
/// resources; an effect clip is decoded once and kept, music never whole.
///
/// Audio is a System: the world calls `update` every step, after the late updates, and that refills the music's
/// buffers. Doing it on the game's thread keeps every OpenAL and file call on one thread and in step with the game,
/// so a loopback test hears exactly what its steps asked for; the second of music kept queued outlasts any step.
///
/// Outputs: the default device; the loopback device, which mixes only when `render` is called, for tests; and
/// silence, for the undrawn runs of tools and for a machine with no device. In silence every call is accepted and
/// recorded and nothing is decoded. `isPlaying` and `lastStarted` answer from the clock and the clips' lengths, not
/// from the device, so the game decides alike on every output and whether or not the sound is muted.
#include "engine/world.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;
class ClipLibrary;
class EffectVoices;
class MusicStream;
class Resources;

struct EffectOptions {
    /// From 0 to 1, where 1 is the clip as it is.
    float volume = 1;
    /// 2 plays an octave up and in half the time.
    float pitch = 1;
};

/// One thing that the game asked of the audio, as recorded on every output.
struct AudioRequest {
    enum class Kind { Music, StopMusic, Effect };
    Kind kind = Kind::Effect;
    /// The clip; empty for StopMusic.
    std::string name;
    /// On the audio's clock.
    double time = 0;
    float volume = 1;
    float pitch = 1;
};

class Audio : public System {
public:
    enum class Output { Device, Loopback, Silent };

    struct Options {
        /// With no device to be had, Device falls back to Silent and says so once.
        Output output = Output::Device;
        /// Where the clips are found; the running world's resources when null.
        std::shared_ptr<Resources> resources;
        /// Frames a second that the loopback device mixes.
        int loopbackRate = 48000;
        /// Effects that can sound at once.
        std::size_t voices = 16;
        /// How many of the latest requests `requests` keeps.
        std::size_t recordLimit = 64;
        /// Seconds, for `lastStarted` and `isPlaying`; the running world's unscaled time when empty.
        std::function<double()> clock;
    };

    /// The default device.
    Audio();
    explicit Audio(Options options);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Music.
    /// Streams the track. Asking for the track that is already playing lets it play on; an empty name stops it.
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    /// The track playing, or empty.
    const std::string& music() const { return music_; }
    /// A muted track plays on unheard, so that it is where it would be when it is heard again.
    void setMusicMuted(bool muted);
    bool musicMuted() const { return musicMuted_; }
    /// From 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Effects.
    /// Starts the effect at once, not at the next step. A missing clip, or a volume or pitch out of range, is
    /// logged and nothing plays.
    void playEffect(std::string_view name, EffectOptions options = {});
    void stopEffects();
    /// Muting stops the effects that sound; while muted, effects are accepted and recorded but neither decoded nor
    /// played.
    void setEffectsMuted(bool muted);
    bool effectsMuted() const { return effectsMuted_; }

    // Questions, cheap enough to ask before every start.
    /// Whether a start of this clip, effect or music, is still within its length.
    bool isPlaying(std::string_view name) const;
    /// When this clip was last started, on the audio's clock.
    std::optional<double> lastStarted(std::string_view name) const;
    /// The clip's length in seconds, from its file's header; 0 (and an error) when it is missing.
    double clipLength(std::string_view name);

    /// The application went to the background: everything that sounds holds still until it comes back, and effects
    /// asked for meanwhile are accepted but not heard.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Output.
    Output output() const { return output_; }
    bool silent() const { return output_ == Output::Silent; }
    /// Mixes the next `frames` frames of the loopback device: interleaved stereo floats.
    std::vector<float> render(std::size_t frames);
    /// Frames a second of the device; 0 in silence.
    int sampleRate() const;
    /// The latest requests, oldest first.
    const std::deque<AudioRequest>& requests() const { return requests_; }
    /// Frames decoded so far, music and effects together.
    std::uint64_t decodedFrames() const;

    /// Refills the music and notices a track that has ended; the world calls it every step.
    void update();
    void lateUpdate() override { update(); }

private:
    double now() const;
    const Resources& resources() const;
    void record(AudioRequest::Kind kind, std::string_view name, float volume = 1, float pitch = 1);
    void startStream(bool loop);
    void endMusic();
    float musicGain() const { return musicMuted_ ? 0.0f : musicVolume_; }

    Options options_;
    Output output_ = Output::Silent;
    // Declared in the order they are needed: the device outlives the clips' buffers, which outlive the sources.
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<ClipLibrary> clips_;
    std::unique_ptr<EffectVoices> voices_;
    std::unique_ptr<MusicStream> stream_;

    std::string music_;
    double musicEndsAt_ = 0;
    std::uint64_t earlierMusicFrames_ = 0;
    std::map<std::string, double, std::less<>> effectEndsAt_;
    std::map<std::string, double, std::less<>> lastStarted_;
    std::deque<AudioRequest> requests_;
    float musicVolume_ = 1;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    bool paused_ = false;
};

}  // namespace engine
