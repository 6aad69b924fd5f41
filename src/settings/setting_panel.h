#pragma once
/// The settings panel, opened from the map's side menu: the music and sound switches, the notification switch,
/// and the ways to the language choice, the help pages and the privacy and terms pages. Save and Load show a
/// notice only: progress is kept on this device automatically, so neither moves any progress. A way whose panel
/// this build lacks is not shown. Support, the account link and the social buttons keep their generated handlers,
/// which do nothing, and the shipped layout hides them. Published in `panel` from its opening on.
#include "ui/panel_declaration.h"

namespace settings {

// clang-format off
#define SETTING_PANEL_WIDGETS(WIDGET, BUTTON)                                                  \
    WIDGET(Setting_Set, Text, "Panel_ft/bg_ft/Titlebg_ft/Setting_Set_ft")                      \
    WIDGET(Setting_Music, Text, "Panel_ft/bg_ft/Switches/MusicText_ft")                        \
    WIDGET(Setting_Sound, Text, "Panel_ft/bg_ft/Switches/SoundText_ft")                        \
    WIDGET(MusicScrollbar, Image, "Panel_ft/bg_ft/Switches/S_Muisc_Button2")                   \
    WIDGET(MusicIcon, Image, "Panel_ft/bg_ft/Switches/S_Muisc_Button_Image_ft")                \
    WIDGET(SoundScrollbar, Image, "Panel_ft/bg_ft/Switches/S_Sound_Button2")                   \
    WIDGET(SoundIcon, Image, "Panel_ft/bg_ft/Switches/S_Sound_Button_Image_ft")                \
    WIDGET(pushText, Text, "Panel_ft/bg_ft/Push/pushText")                                     \
    WIDGET(PushToggle, Toggle, "Panel_ft/bg_ft/Push/PushToggle")                               \
    WIDGET(LanguageText, Text, "Panel_ft/bg_ft/S_LanguageButton/LanguageText")                 \
    WIDGET(PlayText, Text, "Panel_ft/bg_ft/S_PlayButton/PlayText")                             \
    WIDGET(PrpText, Text, "Panel_ft/bg_ft/S_PrpButton/PrpText")                                \
    WIDGET(TosText, Text, "Panel_ft/bg_ft/S_TosButton/TosText")                                \
    WIDGET(SaveText, Text, "Panel_ft/bg_ft/S_SaveButton/SaveText")                             \
    WIDGET(LoadText, Text, "Panel_ft/bg_ft/S_LoadButton/LoadText")                             \
    WIDGET(UserIdText, Text, "Panel_ft/bg_ft/UserIdText")                                      \
    WIDGET(SupportText, Text, "Panel_ft/bg_ft/S_SupportButton/SupportText")                    \
    WIDGET(Setting_Connect, Text, "Panel_ft/bg_ft/S_Connect_Button/Setting_Connect_ft")        \
    BUTTON(S_Muisc_Button2, "Panel_ft/bg_ft/Switches/S_Muisc_Button2")                         \
    BUTTON(S_Sound_Button2, "Panel_ft/bg_ft/Switches/S_Sound_Button2")                         \
    BUTTON(S_LanguageButton, "Panel_ft/bg_ft/S_LanguageButton")                                \
    BUTTON(S_PlayButton, "Panel_ft/bg_ft/S_PlayButton")                                        \
    BUTTON(S_PrpButton, "Panel_ft/bg_ft/S_PrpButton")                                          \
    BUTTON(S_TosButton, "Panel_ft/bg_ft/S_TosButton")                                          \
    BUTTON(S_SaveButton, "Panel_ft/bg_ft/S_SaveButton")                                        \
    BUTTON(S_LoadButton, "Panel_ft/bg_ft/S_LoadButton")                                        \
    BUTTON(S_CloseButton, "Panel_ft/bg_ft/S_CloseButton")                                      \
    BUTTON(S_SupportButton, "Panel_ft/bg_ft/S_SupportButton")                                  \
    BUTTON(S_Connect_Button, "Panel_ft/bg_ft/S_Connect_Button")                                \
    BUTTON(login, "Panel_ft/bg_ft/login")                                                      \
    BUTTON(Facebtn, "Panel_ft/bg_ft/Facebtn")                                                  \
    BUTTON(twitterBtn, "Panel_ft/bg_ft/twitterBtn")
// clang-format on
VANTROPE_PANEL(Setting, SETTING_PANEL_WIDGETS)

class SettingPanel final : public SettingPanelBase {
public:
    static inline engine::Ref<SettingPanel> panel;

    /// The saved notification choice: unset shows as on.
    static constexpr const char* pushKey = "DB_PushSetting";
    static constexpr int pushNeverSet = 0;
    static constexpr int pushOff = 2;
    static constexpr int pushOn = 3;
    /// The player id that the store's side keeps; read only.
    static constexpr const char* playerIdKey = "DB_GoogleID";

    void InitUI() override;
    /// Sets the labels in the current language; the language panel calls it again as it closes.
    void InitLanguageFont();

    void OnS_Muisc_Button2() override;
    void OnS_Sound_Button2() override;
    void OnPushToggle(bool isOn);
    void OnS_PlayButton() override;
    void OnS_LanguageButton() override;
    void OnS_PrpButton() override;
    void OnS_TosButton() override;
    void OnS_SaveButton() override;
    void OnS_LoadButton() override;

    bool initFlag = false;  // set once the switches show the saved state

private:
    void showMusic(bool on);
    void showSound(bool on);
    void showPlayerId();
    /// Hides each way whose panel this build does not have.
    void hideMissingWays();
    /// The notice about Save and Load, told which of the two asked.
    void openNotice(int pattern);
};

}  // namespace settings
