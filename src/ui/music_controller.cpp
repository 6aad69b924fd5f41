/*
 * Chooses which background track plays and applies the music switch. The scene's list is read in
 * `configure`, after which `awake` settles which instance persists and starts the title track.
 * Each request for a track passes through `playTrack`, which looks the clip up and hands it to the
 * audio system; the wrappers around it differ in whether they log a missing clip or raise
 * `bChange_BG_Music`. The level's choice is kept in `LevelNowMusicIndex`, so that `BG_play` can
 * make it and `ReturnLevelMusic` can go back to it.
 */
#include "ui/music_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

namespace ui {
namespace {

using foundation::DataManager;

// A level plays track B when a draw from [0, 100) is above this, track A otherwise.
constexpr int trackDrawRange = 100;
constexpr int trackBAbove = 50;

}  // namespace

void MusicController::configure(const engine::Fields& fields) {
    fields.allowOnly({"MusicClips"});
    MusicClips = fields.texts("MusicClips");
}

void MusicController::awake() {
    if (MusicController* first = Music.get(); first && first != this) {
        node().destroy();
        // Leaving here keeps a second instance from replacing `Music` or restarting the title
        // track over what is playing.
        return;
    }
    Music = engine::Ref<MusicController>(*this);
    node().keepAcrossLoads();
    BGLogin();
}

engine::Audio* MusicController::audio() {
    return engine::World::exists() ? engine::world().findSystem<engine::Audio>() : nullptr;
}

// Tracks.

const std::string* MusicController::clipOf(int track) const {
    // The negative test must come before the cast, which would turn -1 into a huge index. Track 7
    // needs a list of at least eight names.
    if (track < 0 || std::size_t(track) >= MusicClips.size() || MusicClips[std::size_t(track)].empty()) return nullptr;
    return &MusicClips[std::size_t(track)];
}

bool MusicController::playTrack(int track, bool loop) {
    const std::string* clip = clipOf(track);
    if (!clip) return false;
    // The result tells whether the clip exists, not whether it is heard: with no audio system the
    // call still returns true.
    if (engine::Audio* player = audio()) player->playMusic(*clip, loop);
    return true;
}

void MusicController::playRequiredTrack(int track) {
    if (!playTrack(track, true)) engine::log::error("MusicController: the scene gives no clip for track {}", track);
}

void MusicController::replaceLevelMusic(int track, bool loop) {
    if (playTrack(track, loop)) DataManager::Instance().bChange_BG_Music = true;
}

void MusicController::BGLogin() {
    playRequiredTrack(titleTrack);
}

void MusicController::BG_menu() {
    playTrack(mapTrack, true);
}

void MusicController::BG_play() {
    if (isWolfLevel()) {
        playRequiredTrack(bossTrack);
        return;
    }
    // A draw of 50 gives the map track and 51 gives track B. The choice is stored because a new
    // draw on the way back could change the level's music.
    LevelNowMusicIndex = engine::random().range(0, trackDrawRange) > trackBAbove ? levelTrackB : mapTrack;
    playRequiredTrack(LevelNowMusicIndex);
}

void MusicController::ReturnLevelMusic() {
    engine::log::info("MusicController ReturnLevelMusic");
    if (isWolfLevel()) {
        playRequiredTrack(bossTrack);
        return;
    }
    // 0 means that no level track has been drawn yet, so the map track stands in.
    playRequiredTrack(LevelNowMusicIndex == 0 ? mapTrack : LevelNowMusicIndex);
}

void MusicController::BG_Win_play() {
    replaceLevelMusic(winTrack, true);
}

void MusicController::BG_Boss_for_wolf() {
    replaceLevelMusic(bossTrack, true);
}

void MusicController::BG_Lose() {
    replaceLevelMusic(loseTrack, false);
}

void MusicController::BG_Stop() {
    if (engine::Audio* player = audio()) player->stopMusic();
    DataManager::Instance().bChange_BG_Music = true;
}

// The switch.

void MusicController::MusicON() {
    auto& data = DataManager::Instance();
    if (engine::Audio* player = audio()) player->setMusicMuted(false);
    data.MusicSwitch = true;
    // Both switches are saved together, so the sound switch is passed along with its current
    // value.
    data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
}

void MusicController::MusicOFF() {
    auto& data = DataManager::Instance();
    data.MusicSwitch = false;
    if (engine::Audio* player = audio()) player->setMusicMuted(true);
    data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
}

void MusicController::Init_Music() {
    // Loading has to come first: both branches save the two switches, and would otherwise write
    // values that had not been read from the settings.
    DataManager::Instance().loadSoundSetting();
    if (DataManager::Instance().MusicSwitch) {
        MusicON();
    } else {
        MusicOFF();
    }
}

void MusicController::LoadingOFF() {
    if (engine::Audio* player = audio()) player->setMusicMuted(true);
}

}  // namespace ui
