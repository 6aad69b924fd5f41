/*
 * Turns template and scene files into node trees in two stages. First the JSON is expanded: each
 * "use" is replaced by a copy of the named template with the user's changes merged in, and the
 * result is cached by name. Then build walks the expanded JSON and makes new nodes and components
 * on every call. The cached JSON is what the Fields handed to components point into, so clearing
 * the caches goes together with a new lasting number.
 */
#include "engine/scene/loader.h"

#include "engine/core/error.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Every lower-case key that build reads must stand here, or files that use it are refused as
// having an unknown key.
const std::initializer_list<std::string_view> nodeKeys = {"name",     "children", "active", "pos",    "scale",
                                                          "rotation", "size",     "pivot",  "anchor", "stretch",
                                                          "order",    "alpha",    "tint",   "use",    "set"};

bool isComponentKey(const std::string& key) {
    // The case of the first letter tells the two kinds of key apart: "Image" names a component,
    // "size" a property of the node. The cast is needed because isupper is undefined for negative
    // char values.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

/// Merges `patch` over `target`: objects key by key, `null` removes, `children` are appended.
void mergeOver(Json& target, const Json& patch) {
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
            target.erase(key);
        } else if (key == "children" && target.contains("children")) {
            // Appending keeps the children the target already has, in front of the new ones.
            for (const auto& child : value) target["children"].push_back(child);
        } else if (value.is_object() && target.contains(key) && target[key].is_object() && key != "set") {
            // Only the keys named in the patch change: {"a": 1, "b": 2} patched with {"b": 3}
            // becomes {"a": 1, "b": 3}. Lists other than children, texts and numbers are replaced
            // whole.
            mergeOver(target[key], value);
        } else {
            target[key] = value;
        }
    }
}

// Follows names separated by slashes, so "Panel/Title" is the child Title of the child Panel. An
// empty path gives the object itself. Among siblings of the same name the first one wins, and a
// child without a name answers to "Node".
Json* descendant(Json& object, std::string_view path) {
    Json* at = &object;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!at->contains("children")) return nullptr;
        auto& children = (*at)["children"];
        const auto found = std::find_if(children.begin(), children.end(), [name](const Json& child) {
            return child.value("name", std::string("Node")) == name;
        });
        if (found == children.end()) return nullptr;
        at = &*found;
    }
    return at;
}

std::string nameOf(const Json& object) {
    return object.is_object() ? object.value("name", std::string("Node")) : "?";
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): its moves are those of a string and a JSON value, which cannot throw
struct Loader::Expanded {
    std::string file;
    Json json;  // an object for a template, a list for a scene
};

namespace {

/// A number that no loader's data has had before.
std::uint64_t newLasting() {
    static std::uint64_t last = 0;
    // The first number is 1, because 0 tells Fields that a value is not lasting.
    return ++last;
}

}  // namespace

Loader::Loader(const Resources& resources) : resources_(resources), lasting_(newLasting()) {}
Loader::~Loader() = default;

void Loader::forget() {
    templates_.clear();
    scenes_.clear();
    // Values kept by readOnce are found by address and number. New JSON may land at an old
    // address, so without a new number a stale value could be returned for it.
    lasting_ = newLasting();
}

std::vector<std::string> Loader::templateNames() const {
    std::vector<std::string> names;
    for (auto name : resources_.list("Templates", ".json")) {
        // "Templates/Kit/Frame.json" becomes "Kit/Frame", the form that "use" and buildTemplate
        // take.
        name = name.substr(std::string_view("Templates/").size());
        names.push_back(name.substr(0, name.size() - std::string_view(".json").size()));
    }
    return names;
}

namespace {

Json parseFile(const Resources& resources, const std::string& file) {
    try {
        return Json::parse(resources.readText(file), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The parser's message gives only a position in the text, so the file is added here.
        throw DataError(file + ": " + error.what());
    }
}

}  // namespace

/// Replaces `use` and `set` below `object` by what they stand for.
class Expander {
public:
    Expander(std::string file, std::function<const Json&(std::string_view)> expandTemplate)
        : file_(std::move(file)), template_(std::move(expandTemplate)) {}

