#pragma once
/// The game's sound clips by name ("pop" is the file Audio/pop.ogg): where each one is, its length as its header
/// gives it, and, once a device is to play it, its samples decoded once into an OpenAL buffer. A clip that cannot be
/// had is logged once as an error naming its file, and is then silent.
#include "engine/audio/sound_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources;

class ClipLibrary {
public:
    explicit ClipLibrary(std::function<const Resources&()> resources);
    /// Deletes the buffers, so it must go before the device does.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The resource path of a clip: "Audio/NAME.ogg".
    static std::string fileOf(std::string_view name);

    /// The clip's file, or nothing when it is missing.
    std::optional<std::filesystem::path> locate(std::string_view name);
    /// The clip's header, read without decoding, or null when it is missing or unreadable.
    const SoundInfo* info(std::string_view name);
    /// The clip decoded into a buffer of the current context; 0 when it cannot be had.
    unsigned buffer(std::string_view name);

    /// Frames decoded so far, across every clip.
    std::uint64_t decodedFrames() const { return decodedFrames_; }

private:
    struct Clip {
        std::optional<std::filesystem::path> file;
        std::optional<SoundInfo> info;
        unsigned buffer = 0;
        bool located = false;
        bool failed = false;
    };

    Clip& entry(std::string_view name);
    void fail(Clip& clip, const std::string& message);
    void decode(Clip& clip);

    std::function<const Resources&()> resources_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::uint64_t decodedFrames_ = 0;
};

}  // namespace engine
