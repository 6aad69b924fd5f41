/*
 * Carries the saved sound, music and notification choices onto the settings' widgets, and turns
 * presses back into stored state. InitUI hands the stored switches to the two controllers, draws
 * them, and only then sets initFlag, which both switch handlers check first. Those handlers work
 * through the controller when there is one, and otherwise change and save DataManager's values
 * themselves. The other buttons lead to further panels through open, which passes over a panel
 * with no path.
 */
#include "settings/setting_panel.h"

#include "engine/core/log.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/music_controller.h"
#include "ui/sound_controller.h"
#include "ui/sound_switch_look.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <string>

namespace settings {

namespace {

using foundation::DataManager;
using ui::UIPanelType;

constexpr const char* playerIdLabel = "USER ID:";
constexpr int savePattern = 1;
constexpr int loadPattern = 2;

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    if (widget) foundation::SetLanguageText(widget->node(), key);
}

// An empty path counts as a panel that this build lacks. The same test decides whether a way's
// button is shown and whether open acts, so the two cannot disagree.
bool shipped(UIPanelType type) {
    return !ui::UI::Instance().panelPath(type).empty();
}

void open(UIPanelType type) {
    if (shipped(type)) ui::UI::Instance().OpenPanel(type);
}

}  // namespace

void SettingPanel::InitUI() {
    panel = this;
    InitLanguageFont();
    DataManager& data = DataManager::Instance();
    // The controller may be null. showSound below draws from the stored value, so the switch looks
    // right either way.
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) {
        if (data.SoundSwitch) {
            sound->SoundON();
        } else {
            sound->SoundOFF();
        }
    }
    showSound(data.SoundSwitch);
    if (ui::MusicController* music = ui::MusicController::Music.get()) {
        if (data.MusicSwitch) {
            music->MusicON();
        } else {
            music->MusicOFF();
        }
    }
    showMusic(data.MusicSwitch);
    initFlag = true;
    showPlayerId();
    // Set without telling the handler: opening stores nothing.
    detail.PushToggle_Toggle->setOn(data.GetDBKey(pushKey, pushNeverSet) != pushOff, false);
    // The key reads as 0 when never set, and 0 differs from pushOff (2), so the toggle starts on,
    // as it does for a stored 3. The handler tests its Ref first, so a change that comes once the
    // panel is gone is dropped.
    detail.PushToggle_Toggle->onChange([self = engine::Ref<SettingPanel>(*this)](bool isOn) {
        if (self) self->OnPushToggle(isOn);
    });
    hideMissingWays();
}

void SettingPanel::InitLanguageFont() {
    text(detail.Setting_Set_Text, "Setting_Set");
    text(detail.Setting_Music_Text, "Setting_Music");
    text(detail.Setting_Sound_Text, "Setting_Sound");
    text(detail.SaveText_Text, "Setting_SaveText");
    text(detail.LoadText_Text, "Setting_LoadText");
    text(detail.PlayText_Text, "Setting_PlayText");
    text(detail.LanguageText_Text, "Setting_LanguageText");
    text(detail.PrpText_Text, "Setting_PrpText");
    text(detail.TosText_Text, "Setting_TosText");
    text(detail.pushText_Text, "Setting_pushText");
    text(detail.SupportText_Text, "Setting_SupportText");
    text(detail.Setting_Connect_Text, "Setting_Connect");
}

// The table holds pointers to the Refs, so a button missing from the layout is found null and
// skipped. Save and Load both depend on the Notice panel, so they appear or vanish together.
void SettingPanel::hideMissingWays() {
    const std::pair<engine::Ref<engine::Button>*, UIPanelType> ways[] = {
        {&detail.S_LanguageButton_Button, UIPanelType::SelectLanguage},
        {&detail.S_PlayButton_Button, UIPanelType::Help},
        {&detail.S_PrpButton_Button, UIPanelType::PrivacyPolicy},
        {&detail.S_TosButton_Button, UIPanelType::TermsOfService},
        {&detail.S_SaveButton_Button, UIPanelType::Notice},
        {&detail.S_LoadButton_Button, UIPanelType::Notice},
    };
    for (const auto& [button, type] : ways)
        if (*button) (*button)->node().setActive(shipped(type));
}

