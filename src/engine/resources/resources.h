#pragma once
/// The game's files, found by their path below the resource folders: a `--data` folder first, then the shipped
/// `data/`, then what the build made from `art/` and `sound/` (pictures, audio). Pictures are found by name.
#include "engine/draw/picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class Resources {
public:
    /// `dataFolders` are searched in order; `assets` holds Pictures/ (atlas indexes and pages) and Audio/.
    Resources(std::vector<std::filesystem::path> dataFolders, std::filesystem::path assets);
    ~Resources();

    /// The file at a relative path ("Templates/Kit/Frame.json"), or nothing.
    std::optional<std::filesystem::path> locate(std::string_view relative) const;
    bool exists(std::string_view relative) const { return locate(relative).has_value(); }
    /// The whole text; a missing file throws `DataError` naming it.
    std::string readText(std::string_view relative) const;
    /// The relative paths of the files below a folder with that ending, across every resource folder, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

    /// A picture by name ("kit/kit/frame"); a missing one throws `DataError`.
    const Picture& picture(std::string_view name) const;
    const Picture* findPicture(std::string_view name) const;
    std::vector<std::string> pictureNames() const;
    /// Adds a picture that arrived as PNG bytes, `width` by `height` pixels, drawn at that size in design pixels.
    /// The bytes are decoded only when the picture is first drawn; an undecodable picture draws transparent. A
    /// picture of that name made this way before takes the new one's place (its users see the new one).
    const Picture& addPicture(const std::string& name, std::string png, int width, int height);

    const std::vector<std::filesystem::path>& dataFolders() const { return dataFolders_; }
    const std::filesystem::path& assets() const { return assets_; }

private:
    void readPictureIndexes();
    void readIndex(const std::filesystem::path& index, const std::string& sheet);

    std::vector<std::filesystem::path> dataFolders_;
    std::filesystem::path assets_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace engine
