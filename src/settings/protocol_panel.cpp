/*
 * DetectionToggle works out isClick from both boxes, at opening and after each change, and
 * OnOKButton relies on that stored result.
 */
#include "settings/protocol_panel.h"

#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/ui.h"

namespace settings {

void ProtocolPanel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.title_Text->node(), "Protocol_title");
    foundation::SetLanguageText(detail.hint_Text->node(), "Protocol_hint");
    foundation::SetLanguageText(detail.text1_Text->node(), "Protocol_text1");
    foundation::SetLanguageText(detail.text2_Text->node(), "Protocol_text2");
    foundation::SetLanguageText(detail.ok_Text->node(), "Protocol_ok");
    for (const auto* box : {&detail.select1Toggle_Toggle, &detail.select2Toggle_Toggle})
        (*box)->onChange([self = engine::Ref<ProtocolPanel>(*this)](bool) {
            if (self) self->DetectionToggle();
        });
    // The handlers run only on a change, so the starting state of the boxes has to be read once
    // here.
    DetectionToggle();
}

void ProtocolPanel::DetectionToggle() {
    isClick = detail.select1Toggle_Toggle->on() && detail.select2Toggle_Toggle->on();
    // One ticked box is not enough: isClick is false and picture 1, the grey one, is shown.
    detail.OkButtonImage_Image->setPicture(BtnSprite[isClick ? 0 : 1]);
}

void ProtocolPanel::OnOKButton() {
    // The grey picture does not block presses; this test does.
    if (!isClick) return;
    ui::UI::Instance().ClosePanel(*this);
    foundation::DataManager::Instance().SaveDBKey(acceptedKey, 1);
}

}  // namespace settings
