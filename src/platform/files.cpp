/*
 * Reads, writes and removes files below a data folder, using POSIX descriptors for contents and
 * std::filesystem for the rest. Paths go through resolve() first, and failures come back as return
 * values. Writing builds a complete temporary file and renames it over the target, so the order of
 * its steps carries the guarantee.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t writtenFileMode = 0644;
constexpr std::size_t readChunkBytes = 64 * 1024;

std::string systemError() {
    return std::strerror(errno);
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Takes ownership of the descriptor. A negative one, from a failed open, is accepted and never
    // closed.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    /// Closes now, reporting the result: a failed close can mean that written data never reached the disk.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// write() may take only part of the data: if 60 of 100 bytes go out, the loop continues with the
// other 40. A signal interruption is retried, and a result of zero counts as failure so that the
// loop cannot spin forever.
bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const auto written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Appends chunks until read() returns 0, the end of the file. After a failure, text may hold a
// partial result, which readText() discards.
bool readAll(int fd, std::string& text) {
    char buffer[readChunkBytes];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

/// Makes a rename inside `folder` durable.
bool syncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace

Files::Files(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

fs::path Files::resolve(const fs::path& path) const {
    return path.is_absolute() ? path : dataFolder_ / path;
}

bool Files::exists(const fs::path& path) const {
    // The error_code overloads of the filesystem calls report through this object instead of
    // throwing.
    std::error_code error;
    return fs::exists(resolve(path), error);
}

bool Files::remove(const fs::path& path) const {
    std::error_code error;
    fs::remove_all(resolve(path), error);
    if (error) engine::log::error("Cannot remove {}: {}", resolve(path).string(), error.message());
    return !error;
}

bool Files::createFolders(const fs::path& path) const {
    std::error_code error;
    fs::create_directories(resolve(path), error);
    if (error) engine::log::error("Cannot create the folder {}: {}", resolve(path).string(), error.message());
    return !error;
}

std::optional<std::string> Files::readText(const fs::path& path) const {
    const auto file = resolve(path);
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    if (fd.get() >= 0 && readAll(fd.get(), text)) return text;
    engine::log::error("Cannot read {}: {}", file.string(), systemError());
    return std::nullopt;
}

std::optional<std::vector<std::string>> Files::readLines(const fs::path& path) const {
    auto text = readText(path);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool Files::writeAtomically(const fs::path& path, std::string_view contents) const {
    const auto target = resolve(path);
    // A bare name such as "save.txt" has no parent path, so the current folder stands in for it.
    // The temporary file must share the target's folder because rename() cannot cross file
    // systems.
    const auto folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    auto temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

    // mkostemp() replaces the X characters in place, so temporary holds the real file name from
    // here on.
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        engine::log::error("Cannot write {}: {}", target.string(), systemError());
        return false;
    }
    // The chain stops at the first failure, leaving the old target untouched. The mode is set
    // because mkostemp() creates a file that only its owner can access. The data is synced and
    // closed before the rename; otherwise a crash could leave the new name on incomplete contents.
    const bool written = ::fchmod(fd.get(), writtenFileMode) == 0 && writeAll(fd.get(), contents) &&
                         ::fsync(fd.get()) == 0 && fd.close() && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        // Logged before the unlink, which could overwrite errno.
        engine::log::error("Cannot write {}: {}", target.string(), systemError());
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename has already happened, so the new contents are in place and a failed folder sync
    // is logged without failing the call.
    if (!syncFolder(folder)) engine::log::error("Cannot make the new {} durable: {}", target.string(), systemError());
    return true;
}

// "a\r\nb\n" gives "a" and "b", a lone "\n" gives one empty line, and an empty text gives no
// lines.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        // The last line had no line end, so nothing is left to remove.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace platform
