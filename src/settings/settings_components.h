#pragma once
/// Makes the settings, language and information panels known to templates.
namespace settings {

void registerSettingsComponents();

}  // namespace settings
