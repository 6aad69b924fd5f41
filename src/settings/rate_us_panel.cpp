/*
 * Opening raises bRateUsUIOpen and fills the labels. The flag b guards the store visit and the
 * saved key, while closing lies outside that guard.
 */
#include "settings/rate_us_panel.h"

#include "ads/main_all.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/ui.h"

namespace settings {

void RateUsPanel::InitUI() {
    panel = this;
    foundation::DataManager::Instance().bRateUsUIOpen = true;
    foundation::SetLanguageText(detail.Level_Interface_Level_S_ft_Text->node(), "RateUs_Title");
    foundation::SetLanguageText(detail.Win_InterFace_Score_ft_Text->node(), "RateUs_Title1");
    foundation::SetLanguageText(detail.Fail_InterFace_Restart_ft_Text->node(), "RateUs_RATEtext");
}

void RateUsPanel::OnRetrytButton() {
    if (b) {
        // Cleared before the store call, so a further press while the panel is closing skips
        // straight to ClosePanel.
        b = false;
        ads::MainAll::Rating2();
        foundation::DataManager::Instance().SaveDBKey(ratedKey, 1);
        // The running game's own flag is lowered along with the saved one.
        foundation::DataManager::rate = false;
    }
    ui::UI::Instance().ClosePanel(*this);
}

void RateUsPanel::OnResumeBase() {
    ui::UI::Instance().ClosePanel(*this, false, false);
}

}  // namespace settings
