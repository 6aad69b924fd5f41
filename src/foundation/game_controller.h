#pragma once
/// The global controller that outlives every scene: the toast, the inventory summary, the touch test, and how the
/// first run went (straight into a level, or to the map).
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
}

namespace foundation {

class GameController final : public engine::Component {
public:
    static inline engine::Ref<GameController> Instance;
    /// 1 when the first run went straight into a level, 2 when it went to the map, 3 once the exit confirmation
    /// reported the first run's exit.
    static inline int launchType = 0;

    void configure(const engine::Fields& fields) override;
    void awake() override;

    /// A short message over everything, from the toast template.
    void ShowToast(const std::string& message);
    void DestroyObj(engine::Node& panel);
    /// "1#" spoon "|2#" shuffle "|3#" brush "|4#" dropper "|5#" cream "|6#" first "|7#" second "|8#" third
    /// pre-level booster.
    static std::string GetSkillCount();
    /// The node whose collider holds the screen point (game-screen pixels), or null.
    static engine::Node* TouchChecker(engine::Vec2 screenPixel);

    std::string ShortMessageCanvasObj = "UI/ShortMessage";
};

}  // namespace foundation
