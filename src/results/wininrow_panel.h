#pragma once
/// The win-streak panel: the levels won in a row on a line of three steps, and the boosters that the next level
/// starts with. After a win that raised the streak it is the reward page: the line grows to the new step, the
/// rewards are set for the next level, and once the line has grown any press closes it. Otherwise it is an
/// information page with an OK button. Closing it lets the win screen go on with its stars.
#include "ui/panel_declaration.h"

#include <array>

namespace results {

#define WININROW_PANEL_WIDGETS(WIDGET, BUTTON)              \
    WIDGET(Title, Text, "bg/Title")                         \
    WIDGET(one, Node, "bg/one")                             \
    WIDGET(two, Node, "bg/two")                             \
    WIDGET(oneremark, Text, "bg/one/oneremark")             \
    WIDGET(OKText, Text, "bg/one/OKButton/OKText")          \
    WIDGET(tworemark, Text, "bg/two/tworemark")             \
    WIDGET(Continue, Text, "bg/two/Continue")               \
    WIDGET(Caption1, Text, "bg/rewards/reward1/Caption")    \
    WIDGET(Caption2, Text, "bg/rewards/reward2/Caption")    \
    WIDGET(Caption3, Text, "bg/rewards/reward3/Caption")    \
    WIDGET(NextrewardObj, Node, "bg/rewards/NextrewardObj") \
    WIDGET(lineimg, Image, "bg/reward/line/lineimg")        \
    WIDGET(fx, Node, "bg/reward/fx")                        \
    BUTTON(OKButton, "bg/one/OKButton")                     \
    BUTTON(S_CloseButton, "bg/S_CloseButton")               \
    BUTTON(S_Anywhere, "S_Anywhere")
VANTROPE_PANEL(Wininrow, WININROW_PANEL_WIDGETS)

class WininrowPanel final : public WininrowPanelBase {
public:
    static inline engine::Ref<WininrowPanel> panel;

    /// The line's fill at each streak from 0 to 4 (3 and 4 fill it).
    static constexpr std::array<float, 5> fills{0.116f, 0.41f, 0.7f, 1.0f, 1.0f};
    static constexpr float fillStep = 0.03f;
    static constexpr float fillSpacing = 0.1f;
    static constexpr float fullStreakWait = 1.0f;

    void InitUI() override;
    void OnOKButton() override;
    void OnS_Anywhere() override;
    void OnExit() override;

    /// Sets the rewards that a streak of `streak` wins gives the next level.
    static void setRewards(int streak);

    bool breward = false;     // the reward page is shown
    bool isRewardOK = false;  // the line has grown
    bool bcloseState = false;

private:
    engine::Routine growLine(int streak);
    void showStep(int index);
    void close();
};

}  // namespace results
