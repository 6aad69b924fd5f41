#pragma once
/// The one player of sound effects. Every effect of the game is asked for here by its key in the Audio table; the
/// row's "name" is the clip's file under Audio/ ("button.ogg"), whose name without ".ogg" is the clip that the
/// engine's audio plays. Effects are played 1.2 times faster than their files, and a replay throttle keeps rapid
/// repeats of some keys apart. During a level the cascade step (`iSonudLv`) drives the combo sound and the praise
/// word after a move.
///
///     if (auto* sound = SoundController::Sound.get()) sound->playNow("button");
///     SoundController::Sound->play("candy_fall4", 300);   // a board sound, throttled
///
/// It is a scene component. The first one woken publishes itself in `Sound` and keeps its root across scene loads,
/// so it sits on a root of its own; any later one (the same scene loaded again) destroys its node. With no audio
/// system in the world every call does nothing.
///
/// The throttle counts milliseconds of the world's unscaled time: steady, in step with the game, and going on while
/// the game is paused. A key without a row or a clip plays nothing and logs one error, once.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Audio;
}

namespace ui {

class SoundController final : public engine::Component {
public:
    /// The player that persists; null until one is woken.
    static inline engine::Ref<SoundController> Sound;
    /// The cascade step: 1 again after every accepted swap; used capped at `maxSoundLevel`.
    static inline int iSonudLv = 1;
    /// The removal waves since the last swap, counted from 1 like the step.
    static inline int iCombonTime = 1;
    /// Whether the level being played is won; the level session answers. Without an answer no level is won.
    static inline std::function<bool()> levelWon;
    /// Milliseconds for the throttle; the world's unscaled time unless replaced.
    static inline std::function<std::int64_t()> clock;

    static constexpr float effectPitch = 1.2f;
    static constexpr int maxSoundLevel = 12;
    /// How long after the last removal wave of a move its praise word is heard.
    static constexpr float praiseDelay = 0.3f;

    void awake() override;

    /// An effect at once: interface sounds, praise words, blasts. The blasts and "wcc" are throttled.
    void playNow(std::string_view key);
    /// An effect unless the same key played within `idPlayeTime` milliseconds (callers pass 300). Keys that contain
    /// "candy_fall4" share one throttle of 400. Once the level is won only a few loud keys are still throttled.
    void play(std::string_view key, int idPlayeTime);
    /// The combo sound of one removal wave; only a wave that removed something counts.
    void playRemove(bool isRemove);
    /// The praise word of the cascade that just ended, `praiseDelay` seconds from now.
    void PlayDoubleSonudLv();
    /// `play(key, 300)` after that many seconds of game time.
    void Delayed_Play(std::string key, float DelayedTime);

    /// The praise word for a cascade step: "good" from 3, "great" at 4, "perfect" at 5 and 6, "wonderful" from 7;
    /// empty below 3.
    static std::string_view praiseWord(int soundLevel);

    // The sound switch of the settings. ON and OFF set it, apply it and save both switches.
    void SoundON();
    void SoundOFF();
    /// Reads the switches (once a run) and applies the sound switch.
    void Init_Sound();
    /// Silences the effects while a scene loads, leaving the switch as it is; `Init_Sound` restores it.
    void LoadingOFF();

    /// The cascade step at the last combo sound.
    int bdoubleHit = 0;
    /// Clip names by key, as found so far.
    std::map<std::string, std::string, std::less<>> dClips;
    /// When each throttled key last played, in the throttle's milliseconds.
    std::map<std::string, std::int64_t, std::less<>> dPlayeTime;

private:
    static engine::Audio* audio();
    static std::int64_t now();
    /// The clip of a key, found once; null when there is none.
    const std::string* clipOf(std::string_view key);
    /// Logs a key that has no clip, once, and gives null.
    const std::string* missing(std::string_view key, std::string_view what);
    /// Whether the key may play now, given its last play; records now when it may.
    bool admit(std::string_view recordKey, std::int64_t limit);
    void playClip(const std::string& clip);
    void preloadClips();
    engine::Routine praiseLater(std::string word);
    engine::Routine playLater(std::string key, float delay);

    std::set<std::string, std::less<>> missing_;
};

/// Makes `SoundController` and `MusicController` known to scene files; safe to call twice.
void registerSoundComponents();

}  // namespace ui
