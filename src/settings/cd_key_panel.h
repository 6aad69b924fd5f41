#pragma once
/// The gift-code panel that the map opens: a box for the code, Confirm, and a few lines on gift codes. Confirm only
/// remembers the code (`oldstr`): nothing is redeemed. The box doubles as the developer console, but its end of
/// edit reaches the console only in the developer build or when the remote switch opened the panel, since this
/// console runs whatever it is given. Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <string>

namespace settings {

// clang-format off
#define CD_KEY_PANEL_WIDGETS(WIDGET, BUTTON)                                          \
    WIDGET(bg_ft, Node, "bg_ft")                                                      \
    WIDGET(Title_ft, Text, "bg_ft/Title_ft")                                          \
    WIDGET(Titlebg_ft, Node, "bg_ft/Titlebg_ft")                                      \
    WIDGET(InputField_ft, InputField, "bg_ft/InputField_ft")                          \
    WIDGET(Placeholder_ft, Text, "bg_ft/InputField_ft/Placeholder_ft")                \
    WIDGET(Text_ft, Text, "bg_ft/InputField_ft/Text_ft")                              \
    WIDGET(CdKeyButtonLabel, Text, "bg_ft/Image_ft/CdKeyButton/Label")                \
    WIDGET(CdKeyText1, Text, "bg_ft/Info/CdKeyText (1)")                              \
    WIDGET(CdKeyText2, Text, "bg_ft/Info/CdKeyText (2)")                              \
    WIDGET(CdKeyText3, Text, "bg_ft/Info/CdKeyText (3)")                              \
    WIDGET(CdKeyText4, Text, "bg_ft/Info/CdKeyText (4)")                              \
    WIDGET(CdKeyText5, Text, "bg_ft/Info/CdKeyText (5)")                              \
    WIDGET(CdKeyText6, Text, "bg_ft/Info/CdKeyText (6)")                              \
    BUTTON(S_CloseButton, "bg_ft/S_CloseButton")                                      \
    BUTTON(CdKeyButton, "bg_ft/Image_ft/CdKeyButton")
// clang-format on
VANTROPE_PANEL(CdKey, CD_KEY_PANEL_WIDGETS)

class CdKeyPanel final : public CdKeyPanelBase {
public:
    static inline engine::Ref<CdKeyPanel> panel;

    void InitUI() override;
    void onDestroy() override;
    /// Confirm: remembers the typed code, unless it is empty or the one remembered already.
    void OnCdKeyButton() override;
    /// The console, at once.
    void GM(const std::string& code);

    const std::string& remembered() const { return oldstr; }
    /// Called by the remote switch on the panel it opened (or found in front): this opening reaches the console.
    /// Only this panel gets it, so a later opening from the map stays shut.
    void allowConsole();
    /// Whether this panel's box reaches the console.
    bool consoleBound() const { return consoleBound_; }

private:
    void bindConsole();

    std::string CdKeyText;
    std::string oldstr;
    bool consoleBound_ = false;
    bool allowedBySwitch_ = false;
    bool started_ = false;
};

}  // namespace settings
