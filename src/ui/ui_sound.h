#pragma once
/// The interface's way to its sounds: an effect by key, played at once by the effect player when there is one.
#include "ui/sound_controller.h"

#include <string_view>

namespace ui {

inline void playUiSound(std::string_view key) {
    if (SoundController* sound = SoundController::Sound.get()) sound->playNow(key);
}

}  // namespace ui
