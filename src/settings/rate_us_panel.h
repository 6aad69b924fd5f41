#pragma once
/// The rating request that the map puts among its arrival pop-ups: a question, a line on why a rating helps, and
/// Rate. Rate sends the player to the game's store page, once per panel object, remembers that the player went
/// ("DB_Google_Score"), and closes the panel at the first press. When a panel opened over it closes, the request
/// goes at once instead of coming back. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace settings {

// clang-format off
#define RATE_US_PANEL_WIDGETS(WIDGET, BUTTON)                                   \
    WIDGET(Level_Interface_Level_S_ft, Text, "bg_ft/Level_Interface_Level_S_ft") \
    WIDGET(Win_InterFace_Score_ft, Text, "bg_ft/Image_ft/Win_InterFace_Score_ft") \
    WIDGET(Fail_InterFace_Restart_ft, Text,                                      \
           "bg_ft/RetrytButton/Fail_InterFace_Restart_ft")                      \
    BUTTON(RetrytButton, "bg_ft/RetrytButton")                                   \
    BUTTON(S_CloseButton, "bg_ft/S_CloseButton")
// clang-format on
VANTROPE_PANEL(RateUs, RATE_US_PANEL_WIDGETS)

class RateUsPanel final : public RateUsPanelBase {
public:
    static inline engine::Ref<RateUsPanel> panel;
    /// Saved as 1 once the request sent the player to the store.
    static constexpr const char* ratedKey = "DB_Google_Score";

    void InitUI() override;
    /// Rate: the store page at the first press of this panel object only; every press closes the panel.
    void OnRetrytButton() override;
    /// Coming back from under another panel, the request leaves without a slide.
    void OnResumeBase() override;

private:
    bool b = true;  // the rate button has not been used yet
};

}  // namespace settings
