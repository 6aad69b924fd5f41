#pragma once
/// The window that announces a newer version of the game, opened by the daily update check. Update opens the
/// game's store page and then closes the window; close and quit only close it (quit does not end the game). Each
/// button takes a press only while presses are allowed, and acts after its press animation. Published in `action`
/// while open.
#include "engine/core/ref.h"
#include "ui/base_ui.h"

namespace engine {
class Node;
}

namespace settings {

class UpdateTipUI final : public ui::BaseUI {
public:
    static inline engine::Ref<UpdateTipUI> action;

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::UpdateTipUI; }
    void OnStart() override;
    void onDestroy() override;

    void ClickUpdate();
    void ClickClose();
    void ClickQuit();

private:
    /// The press animation, then `act` once it has played; refused while presses are not allowed.
    void pressed(engine::Node& button, void (UpdateTipUI::*act)());
    engine::Routine updateThenClose();

    engine::Ref<engine::Node> Close_Btn, Quit_Btn, ContinueBtn;
    bool closing_ = false;  // a button has acted: later presses go nowhere
};

}  // namespace settings
