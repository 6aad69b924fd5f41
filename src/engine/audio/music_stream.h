#pragma once
/// One piece of music played from its file as it goes: a few short buffers are queued on a source and refilled as
/// they finish, so a long track is never decoded whole. A looping track runs on from its last frame into its first
/// within the same buffer, so the seam has no gap.
#include "engine/audio/sound_file.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MusicStream {
public:
    /// Starts playing at once; a file that cannot be played is logged and the stream is finished.
    MusicStream(std::unique_ptr<SoundFile> file, bool loop, float gain);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Refills the buffers that have played, and plays on after a gap if the queue ran dry.
    void update();
    /// The last frame has played (never, for a looping track).
    bool finished() const;
    void setGain(float gain);
    void setPaused(bool paused);
    std::uint64_t decodedFrames() const { return decodedFrames_; }

private:
    /// Decodes the next stretch into a buffer and queues it; false when nothing was left.
    bool queue(unsigned buffer);
    std::size_t decodeInto(std::size_t frames);

    std::unique_ptr<SoundFile> file_;
    bool loop_ = false;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
    std::vector<float> samples_;
    std::size_t bufferFrames_ = 0;
    std::uint64_t decodedFrames_ = 0;
    bool ended_ = false;
    bool paused_ = false;
};

}  // namespace engine
