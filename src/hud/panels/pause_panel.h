#pragma once
/// The pause panel of a level: the music and sound switches, resume, restart and quit to the map. The board takes
/// no input while it is open. Published in `panel` while open.
#include "ui/panel_declaration.h"

namespace hud {

// clang-format off
#define PAUSE_PANEL_WIDGETS(WIDGET, BUTTON)                               \
    WIDGET(Game_Interface_Pause, Text, "bg/Title")                        \
    WIDGET(Game_Interface_Pause1, Text, "bg/LevelTitle")                  \
    WIDGET(Setting_Music, Text, "bg/Switches/Music/Label")                \
    WIDGET(Setting_Sound, Text, "bg/Switches/Sound/Label")                \
    WIDGET(MusicScrollbar, Image, "bg/Switches/Music/S_Muisc_Button2")    \
    WIDGET(MusicIcon, Image, "bg/Switches/Music/Icon")                    \
    WIDGET(SoundScrollbar, Image, "bg/Switches/Sound/S_Sound_Button2")    \
    WIDGET(SoundIcon, Image, "bg/Switches/Sound/Icon")                    \
    WIDGET(Game_Interface_Resume, Text, "bg/Resume_Btn/Label")            \
    WIDGET(Fail_InterFace_Restart, Text, "bg/Reset/Label")                \
    WIDGET(Game_Interface_Quit, Text, "bg/Quit/Label")                    \
    WIDGET(ExitUIRemark, Text, "bg/Remark")                               \
    BUTTON(Resume_Btn, "bg/Resume_Btn")                                   \
    BUTTON(Reset, "bg/Reset")                                             \
    BUTTON(Quit, "bg/Quit")                                               \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                             \
    BUTTON(S_Muisc_Button2, "bg/Switches/Music/S_Muisc_Button2")          \
    BUTTON(S_Sound_Button2, "bg/Switches/Sound/S_Sound_Button2")
// clang-format on
VANTROPE_PANEL(Pause, PAUSE_PANEL_WIDGETS)

class PausePanel final : public PausePanelBase {
public:
    static inline engine::Ref<PausePanel> panel;

    // The switches' pictures: the switch itself and the icon beside it.
    /// Saved as 1 while the pause came from the app's return from the background.
    static constexpr const char* backgroundPauseKey = "houtaiPause";

    void InitUI() override;
    /// Back to the level. (Its button is not called "Resume": that name is the panel's return to the front.)
    void OnResume_Btn() override;
    void OnReset() override;
    void OnQuit() override;
    void OnS_CloseButton() override;
    void OnS_Muisc_Button2() override;
    void OnS_Sound_Button2() override;
    /// Leaves the level for the map.
    void ReturnMap();

    bool initFlag = false;  // set once opened: the switches ignore presses before

private:
    void showMusic(bool on);
    void showSound(bool on);
};

}  // namespace hud
