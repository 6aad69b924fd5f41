/*
 * Plays sound effects by key, limits how often they repeat, and keeps the counters of a cascade. A
 * key goes through `clipOf` to a clip name, then through `admit`, which compares the time with the
 * key's last entry in `dPlayeTime`, and finally to `playClip`. `play` takes its limit from the
 * caller and follows different rules once the level is won, while `playNow` limits just a few
 * fixed keys. `playRemove` raises the cascade level, from which `PlayDoubleSonudLv` picks a praise
 * word to be spoken and shown after a delay.
 */
#include "ui/sound_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "hud/game_ui.h"
#include "shop/pay_manager.h"
#include "ui/music_controller.h"

#include <array>
#include <cmath>
#include <exception>

namespace ui {
namespace {

using foundation::DataManager;

constexpr std::string_view clipFolder = "Audio/";
constexpr std::string_view clipExtension = ".ogg";

// Blasts that many pieces ask for at once are heard once in this many milliseconds.
constexpr std::array<std::string_view, 3> blastKeys = {"striped_cross_1", "wrapped_explosion", "line_blast"};
constexpr std::int64_t blastLimit = 300;
constexpr std::string_view wccKey = "wcc";
constexpr std::int64_t wccLimit = 1000;
// Every falling-candy sound shares one record, however its key ends.
constexpr std::string_view fallKey = "candy_fall4";
constexpr std::int64_t fallLimit = 400;
// After a win the board sounds are no longer throttled by key, but for these loud ones.
constexpr std::array<std::string_view, 6> wonLevelKeys = {"combo_sound1",     "wrapped_explosion",
                                                          "striped_cross_1",  "flea_jump_to_break",
                                                          "Candy_launcher_1", "Candy_launcher_2"};
constexpr std::int64_t wonLevelLimit = 300;
constexpr std::string_view comboKey = "combo_sound1";
constexpr int boardLimit = 300;

template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
    for (const std::string_view candidate : keys)
        if (key == candidate) return true;
    return false;
}

// With no callback set, the level counts as not won and the ordinary limits apply.
bool isLevelWon() {
    return SoundController::levelWon && SoundController::levelWon();
}

/// The clip named by a row's file name: the name without its ".ogg".
std::string clipOfFile(std::string_view file) {
    // Names with and without the extension both work: "a.ogg" and "a" give "a", to which
    // `clipPath` adds the folder and extension again as "Audio/a.ogg".
    if (file.ends_with(clipExtension)) file.remove_suffix(clipExtension.size());
    return std::string(file);
}

std::string clipPath(std::string_view clip) {
    return std::string(clipFolder) + std::string(clip) + std::string(clipExtension);
}

}  // namespace

void SoundController::awake() {
    if (SoundController* first = Sound.get(); first && first != this) {
        node().destroy();
        return;
    }
    Sound = engine::Ref<SoundController>(*this);
    node().keepAcrossLoads();
    // Without the preload nothing is lost: `clipOf` resolves a key the first time it is asked for.
    if (DataManager::isrNetData) preloadClips();
}

engine::Audio* SoundController::audio() {
    return engine::World::exists() ? engine::world().findSystem<engine::Audio>() : nullptr;
}

std::int64_t SoundController::now() {
    if (clock) return clock();
    // Milliseconds of unscaled time, so 1.25 s gives 1250 and slowing or pausing the game's time
    // scale does not stretch the limits. A `clock`, when set, replaces this source.
    return std::llround(engine::world().time().unscaledTime() * 1000);
}

// Clips.

const std::string* SoundController::clipOf(std::string_view key) {
    if (const auto found = dClips.find(key); found != dClips.end()) return &found->second;
    // Failures are remembered as well as successes, so a bad key costs one lookup and one error
    // however often it is played.
    if (missing_.contains(key)) return nullptr;
    try {
        const auto* row = DataManager::Instance().dDataAudio.find(key);
        if (!row) return missing(key, fmt::format("no row \"{}\" in the Audio table", key));
        const std::string clip = clipOfFile(row->text("name"));
        if (!engine::world().resources().exists(clipPath(clip))) return missing(key, clipPath(clip));
        return &dClips.emplace(std::string(key), clip).first->second;
    } catch (const std::exception& error) {
        // An exception while reading the table or the resources ends here as a missing sound, so
        // it does not reach the game code that asked for the effect.
        engine::log::error("UI error : the sound \"{}\" cannot be loaded: {}", key, error.what());
        missing_.emplace(key);
        return nullptr;
    }
}

const std::string* SoundController::missing(std::string_view key, std::string_view what) {
    // A key without its clip is a fault of the data or the code, never a quiet choice: said once, as an error.
    engine::log::error("加载音频失败:{} (the sound \"{}\" plays nothing)", what, key);
    missing_.emplace(key);
    return nullptr;
}

void SoundController::preloadClips() {
    // Called to fill the two caches; the result is not needed. Rows with an empty or one-character
    // key are passed over.
    for (const auto& row : DataManager::Instance().dDataAudio)
        if (row.key().size() > 1) clipOf(row.key());
}

void SoundController::playClip(const std::string& clip) {
    // Relies on the caller having found an audio system; `play` and `playNow` both return early
    // without one.
    audio()->playEffect(clip, {.pitch = effectPitch});
}

// Playing.

