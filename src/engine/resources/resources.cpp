/*
 * Finds game files by relative path and keeps the table of named pictures. Lookups try the data
 * folders in their given order and then the assets, so an earlier folder's file hides a later one
 * of the same path. The constructor reads the picture indexes under the assets once; further
 * pictures can be added from memory. `pages_` owns the textures while pictures hold plain pointers
 * to them, so a page has to outlive the pictures cut from it.
 */
#include "engine/resources/resources.h"

#include "engine/core/error.h"
#include "engine/draw/texture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> dataFolders, fs::path assets)
    : dataFolders_(std::move(dataFolders)), assets_(std::move(assets)) {
    readPictureIndexes();
}

Resources::~Resources() = default;

std::optional<fs::path> Resources::locate(std::string_view relative) const {
    // Resource paths are relative and stay inside their folder.
    const fs::path wanted(relative);
    // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    if (wanted.is_absolute() || std::any_of(wanted.begin(), wanted.end(), [](const fs::path& p) { return p == ".."; }))
        return std::nullopt;
    for (const auto& folder : dataFolders_)
        if (fs::path candidate = folder / wanted; fs::is_regular_file(candidate)) return candidate;
    if (fs::path candidate = assets_ / wanted; fs::is_regular_file(candidate)) return candidate;
    return std::nullopt;
}

std::string Resources::readText(std::string_view relative) const {
    const auto file = locate(relative);
    if (!file) throw DataError("missing file " + std::string(relative));
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file marks only `text` as failed, so it
    // comes back as an empty string.
    if (!in && !in.eof()) throw DataError("cannot read " + file->string());
    return text.str();
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) const {
    // The set sorts the paths and merges those found in several folders. They are relative to the
    // root, not to `folder`, so they can be passed straight to `readText`.
    std::set<std::string> found;
    auto search = [&](const fs::path& root) {
        const fs::path below = root / folder;
        if (!fs::is_directory(below)) return;
        for (const auto& entry : fs::recursive_directory_iterator(below))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                found.insert(fs::relative(entry.path(), root).generic_string());
    };
    for (const auto& root : dataFolders_) search(root);
    search(assets_);
    return {found.begin(), found.end()};
}

const Picture* Resources::findPicture(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

const Picture& Resources::picture(std::string_view name) const {
    if (const Picture* found = findPicture(name)) return *found;
    throw DataError("no picture named \"" + std::string(name) + "\"");
}

// A name already in use has its entry overwritten, but its former page stays in `pages_`, so
// textures handed out earlier remain valid.
const Picture& Resources::addPicture(const std::string& name, std::string png, int width, int height) {
    pages_.push_back(std::make_unique<MemoryTexture>(std::move(png), width, height));
    Picture& made = pictures_[name];
    made.name = name;
    made.texture = pages_.back().get();
    made.pixels = {{0, 0}, {float(width), float(height)}};
    made.size = {float(width), float(height)};
    // An overwritten entry may still hold the slice of the picture before it.
    made.slice.reset();
    return made;
}

std::vector<std::string> Resources::pictureNames() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : pictures_) names.push_back(name);
    return names;
}

void Resources::readPictureIndexes() {
    const fs::path root = assets_ / "Pictures";
    if (!fs::is_directory(root)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path sheet = fs::relative(entry.path(), root);
        // The path without its extension becomes the prefix of the picture names: "ui/icons.json"
        // with an entry "star" gives "ui/icons/star".
        sheet.replace_extension();
        readIndex(entry.path(), sheet.generic_string());
    }
}

void Resources::readIndex(const fs::path& index, const std::string& sheet) {
    try {
        std::ifstream in(index);
        const auto data = nlohmann::json::parse(in);
        // An index numbers its pages from 0, while `pages_` holds those of all sheets. With 3
        // pages already held, page 1 of this index is `pages_[4]`.
        const std::size_t firstPage = pages_.size();
        for (const auto& page : data.at("pages")) {
            const auto& size = page.at("size");
            pages_.push_back(std::make_unique<FileTexture>(index.parent_path() / page.at("file").get<std::string>(),
                                                           size.at(0).get<int>(), size.at(1).get<int>()));
        }
        const std::string namePrefix = sheet + "/";
        for (const auto& [name, entry] : data.at("pictures").items()) {
            const auto& rect = entry.at("rect");
            const auto& size = entry.at("size");
            Picture picture;
            picture.name = namePrefix + name;
            picture.texture = pages_.at(firstPage + entry.at("page").get<std::size_t>()).get();
            const Vec2 at{rect.at(0).get<float>(), rect.at(1).get<float>()};
            // The index stores a corner and a size, and `pixels` holds two corners: 10, 20, 30, 40
            // becomes (10, 20) to (40, 60).
            picture.pixels = {at, at + Vec2{rect.at(2).get<float>(), rect.at(3).get<float>()}};
            picture.size = {size.at(0).get<float>(), size.at(1).get<float>()};
            if (entry.contains("slice")) {
                const auto& slice = entry.at("slice");
                picture.slice = std::array<float, 4>{slice.at(0).get<float>(), slice.at(1).get<float>(),
                                                     slice.at(2).get<float>(), slice.at(3).get<float>()};
            }
            // Keeps the first picture of a name, where `addPicture` replaces it.
            pictures_.emplace(picture.name, std::move(picture));
        }
    } catch (const nlohmann::json::exception& error) {
        // Malformed JSON, a missing key and a value of the wrong type all end here. The error
        // gains the file's path and leaves through the constructor, so no `Resources` is made.
        throw DataError(index.string() + ": " + error.what());
    }
}

}  // namespace engine
