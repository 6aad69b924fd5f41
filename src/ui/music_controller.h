#pragma once
/// The one player of background music. The scene gives it the track list `MusicClips`, clip names by track number:
///
///     "MusicController": { "MusicClips": ["", "map", "win", "boss", "lose", "level", "", "title"] }
///
/// 1 is the map (and level track A), 2 the win, 3 the wolf boss, 4 the lose phrase, 5 level track B and 7 the title;
/// an empty name is no track. Every track loops but the lose phrase. Replacing a level's track by the win, boss or
/// lose track, or stopping it, sets `DataManager::bChange_BG_Music`.
///
/// Like the effect player it is a scene component: the first one woken publishes itself in `Music`, keeps its root
/// across scene loads and starts the title track; any later one destroys its node. With no audio system in the world
/// every call does nothing.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Audio;
}

namespace ui {

class MusicController final : public engine::Component {
public:
    /// The player that persists; null until one is woken.
    static inline engine::Ref<MusicController> Music;
    /// The level track chosen for the level being played: 1 or 5; 0 before any level.
    static inline int LevelNowMusicIndex = 0;
    /// Whether the level being played is a wolf-boss level; the level model answers. Without an answer none is.
    static inline std::function<bool()> wolfLevel;

    static constexpr int mapTrack = 1;
    static constexpr int winTrack = 2;
    static constexpr int bossTrack = 3;
    static constexpr int loseTrack = 4;
    static constexpr int levelTrackB = 5;
    static constexpr int titleTrack = 7;

    void configure(const engine::Fields& fields) override;
    void awake() override;

    void BGLogin();
    void BG_menu();
    /// A level's track: the boss track on wolf levels, else track A or B at even odds, remembered for the level.
    void BG_play();
    /// Back to the level's own track after the win, boss or lose track.
    void ReturnLevelMusic();
    void BG_Win_play();
    void BG_Boss_for_wolf();
    void BG_Lose();
    void BG_Stop();

    // The music switch of the settings. ON and OFF set it, apply it and save both switches.
    void MusicON();
    void MusicOFF();
    /// Reads the switches (once a run) and applies the music switch.
    void Init_Music();
    /// Silences the music while a scene loads, leaving the switch as it is; `Init_Music` restores it.
    void LoadingOFF();

    /// Clip names by track number.
    std::vector<std::string> MusicClips;

private:
    static engine::Audio* audio();
    static bool isWolfLevel() { return wolfLevel && wolfLevel(); }
    /// The clip of a track, or null when the list has none.
    const std::string* clipOf(int track) const;
    /// Starts the track; false, leaving the music as it is, when there is no such clip.
    bool playTrack(int track, bool loop);
    /// For the level's own tracks, where a missing clip is a fault of the scene.
    void playRequiredTrack(int track);
    void replaceLevelMusic(int track, bool loop);
};

}  // namespace ui
