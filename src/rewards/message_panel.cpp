#include "rewards/message_panel.h"

#include "foundation/language.h"
#include "ui/message_ui.h"

#include <string>

namespace rewards {

void MessagePanel::InitUI() {
    panel = *this;
    UpdateMesCount(0);
    foundation::SetLanguageText(detail.MessageTitle_Text->node(), "Message_Title");
    foundation::SetLanguageText(detail.Setting_Connect_Text->node(), "Setting_Connect");
    // The plain line replaces the count at opening: no message ever arrives in this edition.
    foundation::SetLanguageText(detail.MessAgeText_Text->node(), "MessageText");
    foundation::SetLanguageText(detail.ConnectRemark_Text->node(), "ConnectRemark");
}

void MessagePanel::onDestroy() {
    if (panel.get() == this) panel = {};
    MessagePanelBase::onDestroy();
}

void MessagePanel::UpdateMesCount(int count) {
    iNowCount = count;
    ui::MessageUI::showCount(*detail.MessAgeText_Text, count);
}

}  // namespace rewards
