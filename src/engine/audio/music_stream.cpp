/*
 * Streams one file through four buffers on a single OpenAL source. The constructor fills and
 * starts them; after that update() must be called often enough to take back played buffers, and
 * queue() refills each through decodeInto(). `ended_` means that no more will be decoded, while
 * buffers already queued may still be sounding, so finished() also waits for the source to stop.
 */
#include "engine/audio/music_stream.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

// Four quarter-second buffers keep a second of music queued: more than any step takes, a scene load included.
constexpr int bufferCount = 4;
constexpr double bufferSeconds = 0.25;

ALint sourceInt(unsigned source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, bool loop, float gain) : file_(std::move(file)), loop_(loop) {
    const SoundInfo& info = file_->info();
    if (info.channels > 2) {
        log::error("audio: {} has {} channels; music is mono or stereo", file_->path().string(), info.channels);
        // With no source made, update() and the setters do nothing and finished() is true.
        ended_ = true;
        return;
    }
    // At 44100 frames a second this is 11025 frames, or 22050 floats in stereo.
    bufferFrames_ = std::size_t(info.rate * bufferSeconds);
    samples_.resize(bufferFrames_ * std::size_t(info.channels));

    alGetError();
    alGenSources(1, &source_);
    buffers_.resize(bufferCount);
    alGenBuffers(bufferCount, buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        log::error("audio: OpenAL could not make a source for {}", file_->path().string());
        ended_ = true;
        return;
    }
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_GAIN, gain);
    for (const unsigned buffer : buffers_)
        if (!queue(buffer)) break;
    alSourcePlay(source_);
}

MusicStream::~MusicStream() {
    if (source_) {
        // The source has to release its buffers before they can be deleted.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    if (!buffers_.empty()) alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
}

// Fills as much of `samples_` as it can, across the seam of a loop. With 11025 frames wanted and
// 4000 left in the file, it reads 4000, then 0, rewinds, and reads the other 7025. `rewound` stays
// set until a read yields something, so a file that gives no frames even from its start ends the
// loop instead of spinning.
std::size_t MusicStream::decodeInto(std::size_t frames) {
    const auto channels = std::size_t(file_->info().channels);
    std::size_t filled = 0;
    bool rewound = false;
    while (filled < frames) {
        const std::size_t got = file_->read(samples_.data() + filled * channels, frames - filled);
        filled += got;
        if (got > 0) rewound = false;
        if (filled == frames || got > 0) continue;
        // The end of the file: a loop carries on from the start in the same buffer.
        if (!loop_ || rewound) break;
        if (!file_->rewind()) {
            log::error("audio: {} cannot go back to its start to loop", file_->path().string());
            loop_ = false;
            break;
        }
        rewound = true;
    }
    decodedFrames_ += filled;
    return filled;
}

bool MusicStream::queue(unsigned buffer) {
    if (ended_) return false;
    const std::size_t frames = decodeInto(bufferFrames_);
    // A short buffer is the last: it is still queued, and later calls return at once.
    if (frames < bufferFrames_) ended_ = true;
    if (frames == 0) return false;
    const int channels = file_->info().channels;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples_.data(),
                 ALsizei(frames * std::size_t(channels) * sizeof(float)), file_->info().rate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void MusicStream::update() {
    if (!source_ || paused_) return;
    // A step so long that the whole queue played out leaves the source stopped; it goes on from where it was.
    const bool ranDry = sourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED;
    bool refilled = false;
    for (ALint processed = sourceInt(source_, AL_BUFFERS_PROCESSED); processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (!queue(buffer)) break;
        refilled = true;
    }
    // A source that stopped because the music is over gets no new buffer, so it is not started
    // again.
    if (ranDry && refilled) alSourcePlay(source_);
}

bool MusicStream::finished() const {
    if (!source_) return true;
    return ended_ && !paused_ && sourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED;
}

void MusicStream::setGain(float gain) {
    if (source_) alSourcef(source_, AL_GAIN, gain);
}

void MusicStream::setPaused(bool paused) {
    if (!source_ || paused == paused_) return;
    paused_ = paused;
    const ALint state = sourceInt(source_, AL_SOURCE_STATE);
    if (paused && state == AL_PLAYING) alSourcePause(source_);
    if (!paused && state == AL_PAUSED) alSourcePlay(source_);
}

}  // namespace engine
