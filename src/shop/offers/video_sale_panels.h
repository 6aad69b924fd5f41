#pragma once
/// Two small offers that sell nothing for money. The lives video panel offers a life for a video: only the desktop
/// editor's build pays it, straight away; on a phone its button is idle and hidden. The love sale leads to the gold
/// shop; nothing in the game opens it, and when its `loadMapOnExit` is set its close goes back to the map.
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define GOOGLE_VIDEO_PANEL_WIDGETS(WIDGET, BUTTON)        \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Remark, Text, "BgImage/Remark")                \
    WIDGET(ButtonText, Text, "BgImage/Retryt_Button/Label") \
    BUTTON(Retryt_Button, "BgImage/Retryt_Button")        \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
#define LOVE_SALE_PANEL_WIDGETS(WIDGET, BUTTON)           \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Title2, Text, "BgImage/Title2")                \
    WIDGET(Title3, Text, "BgImage/Continue_Button/Label") \
    BUTTON(Continue_Button, "BgImage/Continue_Button")    \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(GoogleVideo, GOOGLE_VIDEO_PANEL_WIDGETS)
VANTROPE_PANEL(LoveSale, LOVE_SALE_PANEL_WIDGETS)

class GoogleVideoPanel final : public GoogleVideoPanelBase {
public:
    static constexpr const char* videoTag = "google";
    void InitUI() override;
    void OnRetryt_Button() override;
    /// Whether the button pays here (the desktop editor); elsewhere it is idle and hidden.
    static bool paysHere();
};

class LoveSalePanel final : public LoveSalePanelBase {
public:
    void InitUI() override;
    void OnContinue_Button() override;
    void OnS_CloseButton() override;
    bool loadMapOnExit = false;
};

}  // namespace shop
