#pragma once
/// The booster banner of the level screen (template "Win/SkillBg", under the level's Canvas): while a booster or
/// the panda is being aimed, the screen darkens a little and a dark pill shows the booster's icon and what it does.
/// The board still takes the touch beneath it. Publishes itself in `action`.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <array>

namespace engine {
class Node;
}

namespace hud {

class SkillBg final : public engine::Component {
public:
    static inline engine::Ref<SkillBg> action;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Shows the darkened screen and the banner.
    void OpenSkill(bool isPanda);
    /// Shows the icon and the explanation of a booster by its number in the level (1 spoon, 2 dropper, 3 brush,
    /// 4 shuffle, 5 cream); another number shows nothing.
    void ShowSkillIcon(int put_SkillType);
    /// Hides every icon, the explanation and the darkening.
    void CloseSkill(bool bAnimation, bool isPanda);

private:
    engine::Node* maskBg = nullptr;
    engine::Node* banner = nullptr;
    engine::Node* game_remark = nullptr;
    engine::Node* SKILLREMARK = nullptr;
    // By booster number less one.
    std::array<engine::Node*, 5> icons{};
};

}  // namespace hud
