#pragma once
/// Makes the toggles below its node exclude each other: at most one is on. Toggles below a nested group belong to
/// that group instead.
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    /// Of the toggles that data switches on, the first keeps it.
    void awake() override;
    /// The toggles of this group, switched off or not, in tree order.
    std::vector<Toggle*> toggles() const;
    /// The toggle that is on, or null.
    Toggle* current() const;
    /// Switches off every other toggle of the group; a toggle calls this as it comes on.
    void exclude(const Toggle& kept);
};

}  // namespace engine
