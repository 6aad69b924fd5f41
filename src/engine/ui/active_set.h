#pragma once
/// The switched-on components of one kind, kept as they are enabled and disabled, so that a query asked on every
/// touch (colliders under a point, shields over the pointer) looks at a short list instead of walking the tree.
#include "engine/core/ref.h"

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class ActiveSet {
public:
    static void add(T& component) {
        if (std::find(members().begin(), members().end(), Ref<T>(component)) == members().end())
            members().emplace_back(component);
    }
    static void remove(const T& component) {
        std::erase_if(members(), [&component](const Ref<T>& member) { return !member || member.get() == &component; });
    }
    /// The members still alive; those destroyed without being switched off read as null and are skipped.
    static std::vector<T*> alive() {
        std::vector<T*> found;
        for (const Ref<T>& member : members())
            if (T* live = member.get()) found.push_back(live);
        return found;
    }
    template <typename Visit>
    static void forEach(Visit visit) {
        for (std::size_t i = 0; i < members().size(); ++i)
            if (T* live = members()[i].get()) visit(*live);
    }

private:
    static std::vector<Ref<T>>& members() {
        static std::vector<Ref<T>> kept;
        return kept;
    }
};

}  // namespace engine
