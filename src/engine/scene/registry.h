#pragma once
/// The components that data files may name, by their capitalised key ("Image", "Button", "CandyObj").
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

/// Registers a component kind; registering a name twice is an error.
void registerComponent(std::string name, ComponentFactory factory);
template <typename T>
void registerComponent(std::string name) {
    registerComponent(std::move(name), []() -> std::unique_ptr<Component> { return Component::makeComponent<T>(); });
}
/// The factory and the stable copy of the name, or null.
std::pair<const ComponentFactory*, const char*> findComponent(std::string_view name);
bool isRegistered(std::string_view name);

}  // namespace engine
