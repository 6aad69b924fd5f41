/*
 * Wraps a libsndfile handle so that the class's header needs none of the library's types; the
 * handle closes itself, also when the constructor throws after opening.
 */
#include "engine/audio/sound_file.h"

#include "engine/core/error.h"

#include <sndfile.h>

namespace engine {

struct SoundFile::Handle {
    SNDFILE* file = nullptr;
    ~Handle() {
        if (file) sf_close(file);
    }
};

SoundFile::SoundFile(const std::filesystem::path& file) : handle_(std::make_unique<Handle>()), path_(file) {
    // libsndfile wants the format field zero when opening for reading.
    SF_INFO header{};
    handle_->file = sf_open(file.c_str(), SFM_READ, &header);
    if (!handle_->file) throw Error(file.string() + ": " + sf_strerror(nullptr));
    info_ = {.frames = header.frames, .rate = header.samplerate, .channels = header.channels};
    if (info_.rate <= 0 || info_.channels <= 0) throw Error(file.string() + ": no samples in this file");
}

SoundFile::~SoundFile() = default;

std::size_t SoundFile::read(float* out, std::size_t frames) {
    const sf_count_t got = sf_readf_float(handle_->file, out, sf_count_t(frames));
    // Anything not positive becomes 0, so callers see a failed read as the end.
    return got > 0 ? std::size_t(got) : 0;
}

bool SoundFile::rewind() {
    return sf_seek(handle_->file, 0, SEEK_SET) == 0;
}

}  // namespace engine
