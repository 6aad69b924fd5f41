#pragma once
/// The lose panel: the lost level, its score and the player's lives, with a retry and the way back to the map. It
/// counts the loss in the saved statistics when it opens, and leaves only through a scene change. Published in
/// `panel` while open.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

#include <string>

namespace results {

// clang-format off
#define LOSE_PANEL_WIDGETS(WIDGET, BUTTON)                                      \
    WIDGET(LevelText, Text, "bg_ft/Level_Interface_LevelS_ft")                  \
    WIDGET(ScoreTitle, Text, "bg_ft/ScoreCard/ScoreTitle_ft")                   \
    WIDGET(Score, Text, "bg_ft/ScoreCard/Score_ft")                             \
    WIDGET(HintText, Text, "bg_ft/HintText_ft")                                 \
    WIDGET(LivesTitle, Text, "bg_ft/LivesTitle_ft")                             \
    WIDGET(StarGrid, Node, "bg_ft/StarGrid (1)_ft")                             \
    WIDGET(loveicon, Node, "bg_ft/StarGrid (1)_ft/Life5/loveicon_ft")           \
    WIDGET(RetryText, Text, "bg_ft/Retryt_Button/Text")                         \
    WIDGET(Retry2Text, Text, "bg_ft/Retryt_Button2/Text")                       \
    WIDGET(RestreText, Text, "bg_ft/RestreBtn/Text")                            \
    WIDGET(RestreImage, Image, "bg_ft/RestreBtn/Image")                         \
    WIDGET(RestreMask, Node, "bg_ft/RestreBtn/Mask")                            \
    WIDGET(RestreFinger, Node, "bg_ft/RestreBtn/Finger")                        \
    BUTTON(Retryt_Button, "bg_ft/Retryt_Button")                                \
    BUTTON(Retryt_Button2, "bg_ft/Retryt_Button2")                              \
    BUTTON(RestreBtn, "bg_ft/RestreBtn")                                        \
    BUTTON(S_CloseButton, "bg_ft/S_CloseButton")
// clang-format on
VANTROPE_PANEL(Lose, LOSE_PANEL_WIDGETS)

class LosePanel final : public LosePanelBase {
public:
    static inline engine::Ref<LosePanel> panel;

    static constexpr int lifeIcons = 5;
    static constexpr float lifeBreakDelay = 1.0f;
    static constexpr float loseTuneDelay = 0.2f;  // after the level's own music has been stopped
    static constexpr int directRetryUpTo = 2;     // these levels start again at once; later ones through the map
    static constexpr int interstitialAbove = 6;

    /// The life-lost burst, made under the icon that breaks.
    static constexpr const char* LoseLiveObj = "Panels/Lose/LifeBreak";

    void InitUI() override;
    void OnRetryt_Button() override;
    void OnRetryt_Button2() override;
    void OnS_CloseButton() override;
    void OnRestreBtn() override;
    /// The native side offers a video: the video retry and the second retry show in place of the plain retry.
    void showVideoRetry();

private:
    void countLoss();
    void LoadStar();
    void Call_RePlay();
    engine::Routine breakLife(int icon);
    engine::Routine playLoseTune();
    engine::Node& lifeIcon(int number) const;  // counted from 1
};

}  // namespace results
