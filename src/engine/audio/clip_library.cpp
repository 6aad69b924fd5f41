/*
 * Finds, measures and decodes sound clips on demand, keeping one cached entry per name. Each stage
 * leans on the one before: buffer() calls info(), which calls locate(), so the path and header are
 * in place before decode() uses them. A failure at any stage sets the entry's flag, and from then
 * on all three answer with nothing instead of trying again.
 */
#include "engine/audio/clip_library.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <vector>

namespace engine {
namespace {

constexpr std::size_t decodeChunkFrames = 16384;

}  // namespace

ClipLibrary::ClipLibrary(std::function<const Resources&()> resources) : resources_(std::move(resources)) {}

ClipLibrary::~ClipLibrary() {
    for (auto& [name, clip] : clips_)
        if (clip.buffer) alDeleteBuffers(1, &clip.buffer);
}

std::string ClipLibrary::fileOf(std::string_view name) {
    return "Audio/" + std::string(name) + ".ogg";
}

// Unknown names get an entry too, so that a missing clip is remembered and searched for once. Map
// references stay valid as other clips are added.
ClipLibrary::Clip& ClipLibrary::entry(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) found = clips_.emplace(std::string(name), Clip{}).first;
    return found->second;
}

void ClipLibrary::fail(Clip& clip, const std::string& message) {
    if (!clip.failed) log::error("audio: {}", message);
    clip.failed = true;
}

std::optional<std::filesystem::path> ClipLibrary::locate(std::string_view name) {
    Clip& clip = entry(name);
    if (!clip.located) {
        clip.located = true;
        clip.file = resources_().locate(fileOf(name));
        if (!clip.file) fail(clip, "missing sound clip " + fileOf(name));
    }
    return clip.failed ? std::nullopt : clip.file;
}

const SoundInfo* ClipLibrary::info(std::string_view name) {
    // After a failure locate() gives nothing, which is what keeps an unreadable file from being
    // opened again on each call.
    const auto file = locate(name);
    if (!file) return nullptr;
    Clip& clip = entry(name);
    if (!clip.info) {
        try {
            clip.info = SoundFile(*file).info();
            if (clip.info->channels > 2)
                fail(clip,
                     fmt::format("{} has {} channels; a clip is mono or stereo", file->string(), clip.info->channels));
        } catch (const Error& error) {
            fail(clip, error.what());
        }
    }
    return clip.failed ? nullptr : &*clip.info;
}

unsigned ClipLibrary::buffer(std::string_view name) {
    if (!info(name)) return 0;
    Clip& clip = entry(name);
    if (!clip.buffer && !clip.failed) decode(clip);
    return clip.failed ? 0 : clip.buffer;
}

void ClipLibrary::decode(Clip& clip) {
    try {
        SoundFile file(*clip.file);
        const auto channels = std::size_t(file.info().channels);
        std::vector<float> samples;
        // The header's count can be off for some encodings, so read to the real end.
        for (std::size_t got = 1; got > 0;) {
            const std::size_t at = samples.size();
            // Grow by a whole chunk, then cut back to what arrived. A stereo clip of 40000 frames
            // comes as 16384, 16384, 7232 and 0, leaving 80000 floats.
            samples.resize(at + decodeChunkFrames * channels);
            got = file.read(samples.data() + at, decodeChunkFrames);
            samples.resize(at + got * channels);
        }
        const std::size_t frames = samples.size() / channels;
        decodedFrames_ += frames;
        // Replaces the header's length with the counted one; this needs the info that buffer() has
        // already loaded.
        clip.info->frames = std::int64_t(frames);
        if (frames == 0) return fail(clip, clip.file->string() + " holds no samples");

        // Clears any older error, so that the check below answers for these calls alone.
        alGetError();
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     ALsizei(samples.size() * sizeof(float)), file.info().rate);
        if (const ALenum code = alGetError(); code != AL_NO_ERROR) {
            alDeleteBuffers(1, &clip.buffer);
            // Zero keeps the destructor from deleting the name a second time.
            clip.buffer = 0;
            fail(clip, fmt::format("{}: OpenAL refused its samples (error {:#x})", clip.file->string(), code));
        }
    } catch (const Error& error) {
        fail(clip, error.what());
    }
}

}  // namespace engine
