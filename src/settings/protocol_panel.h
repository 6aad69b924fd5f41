#pragma once
/// The consent page: two boxes, one beside the privacy text and one beside the terms, and OK, which acts only while
/// both are ticked; the button shows whether it can act. Accepting closes the page and remembers the consent
/// ("DB_Anewuser"). Nothing in the game opens it yet. Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <string>

namespace settings {

// clang-format off
#define PROTOCOL_PANEL_WIDGETS(WIDGET, BUTTON)                                      \
    WIDGET(title, Text, "bgImage/Title")                                            \
    WIDGET(hint, Text, "bgImage/Hint")                                              \
    WIDGET(text1, Text, "bgImage/Select1ScrollView/Content/Text")         \
    WIDGET(text2, Text, "bgImage/Select2ScrollView/Content/Text")         \
    WIDGET(select1Toggle, Toggle, "bgImage/select1Toggle")                          \
    WIDGET(select2Toggle, Toggle, "bgImage/select2Toggle")                          \
    WIDGET(OkButtonImage, Image, "bgImage/OKButton")                                \
    WIDGET(ok, Text, "bgImage/OKButton/ok")                                         \
    BUTTON(OKButton, "bgImage/OKButton")
// clang-format on
VANTROPE_PANEL(Protocol, PROTOCOL_PANEL_WIDGETS)

class ProtocolPanel final : public ProtocolPanelBase {
public:
    static inline engine::Ref<ProtocolPanel> panel;
    /// Saved as 1 once the player accepted.
    static constexpr const char* acceptedKey = "DB_Anewuser";

    void InitUI() override;
    /// Accepts when both boxes are ticked; does nothing otherwise.
    void OnOKButton() override;
    /// Whether OK may act: both boxes ticked. Shows it on the button.
    void DetectionToggle();
    bool canAccept() const { return isClick; }

private:
    /// The OK button's pictures: active, then inactive.
    std::string BtnSprite[2] = {"kit/kit/buttonGreen", "kit/kit/buttonGrey"};
    bool isClick = false;
};

}  // namespace settings
