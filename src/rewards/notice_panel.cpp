/*
 * Chooses the notice's text and what OK does from one number, copied from `DataManager` at
 * opening, so a later change there does not affect an open notice.
 */
#include "rewards/notice_panel.h"

#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/ui.h"

namespace rewards {
namespace {

// A widget that is null is passed over and the rest of the notice is still filled.
void text(const engine::Ref<engine::Text>& widget, const char* key) {
    if (widget) foundation::SetLanguageText(widget->node(), key);
}

}  // namespace

void NoticePanel::InitUI() {
    panel = this;
    NoticePattern = foundation::DataManager::Instance().NoticePattern;
    // A number outside 1 to 3, such as 0, sets no explanation here, and `OnOKButton` then does
    // nothing.
    if (NoticePattern == savePattern) text(detail.Explain_Text, "Notice_Explain1");
    if (NoticePattern == loadPattern) text(detail.Explain_Text, "Notice_Explain2");
    if (NoticePattern == adsPattern) text(detail.Explain_Text, "ADS_LODING");
    text(detail.Title_Text, "Notice_Title");
    text(detail.OkText_Text, "Notice_OkText");
}

void NoticePanel::OnOKButton() {
    if (NoticePattern == savePattern) SaveData();
    if (NoticePattern == loadPattern) LoadData();
    if (NoticePattern == adsPattern) ui::UI::Instance().ClosePanel(true, false);
}

void NoticePanel::SaveData() {
    ui::UI::Instance().ClosePanel(true, false);
}

void NoticePanel::LoadData() {
    ui::UI::Instance().ClosePanel(true, false);
}

}  // namespace rewards
