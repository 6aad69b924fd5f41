/*
 * Runs the pause panel: InitUI fills the texts, blocks the board's input and brings the sound and
 * music controllers in line with the saved switches. The switch handlers go through those
 * controllers when they exist and then redraw the switch. Restart and quit each set their own
 * flags and share ReturnMap for the way out.
 */
#include "hud/panels/pause_panel.h"

#include "ads/ads_admob.h"
#include "board/logic/game_logic.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "session/pass_level.h"
#include "ui/music_controller.h"
#include "ui/sound_controller.h"
#include "ui/sound_switch_look.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <string>

namespace hud {

namespace {

using foundation::DataManager;

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    foundation::SetLanguageText(widget->node(), key);
}

std::string levelTitle() {
    std::string title = foundation::localizedText("Level_Interface_Level").value_or("%s");
    const std::string number = std::to_string(DataManager::iSelectNowLv);
    // Only the first placeholder is replaced: "Level %s" at level 12 becomes "Level 12". A text
    // without one stays as it is, and a missing text falls back to the bare number.
    if (const auto at = title.find("%s"); at != std::string::npos) title.replace(at, 2, number);
    return title;
}

}  // namespace

void PausePanel::InitUI() {
    panel = this;
    ads::AdsAdmob::Instance().HideBaner();
    // Cleared at opening, so that of this panel's buttons only restart asks for a replay.
    DataManager::bReplay = false;
    text(detail.Game_Interface_Pause_Text, "Game_Interface_Pause");
    detail.Game_Interface_Pause1_Text->setText(levelTitle());
    text(detail.Fail_InterFace_Restart_Text, "Fail_InterFace_Restart");
    text(detail.Setting_Music_Text, "Setting_Music");
    text(detail.Setting_Sound_Text, "Setting_Sound");
    text(detail.Game_Interface_Quit_Text, "Game_Interface_Quit");
    text(detail.ExitUIRemark_Text, "ExitUIRemark2");
    text(detail.Game_Interface_Resume_Text, "text_Resume");
    if (board::GameLogic* logic = board::GameLogic::action.get()) logic->isTouch = false;

    DataManager& data = DataManager::Instance();
    // Only a switch that is off is passed on to its controller here; one that is on needs no call.
    if (!data.SoundSwitch)
        if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->SoundOFF();
    showSound(data.SoundSwitch);
    if (!data.MusicSwitch)
        if (ui::MusicController* music = ui::MusicController::Music.get()) music->MusicOFF();
    showMusic(data.MusicSwitch);
    initFlag = true;
}

void PausePanel::showMusic(bool on) {
    ui::showSwitch(*detail.MusicScrollbar_Image, *detail.MusicIcon_Image, ui::musicSwitch, on);
}

void PausePanel::showSound(bool on) {
    ui::showSwitch(*detail.SoundScrollbar_Image, *detail.SoundIcon_Image, ui::soundSwitch, on);
}

void PausePanel::OnS_Muisc_Button2() {
    if (!initFlag) return;
    ui::MusicController* music = ui::MusicController::Music.get();
    // The target state is worked out before the controller is called, so the look drawn at the end
    // doesn't depend on when the saved switch changes.
    const bool turnOn = !DataManager::Instance().MusicSwitch;
    ui::playUiSound("button");
    if (music) {
        if (turnOn) {
            music->MusicON();
        } else {
            music->MusicOFF();
        }
    } else {
        // With no controller to take the change, the setting is written directly.
        DataManager::Instance().MusicSwitch = turnOn;
    }
    showMusic(turnOn);
}

void PausePanel::OnS_Sound_Button2() {
    if (!initFlag) return;
    ui::SoundController* sound = ui::SoundController::Sound.get();
    const bool turnOn = !DataManager::Instance().SoundSwitch;
    if (sound) {
        if (turnOn) {
            sound->SoundON();
            // The click comes after the sound is back on. Turning sound off plays none, unlike the
            // music switch, which clicks both ways.
            ui::playUiSound("button");
        } else {
            sound->SoundOFF();
        }
    } else {
        DataManager::Instance().SoundSwitch = turnOn;
    }
    showSound(turnOn);
}

void PausePanel::OnResume_Btn() {
    ui::UI::Instance().ClosePanel(*this);
    DataManager& data = DataManager::Instance();
    // Writes only when the mark is set, so an ordinary resume causes no save.
    if (data.GetDBKey(backgroundPauseKey, 0) == 1) data.SaveDBKey(backgroundPauseKey, 0);
}

void PausePanel::OnS_CloseButton() {
    OnResume_Btn();
}

void PausePanel::ReturnMap() {
    // The open replay is ended before the scene change begins.
    session::endOpenReplay();
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
    DataManager::Instance().SaveDBKey(backgroundPauseKey, 0);
}

void PausePanel::OnReset() {
    // Both values are set before ReturnMap starts the scene change: the flag asks for a replay and
    // iReplay holds the level to play again.
    DataManager::bReplay = true;
    DataManager::iReplay = DataManager::iSelectNowLv;
    ReturnMap();
}

void PausePanel::OnQuit() {
    DataManager::Instance().bOpenExitUI = true;
    ReturnMap();
}

}  // namespace hud
