#pragma once
/// Small file helpers for the developer tools: whole files written so that a reader never sees half of one, a
/// file added to, a file removed. Names are plain file names; one with a folder part in it is refused.
#include "foundation/singleton.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

class FileManager : public foundation::Singleton<FileManager> {
public:
    /// Writes `text` as `path`/`fileName`, `path` "" meaning `persistent`. The text goes to a temporary file
    /// beside it first and takes the old file's place only once it is whole, so a failure leaves the old file.
    /// Returns the error, or "" when written.
    std::string SaveUserData(std::string_view fileName, std::string_view text, const std::filesystem::path& path,
                             bool refresh = true);
    /// Adds `text` to the end of `path`/`name`, creating it when it is missing. Returns the error or "".
    std::string CreateFile(const std::filesystem::path& path, std::string_view name, std::string_view text);
    /// Removes `path`/`name`; a missing file is no error. Returns the error or "".
    std::string DeleteFile(const std::filesystem::path& path, std::string_view name);

    /// The folder that a path of "" means.
    std::filesystem::path persistent;
};

}  // namespace editor
