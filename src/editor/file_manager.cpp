/*
 * Writes, extends and removes single files, reporting a failure both in the log and as the
 * returned text, where an empty text means success. A name that plainName rejects is refused
 * before the disk is touched. SaveUserData replaces its target by a rename, while CreateFile
 * writes straight into the target.
 */
#include "editor/file_manager.h"

#include "engine/core/log.h"

#include <fstream>
#include <random>
#include <system_error>

namespace editor {
namespace fs = std::filesystem;
namespace {

// A plain name: no folder part, nothing that leads elsewhere.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string refused(std::string_view name) {
    std::string problem = "\"" + std::string(name) + "\" is not a plain file name";
    engine::log::error("files: {}", problem);
    return problem;
}

}  // namespace

std::string FileManager::SaveUserData(std::string_view fileName, std::string_view text, const fs::path& path,
                                      bool /*refresh*/) {
    if (!plainName(fileName)) return refused(fileName);
    const fs::path folder = path.empty() ? persistent : path;
    const fs::path target = folder / fileName;
    // The temporary file lies in the target's own folder because a rename cannot be relied on
    // across file systems. The random number makes it unlikely that two saves of one name write
    // into the same temporary file.
    const fs::path temporary =
        folder / ("." + std::string(fileName) + "." + std::to_string(std::random_device{}()) + ".part");
    const auto fail = [&](const std::string& problem) {
        // An error in this clean-up is dropped, so the caller hears of the problem that stopped
        // the save.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        engine::log::error("files: cannot write {}: {}", target.string(), problem);
        return "cannot write " + target.string() + ": " + problem;
    };
    std::error_code error;
    if (!fs::is_directory(folder, error)) return fail("there is no such folder");
    {
        // The stream lives in an inner block so that it is closed before the rename; some
        // platforms refuse to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return fail("the folder cannot be written");
        out.write(text.data(), std::streamsize(text.size()));
        // Flushing hands the buffered bytes over now, so a failed write shows in the stream's
        // state before the old file is replaced.
        out.flush();
        if (!out) return fail("the text could not be written whole");
    }
    fs::rename(temporary, target, error);
    if (error) return fail(error.message());
    return {};
}

std::string FileManager::CreateFile(const fs::path& path, std::string_view name, std::string_view text) {
    if (!plainName(name)) return refused(name);
    const fs::path target = path / name;
    std::ofstream out(target, std::ios::binary | std::ios::app);
    if (out) out.write(text.data(), std::streamsize(text.size()));
    if (!out) {
        engine::log::error("files: cannot add to {}", target.string());
        return "cannot add to " + target.string();
    }
    return {};
}

std::string FileManager::DeleteFile(const fs::path& path, std::string_view name) {
    if (!plainName(name)) return refused(name);
    std::error_code error;
    fs::remove(path / name, error);
    if (error) {
        engine::log::error("files: cannot remove {}: {}", (path / name).string(), error.message());
        return "cannot remove " + (path / name).string() + ": " + error.message();
    }
    return {};
}

}  // namespace editor
