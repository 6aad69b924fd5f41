#pragma once
/// One sound file opened for reading: its header at once, its samples as they are asked for. Samples come as
/// interleaved floats from -1 to 1, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

/// What a sound file's header says.
struct SoundInfo {
    std::int64_t frames = 0;
    int rate = 0;
    int channels = 0;

    double seconds() const { return rate > 0 ? double(frames) / rate : 0.0; }
};

class SoundFile {
public:
    /// Opens the file and reads its header only; throws `Error` naming the file when it cannot.
    explicit SoundFile(const std::filesystem::path& file);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const SoundInfo& info() const { return info_; }
    const std::filesystem::path& path() const { return path_; }

    /// Decodes up to `frames` frames into `out` (room for frames x channels floats); fewer only at the end.
    std::size_t read(float* out, std::size_t frames);
    /// Goes back to the first frame, for a loop; false when the file cannot seek.
    bool rewind();

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::filesystem::path path_;
    SoundInfo info_;
};

}  // namespace engine
