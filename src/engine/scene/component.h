#pragma once
/// A behaviour attached to a node. The engine calls its hooks in the order of the step:
///
///   configure (from data) → awake → onEnable → start (once, before the first update) → update → lateUpdate
///   → onDisable → onDestroy
///
/// Hooks that throw are caught and logged; the exception ends only that hook. A component reaches its node with
/// `node()`, other components with `get<T>()`, and starts routines with `startRoutine`, which end with it.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

class Node;
class Fields;
class DrawList;

class Component : public Object {
public:
    ~Component() override;

    Node& node() const { return *node_; }
    template <typename T>
    T* get() const;
    template <typename T>
    T& require() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its node active with all its parents.
    bool isActiveAndEnabled() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// The name for messages: the registered component name, else the C++ type.
    std::string typeName() const;

    /// Makes a component of class T and notes which of the per-step hooks its class has, so that the step skips
    /// the components that would do nothing. A component made otherwise is called every step.
    template <typename T, typename... Args>
    static std::unique_ptr<T> makeComponent(Args&&... args);

    // Hooks.
    /// Reads the component's fields from data, before awake. Throw `DataError` through `fields.fail` on bad data.
    virtual void configure(const Fields& fields);
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    /// Adds what the component shows. Called only when a picture is wanted.
    virtual void draw(DrawList& /*list*/) const {}
    /// Called once every component of the node has drawn, before its children, with the index of the node's first
    /// vertex in the list: an effect changes what its node drew here.
    virtual void afterNodeDrawn(DrawList& /*list*/, std::size_t /*firstVertex*/) const {}
    /// Called after the node's children have drawn: a mask ends its clip here.
    virtual void drawAfterChildren(DrawList& /*list*/) const {}
    /// The size a node takes from this component when its data gives none: a picture's own size.
    virtual std::optional<Vec2> naturalSize() const { return std::nullopt; }

private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    const char* registeredName_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;    // onEnable was called and onDisable not yet
    bool ownUpdate_ = true;      // the class has its own update
    bool ownLateUpdate_ = true;  // the class has its own lateUpdate
};

/// Whether class T, or a class between it and Component, declares its own `update`; an override that cannot be
/// seen from here counts as one.
template <typename T>
constexpr bool hasOwnUpdate() {
    if constexpr (requires { &T::update; }) return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    return true;
}
template <typename T>
constexpr bool hasOwnLateUpdate() {
    if constexpr (requires { &T::lateUpdate; }) return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    return true;
}

template <typename T, typename... Args>
std::unique_ptr<T> Component::makeComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    made->ownUpdate_ = hasOwnUpdate<T>();
    made->ownLateUpdate_ = hasOwnLateUpdate<T>();
    return made;
}

}  // namespace engine

#include "engine/scene/node.h"

namespace engine {

template <typename T>
T* Component::get() const {
    return node_->get<T>();
}

template <typename T>
T& Component::require() const {
    return node_->require<T>();
}

}  // namespace engine
