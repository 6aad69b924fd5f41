/*
 * Answers a developer address with a request object, whether the data comes from disk or from the
 * web. File addresses are read on the spot and return already finished: status 200 with the text,
 * 404 when the file cannot be read, 0 when the path is refused.
 */
#include "devtools/developer_download.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/data_manager.h"
#include "platform/files.h"
#include "platform/http.h"

#include <filesystem>

namespace devtools {
namespace fs = std::filesystem;
using foundation::DataManager;

namespace {

constexpr std::string_view fileScheme = "file://";

/// The file below one of the data folders that the path names, or nothing.
std::optional<fs::path> insideDataFolders(const fs::path& asked) {
    // Tested on the path as written, because resolving it would remove the ".." parts:
    // "data/x/../y" is refused even though it ends inside "data".
    for (const auto& part : asked)
        if (part == "..") return std::nullopt;
    if (!DataManager::Instance().attached()) return std::nullopt;
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist, so a missing file gets as far as
    // the 404 answer.
    const fs::path file = fs::weakly_canonical(asked, error);
    if (error) return std::nullopt;
    for (const fs::path& folder : DataManager::Instance().resources().dataFolders()) {
        const fs::path root = fs::weakly_canonical(folder, error);
        if (error) continue;
        // Compares whole path components, not characters: the root "/data/game" matches
        // "/data/game/a.json" but not "/data/game2/a.json". The root folder itself is excluded by
        // the second test below.
        const auto [end, _] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        if (end == root.end() && file != root) return file;
    }
    return std::nullopt;
}

std::shared_ptr<const platform::HttpRequest> readFile(const std::string& address) {
    auto request = std::make_shared<platform::HttpRequest>(address);
    const fs::path asked(address.substr(fileScheme.size()));
    const auto file = insideDataFolders(asked);
    if (!file) {
        engine::log::error("refused the developer download {}: only files below the data folder may be read", address);
        request->finish(0, {}, "refused: outside the data folder");
        return request;
    }
    const platform::Files files(file->parent_path());
    if (auto text = files.readText(file->filename())) {
        request->finish(200, std::move(*text), {});
    } else {
        request->finish(404, {}, "cannot read " + file->string());
    }
    return request;
}

}  // namespace

std::shared_ptr<const platform::HttpRequest> developerDownload(const std::string& address) {
    if (address.starts_with(fileScheme)) return readFile(address);
    if (!DataManager::web) return nullptr;
    return DataManager::web->get(address);
}

}  // namespace devtools
