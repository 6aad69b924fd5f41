/*
 * Labels the quit confirmation from language keys; Quit calls the app's callback, while Keep only
 * closes the panel.
 */
#include "foundation/game_quit_panel.h"

#include "foundation/language.h"
#include "ui/ui.h"

namespace foundation {

void GameQuitPanel::InitUI() {
    panel = this;
    SetLanguageText(detail.titleText_Text->node(), "GameQuit_title");
    SetLanguageText(detail.CenterText_Text->node(), "GameQuit_Center");
    SetLanguageText(detail.QuitText_Text->node(), "GameQuit_Quit");
    SetLanguageText(detail.keepText_Text->node(), "GameQuit_keep");
}

void GameQuitPanel::OnQuitButton() {
    // Calling an empty std::function throws, so without a callback the press does nothing.
    if (quitGame) quitGame();
}

void GameQuitPanel::OnkeepButton() {
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace foundation
