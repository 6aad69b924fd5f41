#pragma once
/// The second gift-code panel, reached from templates only: a box for the code, Confirm and three lines on gift
/// codes. Confirm only remembers the code. Its console runs a command at once in the developer build, and
/// elsewhere only once the developer page has answered the unlock word. Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <string>

namespace settings {

// clang-format off
#define CD_KEY2_PANEL_WIDGETS(WIDGET, BUTTON)                              \
    WIDGET(bg, Node, "Panel/bg")                                           \
    WIDGET(Title, Text, "Panel/bg/Title")                                  \
    WIDGET(InputField, InputField, "Panel/bg/InputField")                  \
    WIDGET(Placeholder, Text, "Panel/bg/InputField/Placeholder")           \
    WIDGET(Text, Text, "Panel/bg/InputField/Text")                         \
    WIDGET(CdKeyButtonLabel, Text, "Panel/bg/Image/S_CdKeyButton/Label")   \
    WIDGET(CdKeyText1, Text, "Panel/bg/Info/CdKeyText (1)")                \
    WIDGET(CdKeyText2, Text, "Panel/bg/Info/CdKeyText (2)")                \
    WIDGET(CdKeyText3, Text, "Panel/bg/Info/CdKeyText (3)")                \
    BUTTON(S_CloseButton, "Panel/bg/S_CloseButton")                        \
    BUTTON(S_CdKeyButton, "Panel/bg/Image/S_CdKeyButton")
// clang-format on
VANTROPE_PANEL(CdKey2, CD_KEY2_PANEL_WIDGETS)

class CdKey2Panel final : public CdKey2PanelBase {
public:
    static inline engine::Ref<CdKey2Panel> panel;

    void InitUI() override;
    void onDestroy() override;
    /// Confirm: remembers the typed code unless it is the one remembered already.
    void OnS_CdKeyButton() override;
    /// The console: at once in the developer build, otherwise after the developer page's unlock word.
    void GM(const std::string& code);

    const std::string& remembered() const { return oldstr; }

private:
    std::string CdKeyText;
    std::string oldstr;
};

}  // namespace settings
