#include "settings/settings_components.h"

#include "engine/scene/registry.h"
#include "settings/exit_panel.h"
#include "settings/info_pages.h"
#include "settings/select_language_panel.h"
#include "settings/setting_panel.h"

namespace settings {

void registerSettingsComponents() {
    engine::registerComponent<ExitPanel>("ExitPanel");
    engine::registerComponent<SettingPanel>("SettingPanel");
    engine::registerComponent<SelectLanguagePanel>("SelectLanguagePanel");
    engine::registerComponent<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    engine::registerComponent<TermsOfServicePanel>("TermsOfServicePanel");
}

}  // namespace settings
