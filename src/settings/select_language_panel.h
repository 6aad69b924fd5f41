#pragma once
/// The language choice, opened from the settings: eight switches in one group, each a language named in its own
/// words. Switching one on makes it the interface language at once and keeps it for the next start; the map's
/// button texts follow at once, and the settings' labels and the title scene's words as this panel closes.
/// Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <array>
#include <string_view>

namespace settings {

// clang-format off
#define SELECT_LANGUAGE_PANEL_WIDGETS(WIDGET, BUTTON)     \
    WIDGET(title, Text, "BgImage/Text")                   \
    WIDGET(Toggle0, Toggle, "BgImage/Toggles/Toggle0")    \
    WIDGET(Toggle1, Toggle, "BgImage/Toggles/Toggle1")    \
    WIDGET(Toggle2, Toggle, "BgImage/Toggles/Toggle2")    \
    WIDGET(Toggle3, Toggle, "BgImage/Toggles/Toggle3")    \
    WIDGET(Toggle4, Toggle, "BgImage/Toggles/Toggle4")    \
    WIDGET(Toggle5, Toggle, "BgImage/Toggles/Toggle5")    \
    WIDGET(Toggle6, Toggle, "BgImage/Toggles/Toggle6")    \
    WIDGET(Toggle7, Toggle, "BgImage/Toggles/Toggle7")    \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(SelectLanguage, SELECT_LANGUAGE_PANEL_WIDGETS)

class SelectLanguagePanel final : public SelectLanguagePanelBase {
public:
    static inline engine::Ref<SelectLanguagePanel> panel;

    /// The languages in the order of the switches.
    static constexpr std::array<std::string_view, 8> languages = {
        "Korean", "Japanese", "Simplified_Chinese", "French", "English", "Traditional_Chinese", "German", "Arabic"};

    void InitUI() override;
    void OnExit() override;

    /// Makes `language` the interface language and keeps it; does nothing for a switch turned off.
    void choose(std::string_view language, bool isOn);

private:
    std::array<engine::Ref<engine::Toggle>, 8> toggles() const;
};

}  // namespace settings
