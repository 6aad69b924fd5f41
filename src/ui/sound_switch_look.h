#pragma once
/// The look of the music and sound switches that the pause panel and the settings share: the switch's bar and its
/// icon, each on or off.
///
///     ui::showSwitch(*detail.MusicScrollbar_Image, *detail.MusicIcon_Image, ui::musicSwitch, true);
namespace engine {
class Image;
}

namespace ui {

struct SwitchLook {
    const char* iconOn;
    const char* iconOff;
};
inline constexpr const char* switchBarOn = "kit/kit/toggleOn";
inline constexpr const char* switchBarOff = "kit/kit/toggleOff";
inline constexpr SwitchLook musicSwitch{"kit/icons/musicOn", "kit/icons/musicOff"};
inline constexpr SwitchLook soundSwitch{"kit/icons/soundOn", "kit/icons/soundOff"};

void showSwitch(engine::Image& bar, engine::Image& icon, const SwitchLook& look, bool on);

}  // namespace ui
