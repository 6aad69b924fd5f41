#pragma once
/// The base of components that live on the one persistent host object, which survives scene loads.
///
///     class CoroutineController : public DDOLSingleton<CoroutineController> { ... };
///     CoroutineController::Instance().startRoutine(...);
///
/// `Instance` finds the host by its name, or makes it and keeps it across loads, then adds the component to it. The
/// component is held weakly: once the host is gone (the world ends), the next `Instance` makes a new one.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/world.h"

#include <string_view>

namespace foundation {

/// The root that carries every persistent component of this kind.
inline constexpr std::string_view persistentHostName = "PersistentHost";

template <typename T>
class DDOLSingleton : public engine::Component {
public:
    static T& Instance() {
        if (T* kept = slot().get()) return *kept;
        engine::World& world = engine::world();
        engine::Node* host = world.find(persistentHostName);
        if (!host) {
            host = &world.createRoot(std::string(persistentHostName));
            host->keepAcrossLoads();
        }
        T* component = host->get<T>();
        if (!component) component = &host->add<T>();
        slot() = engine::Ref<T>(component);
        return *component;
    }

protected:
    void onDestroy() override {
        if (slot().get() == this) slot().reset();
    }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> kept;
        return kept;
    }
};

}  // namespace foundation
