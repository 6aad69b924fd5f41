#pragma once
/// The files that the game keeps in its persistent data folder, and the few operations it needs on them.
///
/// A relative path is taken below the data folder; an absolute one is used as it is. Every failure is logged and
/// reported by the return value; nothing here throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    explicit Files(std::filesystem::path dataFolder);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// `path` below the data folder, or `path` itself when it is absolute.
    std::filesystem::path resolve(const std::filesystem::path& path) const;

    bool exists(const std::filesystem::path& path) const;
    /// Removes a file, or a folder with all it holds. Removing what is not there succeeds.
    bool remove(const std::filesystem::path& path) const;
    /// Creates a folder and the folders above it that are missing.
    bool createFolders(const std::filesystem::path& path) const;

    /// The whole file, or nothing when it cannot be read.
    std::optional<std::string> readText(const std::filesystem::path& path) const;
    /// The file's lines without their line ends ("\n" or "\r\n"); a last line end adds no empty line.
    std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) const;

    /// Replaces the file with `contents` so that a crash at any moment leaves either the old file or the new one:
    /// the text goes to a temporary file in the same folder, reaches the disk, and is then renamed over the target.
    bool writeAtomically(const std::filesystem::path& path, std::string_view contents) const;

private:
    std::filesystem::path dataFolder_;
};

/// Splits a text into lines as `Files::readLines` does.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace platform
