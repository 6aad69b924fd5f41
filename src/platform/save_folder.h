#pragma once
/// The folder that holds the player's saves, locked for as long as the game uses it.
///
/// Two copies of the game writing one save would undo each other's progress, so opening takes an exclusive lock on
/// a lock file inside the folder and keeps it until the object goes; a second copy refuses to start.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class SaveFolder {
public:
    /// The folder to use: `chosen` (the `--save` option) when given, otherwise `$XDG_DATA_HOME/vantrope`, falling
    /// back to `~/.local/share/vantrope`.
    static std::filesystem::path resolve(std::string_view chosen = {});

    /// Creates the folder when missing and locks it. Nothing, with the reason logged, when it cannot be created or
    /// another copy of the game holds it.
    static std::optional<SaveFolder> open(const std::filesystem::path& folder);
    /// A new, empty folder for a tool's run, locked the same way and removed when the object goes.
    static std::optional<SaveFolder> openTemporary();

    SaveFolder(SaveFolder&& other) noexcept;
    SaveFolder& operator=(SaveFolder&& other) noexcept;
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& path() const { return path_; }

    static constexpr std::string_view lockFileName = ".lock";

private:
    SaveFolder(std::filesystem::path path, int lockFd, bool temporary);
    void release();

    std::filesystem::path path_;
    int lockFd_ = -1;
    bool temporary_ = false;
};

}  // namespace platform
