/*
 * Wires three named child buttons to shortcuts that end or skip the level being played. The
 * children are looked up whenever the panel is enabled, and start binds their handlers, so it
 * relies on onEnable having run first. While enabled, the panel also lends PassLevel a callback
 * that hides it, and onDisable takes that callback back.
 */
#include "devtools/cdkey_level.h"

#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"
#include "foundation/scene_type.h"
#include "foundation/user_manager.h"
#include "session/pass_level.h"
#include "ui/ui.h"

namespace devtools {

using foundation::DataManager;

void CDKeyLevel::onEnable() {
    m_VictoryButton = node().child("Victory");
    m_FailureButton = node().child("Failure");
    m_NextLevelButton = node().child("NextLevel");
    // The callback holds a reference instead of a bare pointer, so calling it after the panel is
    // gone does nothing.
    session::PassLevel::CloseCDKeyPanelEvent = [self = engine::Ref<CDKeyLevel>(*this)] {
        if (CDKeyLevel* panel = self.get()) panel->CloseCDKeyPanel();
    };
    // There is no level after the last one.
    if (m_NextLevelButton) m_NextLevelButton->setActive(DataManager::iSelectNowLv < DataManager::iLevelMax);
}

void CDKeyLevel::onDisable() {
    session::PassLevel::CloseCDKeyPanelEvent = nullptr;
}

void CDKeyLevel::start() {
    const auto bind = [](engine::Node* button, std::function<void()> handler) {
        // A missing child, or one without a Button, is passed over, so the remaining buttons still
        // get their handlers.
        if (auto* pressed = button ? button->get<engine::Button>() : nullptr) pressed->onClick(std::move(handler));
    };
    bind(m_VictoryButton, [this] { OnClickVictoryBtn(); });
    bind(m_FailureButton, [this] { OnClickFailureBtn(); });
    bind(m_NextLevelButton, [this] { OnClickNextLevelBtn(); });
    if (!m_VictoryButton || !m_FailureButton || !m_NextLevelButton)
        engine::log::error("the test panel {} lacks one of its three buttons", node().path());
}

void CDKeyLevel::OnClickVictoryBtn() {
    session::PassLevel* level = session::PassLevel::action.get();
    // Leaves before anything is hidden or recorded when no level is running.
    if (!level) return;
    node().setActive(false);
    const board::LevelManager& model = board::LevelManager::Instance();
    foundation::UserManager::Instance().SetLevelStarAndScore(DataManager::iSelectNowLv, model.iStarResult,
                                                             model.GetScore());
    // From here on as the real win's hand-off to its screen.
    level->PlayWinAnim();
}

void CDKeyLevel::OnClickFailureBtn() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::Lose);
}

void CDKeyLevel::OnClickNextLevelBtn() {
    // The level number is static and so carries over the scene change. It is raised without a
    // limit here, relying on onEnable having hidden the button at iLevelMax.
    DataManager::iSelectNowLv += 1;
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
}

void CDKeyLevel::CloseCDKeyPanel() {
    engine::log::info("输出关闭掉CDKey界面");
    if (node().activeSelf()) node().setActive(false);
}

}  // namespace devtools