    // Returns an expanded copy and leaves its input alone. `where` is the path of the parents and
    // serves only the messages.
    Json expand(const Json& object, const std::string& where) {
        if (!object.is_object()) throw DataError(file_ + ": " + where + ": an object must be {...}");
        const std::string here = where.empty() ? nameOf(object) : where + "/" + nameOf(object);
        Json result;
        if (object.contains("use")) {
            if (!object["use"].is_string()) throw DataError(file_ + ": " + here + ": \"use\" must name a template");
            // This copies the cached template, so the merges below change this use alone and not
            // later ones.
            result = template_(object["use"].get<std::string>());
            Json own = object;
            own.erase("use");
            own.erase("set");
            // The template's children are already expanded, so only the user's own need it, and
            // that must happen before the two lists are joined.
            if (own.contains("children")) own["children"] = expandChildren(own["children"], here);
            if (!result.contains("children")) result["children"] = Json::array();
            mergeOver(result, own);
            // Applied last, so its paths can also reach children that this object added, and its
            // values win over those merged just before.
            if (object.contains("set")) applySet(result, object["set"], here);
        } else {
            if (object.contains("set")) throw DataError(file_ + ": " + here + ": \"set\" needs \"use\"");
            result = object;
            if (result.contains("children")) result["children"] = expandChildren(result["children"], here);
        }
        return result;
    }

private:
    Json expandChildren(const Json& children, const std::string& where) {
        if (!children.is_array()) throw DataError(file_ + ": " + where + ": \"children\" must be a list");
        Json expanded = Json::array();
        for (const auto& child : children) expanded.push_back(expand(child, where));
        return expanded;
    }

    void applySet(Json& result, const Json& set, const std::string& where) {
        if (!set.is_object()) throw DataError(file_ + ": " + where + ": \"set\" must map paths to changes");
        for (const auto& [path, patch] : set.items()) {
            // The path is looked up afresh for each entry, in file order, so an entry can reach
            // children that an earlier one appended.
            Json* target = descendant(result, path);
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): built once, as the load gives up
            if (!target) throw DataError(file_ + ": " + where + ": \"set\" names no node \"" + path + "\"");
            Json expandedPatch = patch;
            // A patch may bring children that use templates themselves; they are expanded before
            // they join the tree.
            if (patch.contains("children")) expandedPatch["children"] = expandChildren(patch["children"], where);
            if (!target->contains("children") && expandedPatch.contains("children"))
                (*target)["children"] = Json::array();
            mergeOver(*target, expandedPatch);
        }
    }

    std::string file_;
    std::function<const Json&(std::string_view)> template_;
};

const Loader::Expanded& Loader::expandedTemplate(std::string_view name) {
    if (const auto found = templates_.find(name); found != templates_.end()) return *found->second;
    const std::string wanted(name);
    // The list holds the templates being expanded right now. If A uses B and B uses A, the second
    // request for A finds it there and fails instead of recursing without end.
    if (std::find(expanding_.begin(), expanding_.end(), wanted) != expanding_.end())
        throw DataError("the template " + wanted + " uses itself");
    const std::string file = "Templates/" + wanted + ".json";
    if (!resources_.exists(file)) throw DataError("no template " + wanted + " (" + file + ")");
    expanding_.push_back(wanted);
    auto expanded = std::make_unique<Expanded>();
    expanded->file = file;
    try {
        // Nested templates come back through this same method, so each is expanded once and then
        // served from the cache.
        Expander expander(file, [this](std::string_view used) -> const Json& { return expandedTemplate(used).json; });
        expanded->json = expander.expand(parseFile(resources_, file), "");
    } catch (...) {
        // Without this, a template that failed once would be reported as using itself on the next
        // try.
        expanding_.pop_back();
        throw;
    }
    expanding_.pop_back();
    // The cache holds pointers, so the returned reference stays valid while other templates are
    // added, until forget clears them.
    return *templates_.emplace(wanted, std::move(expanded)).first->second;
}

const Loader::Expanded& Loader::expandedScene(std::string_view name) {
    if (const auto found = scenes_.find(name); found != scenes_.end()) return *found->second;
    const std::string file = "Scenes/" + std::string(name) + ".json";
    if (!resources_.exists(file)) throw DataError("no scene " + std::string(name) + " (" + file + ")");
    const Json roots = parseFile(resources_, file);
    if (!roots.is_array()) throw DataError(file + ": a scene is a list of objects");
    auto expanded = std::make_unique<Expanded>();
    expanded->file = file;
    expanded->json = Json::array();
    Expander expander(file, [this](std::string_view used) -> const Json& { return expandedTemplate(used).json; });
    for (const auto& root : roots) expanded->json.push_back(expander.expand(root, ""));
    // The scene is stored only after every root has expanded, so a failure leaves no half-made
    // scene in the cache.
    return *scenes_.emplace(std::string(name), std::move(expanded)).first->second;
}

