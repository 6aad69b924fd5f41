/*
 * Labels the panel's one button and closes the panel through the UI when it is pressed.
 */
#include "rewards/activity_panel.h"

#include "foundation/language.h"
#include "ui/ui.h"

namespace rewards {

void activityPanel::InitUI() {
    panel = *this;
    foundation::SetLanguageText(detail.CloseText_Text->node(), "Notice_OkText");
}

void activityPanel::OnCloseButton() {
    ui::UI::Instance().ClosePanel(true, false);
}

}  // namespace rewards
