#pragma once
/// The quit confirmation: Quit ends the game, Keep and the close button go back to it.
#include "ui/panel_declaration.h"

namespace foundation {

#define GAME_QUIT_PANEL_WIDGETS(WIDGET, BUTTON)           \
    WIDGET(titleText, Text, "bgImage/titleText")          \
    WIDGET(CenterText, Text, "bgImage/CenterText")        \
    WIDGET(QuitText, Text, "bgImage/QuitButton/QuitText") \
    WIDGET(keepText, Text, "bgImage/keepButton/keepText") \
    BUTTON(QuitButton, "bgImage/QuitButton")              \
    BUTTON(keepButton, "bgImage/keepButton")              \
    BUTTON(S_CloseButton, "bgImage/S_CloseButton")
VANTROPE_PANEL(GameQuit, GAME_QUIT_PANEL_WIDGETS)

class GameQuitPanel final : public GameQuitPanelBase {
public:
    static inline engine::Ref<GameQuitPanel> panel;
    /// What ends the game; the app sets it to its quit request.
    static inline std::function<void()> quitGame;

    void InitUI() override;
    void OnQuitButton() override;
    void OnkeepButton() override;
};

}  // namespace foundation
