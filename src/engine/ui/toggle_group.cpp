/*
 * Looks its toggles up in the tree on each call and switches off the surplus ones, silently in
 * `awake` but telling their listeners in `exclude`.
 */
#include "engine/ui/toggle_group.h"

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::awake() {
    // Of toggles off, on, on, the second stays on.
    if (Toggle* first = current())
        for (Toggle* toggle : toggles())
            if (toggle != first) toggle->setOn(false, /*notify=*/false);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> own;
    // The search also enters nested groups, whose toggles report a nearer group.
    for (Toggle* toggle : node().getAllInChildren<Toggle>(/*includeInactive=*/true))
        if (toggle->group() == this) own.push_back(toggle);
    return own;
}

Toggle* ToggleGroup::current() const {
    for (Toggle* toggle : toggles())
        if (toggle->on()) return toggle;
    return nullptr;
}

void ToggleGroup::exclude(const Toggle& kept) {
    for (Toggle* toggle : toggles())
        if (toggle != &kept) toggle->setOn(false);
}

}  // namespace engine
