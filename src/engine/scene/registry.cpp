/*
 * Keeps one table from component names to the factories that make them.
 */
#include "engine/scene/registry.h"

#include "engine/core/error.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so registering during static initialisation works too.
std::map<std::string, ComponentFactory, std::less<>>& factories() {
    static std::map<std::string, ComponentFactory, std::less<>> registered;
    return registered;
}

}  // namespace

void registerComponent(std::string name, ComponentFactory factory) {
    if (!factories().emplace(name, std::move(factory)).second)
        throw Error("the component " + name + " is registered twice");
}

std::pair<const ComponentFactory*, const char*> findComponent(std::string_view name) {
    const auto found = factories().find(name);
    if (found == factories().end()) return {nullptr, nullptr};
    // Map entries stay put as others are added, so both pointers remain valid.
    return {&found->second, found->first.c_str()};
}

bool isRegistered(std::string_view name) {
    return findComponent(name).first != nullptr;
}

}  // namespace engine
