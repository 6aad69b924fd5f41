#include "settings/settings_components.h"

#include "engine/scene/registry.h"
#include "settings/exit_panel.h"
#include "settings/select_language_panel.h"
#include "settings/setting_panel.h"

namespace settings {

void registerSettingsComponents() {
    engine::registerComponent<ExitPanel>("ExitPanel");
    engine::registerComponent<SettingPanel>("SettingPanel");
    engine::registerComponent<SelectLanguagePanel>("SelectLanguagePanel");
}

}  // namespace settings
