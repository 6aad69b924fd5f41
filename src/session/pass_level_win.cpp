// The level session's way to the win screen and its buttons, which the win screen itself carries out, and what the
// win still does before it waits for the player.
#include "engine/core/log.h"
#include "hud/unlook_panel.h"
#include "results/win_screen.h"
#include "session/pass_level.h"
#include "ui/ui.h"

namespace session {
namespace {

// Gives null after logging when `WinScreen::screen` is not set, so each forwarder below tests the
// result and then does nothing.
results::WinScreen* winScreen() {
    results::WinScreen* screen = results::WinScreen::screen.get();
    if (!screen) engine::log::error("the level scene has no win screen");
    return screen;
}

}  // namespace

void PassLevel::PlayWinAnim() {
    if (results::WinScreen* screen = winScreen()) screen->PlayWinAnim();
}

void PassLevel::PlayStarAni() {
    if (results::WinScreen* screen = winScreen()) screen->PlayStarAni();
}

void PassLevel::OpenAdForWinUI() {
    if (results::WinScreen* screen = winScreen()) screen->OpenAdForWinUI();
}

void PassLevel::ResAdForWinUI() {
    if (results::WinScreen* screen = winScreen()) screen->ResAdForWinUI();
}

void PassLevel::NextBtnCallBack() {
    if (results::WinScreen* screen = winScreen()) screen->NextBtnCallBack();
}

void PassLevel::OnWinUIClose() {
    if (results::WinScreen* screen = winScreen()) screen->OnWinUIClose();
}

// Answers with the reason of the first check that applies, in the order finale, gift box, booster
// flight, win screen, and with an empty string when none does.
std::string PassLevel::winBusy() const {
    if (finaleRunning_) {
        // An open TipWin panel takes precedence over the finale's own two reasons, so a finale
        // that is already settling still reports the tip.
        for (const ui::UIPanelType open : ui::UI::Instance().openTypes())
            if (open == ui::UIPanelType::TipWin) return "the win tip shows";
        return finaleSettling_ ? "the last specials of the win go off" : "the win finale runs";
    }
    if (const hud::UnlookPanel* unlock = hud::UnlookPanel::panel.get(); unlock && unlock->opening())
        return "the gift box opens";
    if (hud::UnlookPanel::iconFlying) return "the unlocked booster flies to its button";
    // Reads `screen` directly and not through winScreen(), so asking in a scene without a win
    // screen logs no error.
    if (const results::WinScreen* screen = results::WinScreen::screen.get(); screen && screen->busy())
        return "the win screen comes in";
    return "";
}

}  // namespace session
