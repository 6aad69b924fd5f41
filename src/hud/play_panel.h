#pragma once
/// The level-start panel, opened on the map for the chosen level (`LevelManager::iLevelIndex`): the level's number
/// and stars, what the level asks for, the three pre-level booster buttons, and the start button, which spends
/// nothing here but needs a life (or unlimited lives) and then goes to the level.
#include "ui/panel_declaration.h"

namespace hud {

#define PLAY_PANEL_WIDGETS(WIDGET, BUTTON)                                     \
    WIDGET(Common_Start, Text, "bg/StartButton/Common_Start")                  \
    WIDGET(TextRemark, Text, "bg/TextRemark")                                  \
    WIDGET(Level_Interface_LevelS, Text, "bg/Titlebg/Level_Interface_Level_S") \
    WIDGET(FreePowerText, Text, "bg/HasVideoBtn/FreePowerBtn/FreePowerText")   \
    WIDGET(SkillFather, Node, "bg/SkillFather")                                \
    WIDGET(star1, Node, "bg/star1/Full")                                       \
    WIDGET(star2, Node, "bg/star2/Full")                                       \
    WIDGET(star3, Node, "bg/star3/Full")                                       \
    BUTTON(StartButton, "bg/StartButton")                                      \
    BUTTON(StartButton1, "bg/HasVideoBtn/StartButton1")                        \
    BUTTON(FreePowerBtn, "bg/HasVideoBtn/FreePowerBtn")                        \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                                  \
    BUTTON(S_SkillPlayButton1, "bg/SkillFather/S_SkillPlayButton1")            \
    BUTTON(S_SkillPlayButton2, "bg/SkillFather/S_SkillPlayButton2")            \
    BUTTON(S_SkillPlayButton3, "bg/SkillFather/S_SkillPlayButton3")
VANTROPE_PANEL(Play, PLAY_PANEL_WIDGETS)

class PlayPanel final : public PlayPanelBase {
public:
    static inline engine::Ref<PlayPanel> panel;
    /// The lives that starting a level needs.
    static constexpr int iCutLove = 1;
    /// The pre-level boosters of the three buttons are boosters 9, 10 and 11.
    static constexpr int firstSkill = 9;

    void InitUI() override;
    void OnResume() override { InitUI(); }
    void OnStartButton() override;
    void OnStartButton1() override { OnStartButton(); }
    /// Starts the level with the two retry boosters, paid by a rewarded video ("FreePower").
    void OnFreePowerBtn() override;
    void InitLanguageFont();
    void onDestroy() override;

private:
    void showStars(int stars);
    /// A level played again after a loss offers the free start beside the plain one.
    void showFreeStart();
};

}  // namespace hud