namespace {

/// Builds one node and those below it from an expanded object.
std::unique_ptr<Node> build(const Json& object, const std::string& file, const std::string& parentPath,
                            std::uint64_t lasting) {
    auto node = std::make_unique<Node>(nameOf(object));
    const std::string path = parentPath.empty() ? node->name() : parentPath + "/" + node->name();
    const Fields fields(&object, file + ": " + path, lasting);
    // Effects build their templates many times a second: the keys are read in place, not copied out.
    static const Json noKeys = Json::object();
    const Json& keyed = object.is_object() ? object : noKeys;
    // A misspelt property fails the load here instead of being ignored; component names are
    // checked further down, against the registry.
    for (const auto& entry : keyed.items())
        if (!isComponentKey(entry.key()) && std::find(nodeKeys.begin(), nodeKeys.end(), entry.key()) == nodeKeys.end())
            fields.fail("unknown key \"" + entry.key() + "\"");

    node->setActive(fields.flag("active", true));
    node->setPosition(fields.vec2("pos", {0, 0}));
    node->setScale(fields.vec2("scale", {1, 1}));
    node->setRotation(fields.number("rotation", 0));
    node->setPivot(fields.vec2("pivot", {0.5f, 0.5f}));
    node->setAnchor(fields.vec2("anchor", {0.5f, 0.5f}));
    const std::string stretch = fields.text("stretch");
    if (stretch != "" && stretch != "x" && stretch != "y" && stretch != "xy")
        fields.fail("\"stretch\" must be \"x\", \"y\" or \"xy\"");
    // "xy" contains both letters and stretches both ways; an absent or empty text stretches
    // neither.
    node->setStretch(stretch.find('x') != std::string::npos, stretch.find('y') != std::string::npos);
    if (fields.has("order")) node->setOrder(fields.integer("order", 0));
    node->setAlpha(fields.number("alpha", 1));
    node->setTint(fields.color("tint", Color::white()));
    // Remembered for the component loop: a size given in the data is never replaced by a
    // component's natural size.
    const bool sized = fields.has("size");
    if (sized) node->setSize(fields.vec2("size", {100, 100}));

    // The JSON keeps its key order, so components are added in the order written, with a
    // template's own before those its user adds.
    for (const auto& entry : keyed.items()) {
        const std::string& key = entry.key();
        if (!isComponentKey(key)) continue;
        const auto [factory, registeredName] = findComponent(key);
        if (!factory) fields.fail("no component named " + key);
        auto component = (*factory)();
        Component& added = node->addComponent(std::move(component), registeredName);
        // The fields are read before naturalSize is asked, since the size can depend on them, as
        // with the picture to show.
        added.configure(fields.child(key));
        if (!sized)
            if (auto natural = added.naturalSize()) node->setSize(*natural);
    }
    if (fields.has("children")) {
        // The check above must come first: indexing a constant JSON object with a key it lacks is
        // undefined.
        const auto& children = object["children"];
        if (!children.is_array()) fields.fail("\"children\" must be a list");
        for (const auto& child : children) node->attachChild(build(child, file, path, lasting));
    }
    return node;
}

}  // namespace

std::unique_ptr<Node> Loader::buildTemplate(std::string_view name) {
    const Expanded& expanded = expandedTemplate(name);
    // The nodes are new on each call and belong to the caller; only the expanded JSON is shared.
    return build(expanded.json, expanded.file, "", lasting_);
}

std::vector<std::unique_ptr<Node>> Loader::buildScene(std::string_view name) {
    const Expanded& expanded = expandedScene(name);
    std::vector<std::unique_ptr<Node>> roots;
    for (const auto& root : expanded.json) roots.push_back(build(root, expanded.file, "", lasting_));
    return roots;
}

void Loader::prepareScene(std::string_view name) {
    // Does the reading, parsing and expanding ahead of time, so that a later buildScene of this
    // name only has to build nodes. Errors in the files' structure show up here, but a wrong
    // property or an unknown component only when the scene is built.
    expandedScene(name);
}

}  // namespace engine
