#pragma once
/// The close mark on the booster banner: a press on it puts the booster being aimed away unused, as a second press
/// on the booster's own button does.
#include "engine/scene/component.h"

namespace hud {

class CloseImgScript final : public engine::Component {
public:
    void awake() override;
    /// Closes the open booster; nothing is spent.
    void CloseSkill();
};

}  // namespace hud
