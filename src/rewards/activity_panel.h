#pragma once
/// The shell of a timed-activity panel: one close button. No panel type opens it in this edition.
#include "ui/panel_declaration.h"

namespace rewards {

// clang-format off
#define ACTIVITY_PANEL_WIDGETS(WIDGET, BUTTON)        \
    WIDGET(CloseText, Text, "CloseButton/Text")       \
    BUTTON(CloseButton, "CloseButton")
// clang-format on
VANTROPE_PANEL(activity, ACTIVITY_PANEL_WIDGETS)

class activityPanel final : public activityPanelBase {
public:
    static inline engine::Ref<activityPanel> panel;

    void InitUI() override;
    void OnCloseButton() override;
};

}  // namespace rewards
