/*
 * Chooses the folder for saved games and keeps it to one process at a time with a lock on a file
 * inside it. `resolve` only works out a path; `open` creates the folder and takes the lock, and
 * the SaveFolder it returns owns the descriptor that holds it. A descriptor of -1 marks an object
 * that owns nothing, which is how a moved-from one is left and what `release` checks first.
 */
#include "platform/save_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "vantrope";
// `mkdtemp` replaces the six X characters, which must stay at the end of the name.
constexpr std::string_view temporaryPattern = "vantrope-XXXXXX";
constexpr mode_t lockFileMode = 0644;

// An empty HOME counts as unset; then the user database is asked, and the current folder is the
// last resort.
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const auto* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

/// The id of the process that holds the lock, as it wrote it into the lock file.
std::string holderOf(int fd) {
    char text[32] = {};
    // Reads from offset 0 whatever the file position. A failed or empty read gives an empty text,
    // and the message in `open` then leaves the process out.
    const auto got = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

// The file is emptied first, because a shorter id would leave the tail of a longer one: "678"
// written over "12345" would read as 678 and then a stray 5. Failure is only logged, since the
// lock does not depend on this text.
void writeHolder(int fd) {
    const auto text = std::to_string(getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) < 0) {
        engine::log::info("Cannot note this process in the save folder's lock file: {}", std::strerror(errno));
    }
}

}  // namespace

// With XDG_DATA_HOME=/data the result is /data/vantrope; with a relative value such as "data" the
// variable is ignored and the home folder is used.
fs::path SaveFolder::resolve(std::string_view chosen) {
    if (!chosen.empty()) {
        std::error_code error;
        auto absolute = fs::absolute(fs::path(chosen), error);
        return error ? fs::path(chosen) : absolute;
    }
    // The data-home variable counts only when it holds an absolute path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / folderName;
    }
    return homeFolder() / ".local" / "share" / folderName;
}

std::optional<SaveFolder> SaveFolder::open(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        engine::log::error("Cannot create the save folder {}: {}", folder.string(), error.message());
        return std::nullopt;
    }
    const auto lockFile = folder / lockFileName;
    // Opened without truncating, since the file may hold the id of the process that has the lock.
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs started later.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockFileMode);
    if (fd < 0) {
        engine::log::error("Cannot open the lock file {}: {}", lockFile.string(), std::strerror(errno));
        return std::nullopt;
    }
    // Fails at once instead of waiting. The kernel drops the lock when its process ends, so a lock
    // file left behind by a crash blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved now, because the read and the close below may overwrite errno.
        const int reason = errno;
        const auto holder = holderOf(fd);
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            engine::log::error("Another copy of the game{} is already using the save folder {}; close it first.",
                               holder.empty() ? "" : " (process " + holder + ")", folder.string());
        } else {
            engine::log::error("Cannot lock the save folder {}: {}", folder.string(), std::strerror(reason));
        }
        return std::nullopt;
    }
    writeHolder(fd);
    return SaveFolder(folder, fd, false);
}

std::optional<SaveFolder> SaveFolder::openTemporary() {
    std::error_code error;
    auto pattern = (fs::temp_directory_path(error) / temporaryPattern).string();
    // `mkdtemp` writes the final name into `pattern`, so from here on it is the real path.
    if (error || !::mkdtemp(pattern.data())) {
        engine::log::error("Cannot create a temporary save folder: {}", error ? error.message() : std::strerror(errno));
        return std::nullopt;
    }
    auto folder = open(pattern);
    if (!folder) {
        fs::remove_all(pattern, error);
        return std::nullopt;
    }
    // Set only once the lock is held; from then on `release` deletes the folder.
    folder->temporary_ = true;
    return folder;
}

SaveFolder::SaveFolder(fs::path path, int lockFd, bool temporary)
    : path_(std::move(path)), lockFd_(lockFd), temporary_(temporary) {}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : path_(std::move(other.path_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      temporary_(std::exchange(other.temporary_, false)) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
    // Without this test, self-assignment would release the folder the object is meant to keep.
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        temporary_ = std::exchange(other.temporary_, false);
    }
    return *this;
}

SaveFolder::~SaveFolder() {
    release();
}

void SaveFolder::release() {
    if (lockFd_ < 0) return;
    // Only a folder from `openTemporary` is deleted; `open` passes false, so the player's own
    // folder stays.
    if (temporary_) {
        std::error_code error;
        fs::remove_all(path_, error);
        if (error)
            engine::log::error("Cannot remove the temporary save folder {}: {}", path_.string(), error.message());
    }
    ::close(std::exchange(lockFd_, -1));  // closing the lock file releases the lock
}

}  // namespace platform
