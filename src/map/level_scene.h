#pragma once
/// The map scene's own component: the way from the map into a level.
#include "engine/scene/component.h"

namespace map {

class LevelScene final : public engine::Component {
public:
    /// Goes to the level scene for the level selected.
    static void SelectLevel();
};

}  // namespace map
