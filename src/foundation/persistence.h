#pragma once
/// Components that keep their object across scene loads, and the rule of the persistent ones: the first instance
/// stays and publishes itself, any later copy (the same scene loaded again) destroys its object.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace foundation {

/// Keeps `component`'s root across loads and publishes it in `slot`, unless another instance holds the slot: then
/// the copy's root is destroyed and the answer is false.
template <typename T>
bool keepFirstInstance(T& component, engine::Ref<T>& slot) {
    if (T* first = slot.get(); first && first != &component) {
        component.node().root().destroy();
        return false;
    }
    slot = engine::Ref<T>(component);
    component.node().root().keepAcrossLoads();
    return true;
}

/// Its only effect: its object survives scene loads.
class DontDestroyOnload final : public engine::Component {
public:
    void awake() override;
};

/// Destroys its object `Time` seconds after it starts.
class DeadTime final : public engine::Component {
public:
    float Time = 1;
    void configure(const engine::Fields& fields) override;
    void start() override;
};

}  // namespace foundation
