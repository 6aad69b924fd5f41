#pragma once
/// The continue offer: when the moves have run out with goals still open, it sells five more moves for gold while
/// a countdown runs. Buying puts the level back in play; declining it, or letting the countdown run out, opens the
/// lose panel. Published in `panel` while open.
///
/// Once a decision is taken (bought, declined, or the countdown ended) every later press is ignored, so a press
/// that lands just before the countdown's end does nothing.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

namespace results {

// clang-format off
#define LOSE_BUY_STEP_PANEL_WIDGETS(WIDGET, BUTTON)                 \
    WIDGET(Title1, Text, "bg/Title1")                               \
    WIDGET(Title2, Text, "bg/Title2")                               \
    WIDGET(GuLi, Text, "bg/GuLi")                                   \
    WIDGET(CloseTime, Text, "bg/Image/CloseTime")                   \
    WIDGET(Lose1, Node, "bg/Lose1")                                 \
    WIDGET(Lose1Icon, Image, "bg/Lose1/Icon")                       \
    WIDGET(Lose1Count, Text, "bg/Lose1/Count")                      \
    WIDGET(Lose1Text, Text, "bg/Lose1/Text")                        \
    WIDGET(Lose2, Node, "bg/Lose2")                                 \
    WIDGET(Lose2Text, Text, "bg/Lose2/Text")                        \
    WIDGET(iGold, Text, "bg/Buy_Button/iGold")                      \
    WIDGET(BuyText, Text, "bg/Buy_Button/BuyText")                  \
    WIDGET(FreeText, Text, "bg/FreeBtn/FreeText")                   \
    WIDGET(lianxujiangli, Node, "bg/lianxujiangli")                 \
    WIDGET(jiangli1, Node, "bg/lianxujiangli/jiangli1")             \
    WIDGET(jiangli2, Node, "bg/lianxujiangli/jiangli2")             \
    WIDGET(jiangli3, Node, "bg/lianxujiangli/jiangli3")             \
    WIDGET(Remark, Text, "bg/lianxujiangli/Remark")                 \
    WIDGET(GoldShow, Node, "GoldShow")                              \
    WIDGET(GoldCount, Text, "GoldShow/Count")                       \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                       \
    BUTTON(Buy_Button, "bg/Buy_Button")                             \
    BUTTON(FreeBtn, "bg/FreeBtn")
// clang-format on
VANTROPE_PANEL(LoseBuyStep, LOSE_BUY_STEP_PANEL_WIDGETS)

class LoseBuyStepPanel final : public LoseBuyStepPanelBase {
public:
    static inline engine::Ref<LoseBuyStepPanel> panel;

    static constexpr int movesSold = 5;
    static constexpr int goldPrice = 50;
    static constexpr int countdownStart = 15;
    static constexpr int winStreakFromLevel = 10;
    static constexpr float winStreakRow = 150;  // the strip's height in the frame, with its spacing
    static constexpr float goldShowDelay = 0.5f;
    static constexpr float firstTick = 0.1f;
    static constexpr float tick = 1.0f;
    static constexpr int pressWindowSeconds = 1;
    static constexpr float videoRow = 136;         // the video button's row under the buy button, with its spacing
    static constexpr float videoCheckSpacing = 3;  // presses this many whole seconds apart, or fewer, are one press

    void InitUI() override;
    void OnBuy_Button() override;
    void OnFreeBtn() override;
    void OnS_CloseButton() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;
    /// Lets the video button take presses again every few seconds.
    void OnUpdate() override;

    /// The rewarded video paid: the moves are given as for gold, at no price.
    void VideoBuyFree();

    int price = 20;
    int iTimeCount = countdownStart;
    bool BuyStep = false;
    bool isExit = false;
    float hasVideoTime = -5;

private:
    engine::Routine UpdateClose();
    engine::Routine showGold();
    void startCountdown();
    void addMoves();
    void showGoalHint();
    void showWinStreak();
    void openLose();

    engine::RoutineId UC{};
};

}  // namespace results
