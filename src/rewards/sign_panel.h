#pragma once
/// The daily sign-in panel: the seven day cards of the ladder with their rewards, the days taken marked, today's
/// card lit, and the button that takes today's reward. It opens from the map's sign-in button and, once a run from
/// level 10 on, by itself when the map is reached and today's reward has not been taken.
#include "rewards/sign_ladder.h"
#include "ui/panel_declaration.h"

#include <array>
#include <string>

namespace rewards {

// clang-format off
#define SIGN_PANEL_WIDGETS(WIDGET, BUTTON)                  \
    WIDGET(Title, Text, "bg/Ribbon/Title")                  \
    WIDGET(Days, Node, "bg/SignObj")                        \
    WIDGET(ContinueText, Text, "bg/Continue_Button/Label")  \
    BUTTON(Continue_Button, "bg/Continue_Button")           \
    BUTTON(S_CloseButton, "bg/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Sign, SIGN_PANEL_WIDGETS)

class SignPanel final : public SignPanelBase {
public:
    /// The open panel, or null.
    static inline engine::Ref<SignPanel> panel;
    /// After a take, the panel closes this long later so the reward can be seen.
    static constexpr float closeAfterTakeSeconds = 3;

    void InitUI() override;
    void onDestroy() override;
    void OnContinue_Button() override;

    /// Takes day `iDay` when it is today's and today is not taken; pays it and marks its card.
    void ClickSign(int iDay);
    /// Pays day `iDay`'s rewards through the map's granter and shows them flying.
    void RewardID(int iDay);

    /// The ladder as this panel read it when it opened.
    const SignLadder& ladder() const { return ladder_; }

private:
    void InitDay();
    void InitLanguageFont();
    void markTaken(int day, bool animate);
    void light(int day, bool on);
    engine::Node* card(int day) const;
    static engine::Routine closeLater(engine::Ref<SignPanel> self);

    SignLadder ladder_;
    engine::Tween glow_;
};

}  // namespace rewards
