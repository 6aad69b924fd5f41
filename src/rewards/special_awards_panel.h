#pragma once
/// The special award that the flying box on the map brings: one award drawn by weight from table "TreasureBox"
/// when the panel opens, which the player takes by watching a rewarded video ("BoxFree"). Closing without the video
/// forfeits the draw. A table with no weight offers nothing, and the panel says so. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace rewards {

// clang-format off
#define SPECIAL_AWARDS_PANEL_WIDGETS(WIDGET, BUTTON)                  \
    WIDGET(BG, Node, "BG")                                            \
    WIDGET(title, Text, "BG/Ribbon/Title")                            \
    WIDGET(BG1, Image, "BG/BG1")                                      \
    WIDGET(AwardsImage, Image, "BG/BG1/AwardsImage")                  \
    WIDGET(NumberText, Text, "BG/BG1/AwardsImage/NumberText")         \
    WIDGET(AdText, Text, "BG/AdText")                                 \
    WIDGET(OkText, Text, "BG/OkButton/OkText")                        \
    WIDGET(CloseText, Text, "BG/CloseButton/CloseText")               \
    BUTTON(OkButton, "BG/OkButton")                                   \
    BUTTON(CloseButton, "BG/CloseButton")                             \
    BUTTON(S_CloseButton, "BG/S_CloseButton")
// clang-format on
VANTROPE_PANEL(SpecialAwards, SPECIAL_AWARDS_PANEL_WIDGETS)

class SpecialAwardsPanel final : public SpecialAwardsPanelBase {
public:
    static inline engine::Ref<SpecialAwardsPanel> panel;
    static constexpr int rows = 9;
    static constexpr int noAward = -1;
    static constexpr double startVideoTime = -5;
    /// After a press the OK button waits this long before it takes another.
    static constexpr float okDelaySeconds = 3;

    void InitUI() override;
    void onDestroy() override;
    void OnUpdate() override;
    void OnOkButton() override;
    void OnCloseButton() override;

    /// A row drawn by weight from table "TreasureBox" (1 to 9), or `noAward` when no row has weight.
    static int GetStochasticBox();
    /// The video's payout: grants the drawn award, shows it flying and closes the panel. Only once.
    void Award();

    int index = noAward;
    int icon = 0;
    int inumber1 = 0;

private:
    void offerNothing();

    double hasVideoTime = startVideoTime;
    double delayTime = okDelaySeconds;
    bool okWaiting = false;
    bool awarded = false;
};

}  // namespace rewards
