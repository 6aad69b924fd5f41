#include "rewards/message_panel.h"

#include "foundation/language.h"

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
    engine::Node& line = detail.MessAgeText_Text->node();
    line.setActive(count < countShownBelow);
    if (count >= countShownBelow) return;
    detail.MessAgeText_Text->setText(std::to_string(count) + " / " +
                                     foundation::localizedText("MessageText").value_or(""));
}

}  // namespace rewards
