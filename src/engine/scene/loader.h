#pragma once
/// Builds nodes from the game's data: templates (`Templates/PATH.json`, one object) and scenes (`Scenes/NAME.json`,
/// a list of roots), as docs/content.md describes. `use` starts an object from a template, `set` changes the
/// template's descendants by path, and each capitalised key adds the registered component of that name.
/// Templates are read and expanded once, then built from memory.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Resources;

class Loader {
public:
    explicit Loader(const Resources& resources);
    ~Loader();

    /// A new tree, not yet attached or awake. Bad data throws `DataError` naming the file and the object.
    std::unique_ptr<Node> buildTemplate(std::string_view name);
    std::vector<std::unique_ptr<Node>> buildScene(std::string_view name);
    /// Reads and expands a scene's file without building it, so that the build itself is quick.
    void prepareScene(std::string_view name);
    /// The names of every template the resources hold ("Kit/Frame").
    std::vector<std::string> templateNames() const;
    /// Forgets what was read, so that changed files are read again.
    void forget();

private:
    struct Expanded;
    const Expanded& expandedTemplate(std::string_view name);
    const Expanded& expandedScene(std::string_view name);

    const Resources& resources_;
    /// Names the data read since the loader was made or last forgot, for what components keep of it.
    std::uint64_t lasting_;
    std::map<std::string, std::unique_ptr<Expanded>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<Expanded>, std::less<>> scenes_;
    std::vector<std::string> expanding_;  // the templates being expanded, to catch a template that uses itself
};

}  // namespace engine
