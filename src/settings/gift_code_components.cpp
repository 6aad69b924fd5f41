/*
 * Registers the three gift-code components, each under its own class name, which is the string
 * that templates have to use.
 */
#include "settings/gift_code_components.h"

#include "engine/scene/registry.h"
#include "settings/cd_key2_panel.h"
#include "settings/cd_key2_ui.h"
#include "settings/cd_key_panel.h"

namespace settings {

void registerGiftCodeComponents() {
    engine::registerComponent<CdKeyPanel>("CdKeyPanel");
    engine::registerComponent<CdKey2Panel>("CdKey2Panel");
    engine::registerComponent<CdKey2UI>("CdKey2UI");
}

}  // namespace settings
