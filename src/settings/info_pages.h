#pragma once
/// The privacy and terms pages, opened from the settings: a title, four paragraphs that say what this game does
/// with the player's data and purchases, and OK. OK and the close button close the page.
#include "ui/panel_declaration.h"

namespace settings {

// clang-format off
#define INFO_PAGE_WIDGETS(WIDGET, BUTTON)                  \
    WIDGET(title, Text, "BgImage/Title")                   \
    WIDGET(body1, Text, "BgImage/Page/Body1")              \
    WIDGET(body2, Text, "BgImage/Page/Body2")              \
    WIDGET(body3, Text, "BgImage/Page/Body3")              \
    WIDGET(body4, Text, "BgImage/Page/Body4")              \
    WIDGET(ok, Text, "BgImage/OKButton/ok")                \
    BUTTON(OKButton, "BgImage/OKButton")                   \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(PrivacyPolicy, INFO_PAGE_WIDGETS)
VANTROPE_PANEL(TermsOfService, INFO_PAGE_WIDGETS)

class PrivacyPolicyPanel final : public PrivacyPolicyPanelBase {
public:
    void InitUI() override;
    void OnOKButton() override;
};

class TermsOfServicePanel final : public TermsOfServicePanelBase {
public:
    void InitUI() override;
    void OnOKButton() override;
};

}  // namespace settings
