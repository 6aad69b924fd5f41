/*
 * Takes the game's sound requests, notes them with their time, and works out from the clock and
 * the clip lengths when each sound ends. Only then, and only with an open device, does it hand the
 * sound to the music stream or the effect voices. Questions about what is playing read those noted
 * times, so they give answers in silence too. The regular update refills the stream and clears a
 * track that has run out.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/effect_voices.h"
#include "engine/audio/music_stream.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// OpenAL holds a source at full strength at most.
constexpr float maxVolume = 1;
// OpenAL mixes pitches from near zero up to well past this; the game asks for a few octaves at most.
constexpr float maxPitch = 16;
// The end time of looping music: every finite clock reading is before it.
constexpr double forever = std::numeric_limits<double>::infinity();

// Both ends count as in range; NaN and infinities are refused.
bool inRange(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

Audio::Audio(Options options) : options_(std::move(options)) {
    std::string why;
    if (options_.output == Output::Device) {
        device_ = AudioDevice::openDefault(why);
        if (!device_) log::info("audio: {}; the game runs silently", why);
    } else if (options_.output == Output::Loopback) {
        device_ = AudioDevice::openLoopback(options_.loopbackRate, why);
        if (!device_) log::error("audio: {}; the audio is silent", why);
    }
    // If opening failed, the output stays Silent and there are no voices, which is why later calls
    // test these pointers first.
    if (device_) output_ = options_.output;
    // The library gets a function instead of a reference, so the resources are looked up when it
    // asks for them. The function holds this object's address, which stays valid because Audio
    // cannot be copied.
    clips_ = std::make_unique<ClipLibrary>([this]() -> const Resources& { return resources(); });
    if (device_) voices_ = std::make_unique<EffectVoices>(options_.voices);
}

Audio::Audio() : Audio(Options{}) {}

// Defined here because the header only declares the classes that the unique pointers delete.
Audio::~Audio() = default;

double Audio::now() const {
    // With neither a clock nor a world the time stands at 0, so a started clip does not run out.
    if (options_.clock) return options_.clock();
    return World::exists() ? World::current().time().unscaledTime() : 0.0;
}

const Resources& Audio::resources() const {
    return options_.resources ? *options_.resources : World::current().resources();
}

void Audio::record(AudioRequest::Kind kind, std::string_view name, float volume, float pitch) {
    // The newest request goes in first and the oldest are dropped after, so a limit of 0 keeps
    // none.
    requests_.push_back({.kind = kind, .name = std::string(name), .time = now(), .volume = volume, .pitch = pitch});
    while (requests_.size() > options_.recordLimit) requests_.pop_front();
}

// Music.

void Audio::playMusic(std::string_view name, bool loop) {
    if (name.empty()) return stopMusic();
    record(AudioRequest::Kind::Music, name);
    // Returns before looking at loop, so asking again with another loop setting changes nothing
    // while the track is current.
    if (name == music_) return;
    // The old track ends before the new clip is looked up, so a missing clip leaves no music at
    // all.
    endMusic();
    const SoundInfo* info = clips_->info(name);
    if (!info) return;
    music_ = std::string(name);
    lastStarted_[music_] = now();
    // A 90-second track started at 10 without looping ends at 100.
    musicEndsAt_ = loop ? forever : now() + info->seconds();
    if (device_) startStream(loop);
}

// Needs music_ to be set already, as the file is located by it.
void Audio::startStream(bool loop) {
    try {
        stream_ =
            std::make_unique<MusicStream>(std::make_unique<SoundFile>(*clips_->locate(music_)), loop, musicGain());
        // A track asked for during a pause has to be held too, since setPaused reached only the
        // stream of that moment.
        if (paused_) stream_->setPaused(true);
    } catch (const Error& error) {
        log::error("audio: {}", error.what());
        // With the name cleared, isPlaying does not report the track, and asking for it again
        // makes a new attempt instead of returning early.
        music_.clear();
    }
}

void Audio::stopMusic() {
    record(AudioRequest::Kind::StopMusic, {});
    endMusic();
}

void Audio::endMusic() {
    // The count has to be taken before the stream goes, or decodedFrames would drop when a track
    // ends.
    if (stream_) earlierMusicFrames_ += stream_->decodedFrames();
    stream_.reset();
    music_.clear();
}

void Audio::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (stream_) stream_->setGain(musicGain());
}

void Audio::setMusicVolume(float volume) {
    if (!inRange(volume, 0, 1)) {
        log::error("audio: music volume {} is not between 0 and 1", volume);
        return;
    }
    musicVolume_ = volume;
    if (stream_) stream_->setGain(musicGain());
}

// Effects.

void Audio::playEffect(std::string_view name, EffectOptions options) {
    // Recorded before the checks, so refused and missing effects show up among the requests too.
    record(AudioRequest::Kind::Effect, name, options.volume, options.pitch);
    if (!inRange(options.volume, 0, maxVolume) || !inRange(options.pitch, 1.0f / maxPitch, maxPitch)) {
        log::error(
            "audio: effect {} asked with volume {} and pitch {}; the volume goes from 0 to {} and the pitch "
            "from {} to {}",
            name, options.volume, options.pitch, maxVolume, 1.0f / maxPitch, maxPitch);
        return;
    }
    const bool heard = device_ && !effectsMuted_ && !paused_;
    // Decoding, when it is to be heard, gives the exact length; otherwise the header says it.
    const unsigned buffer = heard ? clips_->buffer(name) : 0;
    const SoundInfo* info = clips_->info(name);
    if (!info) return;

    const double start = now();
    lastStarted_[std::string(name)] = start;
    double& endsAt = effectEndsAt_[std::string(name)];
    // Overlapping starts keep the latest end. A 3-second clip at pitch 2 started at 10 ends at
    // 11.5, but an earlier start that lasts until 13 keeps 13.
    endsAt = std::max(endsAt, start + info->seconds() / options.pitch);
    // The times are already noted, so an effect that finds no free source still counts as playing.
    if (heard && buffer && !voices_->play(buffer, options.volume, options.pitch))
        log::error("audio: no source is free to play {}", name);
}

void Audio::stopEffects() {
    if (voices_) voices_->stopAll();
    // Forgetting the end times makes isPlaying false at once; lastStarted still answers. Muting
    // leaves the end times alone, so the game gets the same answers muted or not.
    effectEndsAt_.clear();
}

void Audio::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    if (muted && voices_) voices_->stopAll();
}

// Questions.

bool Audio::isPlaying(std::string_view name) const {
    if (!music_.empty() && name == music_ && now() < musicEndsAt_) return true;
    const auto found = effectEndsAt_.find(name);
    return found != effectEndsAt_.end() && now() < found->second;
}

std::optional<double> Audio::lastStarted(std::string_view name) const {
    const auto found = lastStarted_.find(name);
    if (found == lastStarted_.end()) return std::nullopt;
    return found->second;
}

double Audio::clipLength(std::string_view name) {
    const SoundInfo* info = clips_->info(name);
    return info ? info->seconds() : 0.0;
}

void Audio::setPaused(bool paused) {
    // The flag is kept for sounds asked for later: startStream and playEffect read it.
    paused_ = paused;
    if (voices_) voices_->setPaused(paused);
    if (stream_) stream_->setPaused(paused);
}

// Output.

std::vector<float> Audio::render(std::size_t frames) {
    if (!device_ || !device_->loopback()) {
        log::error("audio: only the loopback output can be rendered");
        return {};
    }
    // Two floats per frame, left and right.
    std::vector<float> samples(frames * 2);
    device_->render(samples.data(), frames);
    return samples;
}

int Audio::sampleRate() const {
    return device_ ? device_->rate() : 0;
}

std::uint64_t Audio::decodedFrames() const {
    // Adds up the effect clips, the tracks that have ended and the one still streaming.
    return clips_->decodedFrames() + earlierMusicFrames_ + (stream_ ? stream_->decodedFrames() : 0);
}

void Audio::update() {
    if (stream_) stream_->update();
    // With a stream, the stream says when it is done; in silence the clock decides, and a looping
    // track does not end.
    const bool ended = stream_ ? stream_->finished() : !music_.empty() && now() >= musicEndsAt_;
    if (ended) endMusic();
}

}  // namespace engine
