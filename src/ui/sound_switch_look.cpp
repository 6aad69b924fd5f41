/*
 * Sets both pictures from one flag, so the bar and the icon always agree.
 */
#include "ui/sound_switch_look.h"

#include "engine/ui/image.h"

namespace ui {
void showSwitch(engine::Image& bar, engine::Image& icon, const SwitchLook& look, bool on) {
    bar.setPicture(on ? switchBarOn : switchBarOff);
    icon.setPicture(on ? look.iconOn : look.iconOff);
}

}  // namespace ui
