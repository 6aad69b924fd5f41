#pragma once
/// The in-level test panel: three buttons that win the level at once (recording the stars and score reached so
/// far), lose it (the lose panel), or skip to the next level. The level scene carries it only for developers.
///
/// Its buttons are its children "Victory", "Failure" and "NextLevel". The win's finale hides it.
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace devtools {

class CDKeyLevel final : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void OnClickVictoryBtn();
    void OnClickFailureBtn();
    void OnClickNextLevelBtn();
    void CloseCDKeyPanel();

private:
    engine::Node* m_VictoryButton = nullptr;
    engine::Node* m_FailureButton = nullptr;
    engine::Node* m_NextLevelButton = nullptr;
};

}  // namespace devtools
