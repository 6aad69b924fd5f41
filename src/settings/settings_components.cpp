/*
 * Ties each settings component class to the name under which the engine's registry knows it.
 */
#include "settings/settings_components.h"

#include "engine/scene/registry.h"
#include "settings/account_pages.h"
#include "settings/exit_panel.h"
#include "settings/info_pages.h"
#include "settings/protocol_panel.h"
#include "settings/rate_us_panel.h"
#include "settings/select_language_panel.h"
#include "settings/setting_panel.h"
#include "settings/update_tip_ui.h"

namespace settings {

// The name is a string given apart from the type, so renaming a class does not change it. A
// template that names a component must use exactly this string, and this function has to run
// before such a template is instantiated.
void registerSettingsComponents() {
    engine::registerComponent<ExitPanel>("ExitPanel");
    engine::registerComponent<SettingPanel>("SettingPanel");
    engine::registerComponent<SelectLanguagePanel>("SelectLanguagePanel");
    engine::registerComponent<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    engine::registerComponent<TermsOfServicePanel>("TermsOfServicePanel");
    engine::registerComponent<RateUsPanel>("RateUsPanel");
    engine::registerComponent<ProtocolPanel>("ProtocolPanel");
    engine::registerComponent<LoginPanel>("LoginPanel");
    engine::registerComponent<LivesPanel>("LivesPanel");
    engine::registerComponent<FriendsPanel>("FriendsPanel");
    engine::registerComponent<UpdateTipUI>("UpdateTipUI");
}

}  // namespace settings