bool SoundController::admit(std::string_view recordKey, std::int64_t limit) {
    const std::int64_t moment = now();
    const auto last = dPlayeTime.find(recordKey);
    // The limit itself is still refused: after a sound at 1000 with a limit of 300, a request at
    // 1300 is dropped and one at 1301 plays. A refused request leaves the record alone, so a
    // steady stream of requests is thinned out and not silenced for good.
    if (last != dPlayeTime.end() && moment - last->second <= limit) return false;
    dPlayeTime.insert_or_assign(std::string(recordKey), moment);
    return true;
}

void SoundController::playNow(std::string_view key) {
    if (!audio()) return;
    const std::string* clip = clipOf(key);
    if (!clip) return;
    // Each blast key has its own record, so one kind of blast does not hold back another. The clip
    // is looked up before this, so a key that has none leaves no record.
    if (isOneOf(key, blastKeys) && !admit(key, blastLimit)) return;
    if (key == wccKey && !admit(key, wccLimit)) return;
    playClip(*clip);
}

void SoundController::play(std::string_view key, int idPlayeTime) {
    if (!audio()) return;
    const std::string* clip = clipOf(key);
    if (!clip) return;
    // Read once, so that the two tests below agree on the state of the level.
    const bool won = isLevelWon();
    // Tested before the win, so falling sounds keep their 400 ms limit after it, and the caller's
    // limit is ignored for them.
    if (key.find(fallKey) != std::string_view::npos) {
        if (!admit(fallKey, fallLimit)) return;
    } else if (!won) {
        if (!admit(key, idPlayeTime)) return;
    }
    // Runs only when won, when the branch above has not called `admit` for these keys. A second
    // call for the same sound would find the record just written and refuse it. Other keys play
    // without a limit after the win.
    if (won && isOneOf(key, wonLevelKeys) && !admit(key, wonLevelLimit)) return;
    playClip(*clip);
}

void SoundController::Delayed_Play(std::string key, float DelayedTime) {
    // The key is owned by the routine, since the caller's text may be gone by the time the delay
    // ends.
    startRoutine(playLater(std::move(key), DelayedTime));
}

engine::Routine SoundController::playLater(std::string key, float delay) {
    co_await engine::seconds(delay);
    // The repeat limit and the win are judged now, when the sound is due, and not when it was
    // requested.
    play(key, boardLimit);
}

// The cascade.

void SoundController::playRemove(bool isRemove) {
    if (!isRemove) return;
    // Capped before use, so `bdoubleHit` never exceeds `maxSoundLevel`, though `iSonudLv` may
    // stand one above it until the next removal. From level 3, a removal leaves `bdoubleHit` at 3
    // and `iSonudLv` at 4. The counters advance even when the combo sound is held back by its
    // limit.
    if (iSonudLv > maxSoundLevel) iSonudLv = maxSoundLevel;
    play(comboKey, boardLimit);
    bdoubleHit = iSonudLv;
    ++iSonudLv;
    ++iCombonTime;
}

std::string_view SoundController::praiseWord(int soundLevel) {
    // Tested from the highest down, since level 7 would also pass the test for 5. Levels 5 and 6
    // give "perfect", and those below 3 give an empty word, meaning no praise.
    if (soundLevel >= 7) return "wonderful";
    if (soundLevel >= 5) return "perfect";
    if (soundLevel == 4) return "great";
    if (soundLevel == 3) return "good";
    return {};
}

void SoundController::PlayDoubleSonudLv() {
    // The combo count is reported even when the level is too low for a word.
    shop::PayManager::Instance().Updatechengjiucombo(iCombonTime);
    // The word is fixed here, so removals during the delay do not change it.
    const std::string_view word = praiseWord(iSonudLv);
    if (!word.empty()) startRoutine(praiseLater(std::string(word)));
}

engine::Routine SoundController::praiseLater(std::string word) {
    co_await engine::seconds(praiseDelay);
    playNow(word);
    // The overlay is looked up after the delay because it may have closed meanwhile. The text does
    // not depend on whether the sound was played.
    if (hud::GameUI* overlay = hud::GameUI::action.get()) overlay->ShowEffectText(word);
}

// The switch.

void SoundController::SoundON() {
    auto& data = DataManager::Instance();
    if (engine::Audio* player = audio()) player->setEffectsMuted(false);
    data.SoundSwitch = true;
    data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
}

void SoundController::SoundOFF() {
    auto& data = DataManager::Instance();
    data.SoundSwitch = false;
    if (engine::Audio* player = audio()) player->setEffectsMuted(true);
    data.SaveSoundSetting(data.MusicSwitch, data.SoundSwitch);
}

void SoundController::Init_Sound() {
    // The stored switches must be loaded before either branch runs, because each of them saves
    // both.
    DataManager::Instance().loadSoundSetting();
    if (DataManager::Instance().SoundSwitch) {
        SoundON();
    } else {
        SoundOFF();
    }
}

void SoundController::LoadingOFF() {
    if (engine::Audio* player = audio()) player->setEffectsMuted(true);
}

void registerSoundComponents() {
    // The check lets this be called more than once and leaves a component already registered under
    // the name in place.
    if (!engine::isRegistered("SoundController")) engine::registerComponent<SoundController>("SoundController");
    if (!engine::isRegistered("MusicController")) engine::registerComponent<MusicController>("MusicController");
}

}  // namespace ui
