#pragma once
/// The exit confirmation that the back key opens on the map or in a level. On the map, leaving ends the game; in a
/// level it gives the level up and goes back to the map. Continue and the close button go back to where the player
/// was. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace settings {

// clang-format off
#define EXIT_PANEL_WIDGETS(WIDGET, BUTTON)                                \
    WIDGET(ExitTitle, Text, "bg_ft/Title_ft")                             \
    WIDGET(ExitUIRemark, Text, "bg_ft/Image_ft/ExitUIRemark_ft")          \
    WIDGET(ExitUIConBtn, Text, "bg_ft/Continue_Button/ExitUIConBtn_ft")   \
    WIDGET(ExitUISureBtn, Text, "bg_ft/Sure_Button/ExitUISureBtn_ft")     \
    WIDGET(consume, Node, "bg_ft/Image (1)_ft")                           \
    WIDGET(consumeText, Text, "bg_ft/Image (1)_ft/consumeText_ft")        \
    BUTTON(Sure_Button, "bg_ft/Sure_Button")                              \
    BUTTON(Continue_Button, "bg_ft/Continue_Button")                      \
    BUTTON(S_Close_Button, "bg_ft/S_Close_Button")
// clang-format on
VANTROPE_PANEL(Exit, EXIT_PANEL_WIDGETS)

class ExitPanel final : public ExitPanelBase {
public:
    static inline engine::Ref<ExitPanel> panel;
    /// Openings at a selected level of at least this count towards the day's ad opportunities.
    static constexpr int countedFromLevel = 24;
    /// Openings at high levels in this run.
    static inline int exitCount = 0;

    void InitUI() override;
    /// Leaves: the game from the map, the level from a level.
    void OnSure_Button() override;
    void OnContinue_Button() override;
    void OnS_Close_Button() override;

    /// Whether the panel was opened over a level rather than the map.
    static bool inLevel();

private:
    void showInterstitial();
};

}  // namespace settings