// The line stays empty off Android or without an id, and is still written, which clears any text
// the layout had there. The label is joined without a space: id "42" reads "USER ID:42".
void SettingPanel::showPlayerId() {
    std::string line;
    if (DataManager::Instance().platform() == platform::PlatformId::Android) {
        const std::string id = DataManager::Instance().GetDBKey(playerIdKey, std::string_view{});
        if (!id.empty()) line = playerIdLabel + id;
    }
    detail.UserIdText_Text->setText(line);
}

void SettingPanel::showMusic(bool on) {
    ui::showSwitch(*detail.MusicScrollbar_Image, *detail.MusicIcon_Image, ui::musicSwitch, on);
}

void SettingPanel::showSound(bool on) {
    ui::showSwitch(*detail.SoundScrollbar_Image, *detail.SoundIcon_Image, ui::soundSwitch, on);
}

void SettingPanel::OnS_Muisc_Button2() {
    if (!initFlag) return;
    DataManager& data = DataManager::Instance();
    // Worked out before the controller is called, so the final drawing does not depend on what
    // that call does to MusicSwitch.
    const bool turnOn = !data.MusicSwitch;
    // The click is heard only when switching on.
    if (turnOn) ui::playUiSound("button");
    if (ui::MusicController* music = ui::MusicController::Music.get()) {
        if (turnOn) {
            music->MusicON();
        } else {
            music->MusicOFF();
        }
    } else {
        data.MusicSwitch = turnOn;
        // Both switches are saved in one call, so the unchanged one has to be passed along too.
        data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
    }
    showMusic(turnOn);
}

void SettingPanel::OnS_Sound_Button2() {
    if (!initFlag) return;
    DataManager& data = DataManager::Instance();
    const bool turnOn = !data.SoundSwitch;
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) {
        if (turnOn) {
            // The sound is switched on before the click is played, so the click can be heard.
            // Switching off plays none.
            sound->SoundON();
            ui::playUiSound("button");
        } else {
            sound->SoundOFF();
        }
    } else {
        data.SoundSwitch = turnOn;
        data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
    }
    showSound(turnOn);
}

void SettingPanel::OnPushToggle(bool isOn) {
    engine::log::info("notifications switched {}", isOn ? "on" : "off");
    DataManager& data = DataManager::Instance();
    // Only 2 or 3 is ever written here, never 0, so a choice once made stays distinct from
    // pushNeverSet.
    data.SaveDBKey(pushKey, isOn ? pushOn : pushOff);
    if (data.platform() == platform::PlatformId::Android && DataManager::b_isGoolge)
        foundation::analytics::activity("SettingPush", isOn ? "1" : "0");
}

void SettingPanel::OnS_PlayButton() {
    open(UIPanelType::Help);
}

void SettingPanel::OnS_LanguageButton() {
    open(UIPanelType::SelectLanguage);
}

void SettingPanel::OnS_PrpButton() {
    open(UIPanelType::PrivacyPolicy);
}

void SettingPanel::OnS_TosButton() {
    open(UIPanelType::TermsOfService);
}

void SettingPanel::OnS_SaveButton() {
    openNotice(savePattern);
}

void SettingPanel::OnS_LoadButton() {
    openNotice(loadPattern);
}

// The pattern (1 for Save, 2 for Load) is stored before the panel opens, so it is already in place
// when the notice starts.
void SettingPanel::openNotice(int pattern) {
    // Progress already lives on this device; the notice says so, and nothing is saved or loaded here.
    DataManager::Instance().NoticePattern = pattern;
    open(UIPanelType::Notice);
}

}  // namespace settings
