/*
 * Fills the gift-code panel with its words and keeps the typed code apart from the confirmed one.
 * Each change of the box goes to `CdKeyText`, and Confirm copies that to `oldstr`; the end of an
 * edit hands the text to `GM`, whether or not Confirm was pressed.
 */
#include "settings/cd_key2_panel.h"

#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "foundation/language.h"
#include "settings/developer_page.h"
#include "settings/gift_console.h"

namespace settings {

void CdKey2Panel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.Title_Text->node(), "CdKey_Title");
    foundation::SetLanguageText(detail.Placeholder_Text->node(), "CdKey_Placeholder");
    foundation::SetLanguageText(detail.CdKeyButtonLabel_Text->node(), "CdKey_Confirm");
    foundation::SetLanguageText(detail.CdKeyText1_Text->node(), "CdKey_Info1");
    foundation::SetLanguageText(detail.CdKeyText2_Text->node(), "CdKey_Info2");
    foundation::SetLanguageText(detail.CdKeyText3_Text->node(), "CdKey_Info3");
    engine::InputField& box = *detail.InputField_InputField;
    box.onChange([this](const std::string& typed) { CdKeyText = typed; });
    box.onEndEdit([this](const std::string& typed) { GM(typed); });
}

void CdKey2Panel::onDestroy() {
    // Clears the entry only if it is still this panel's, so that one opened since stays published.
    if (panel.get() == this) panel = nullptr;
    CdKey2PanelBase::onDestroy();
}

void CdKey2Panel::OnS_CdKeyButton() {
    engine::log::info("gift code confirmed");
    if (!oldstr.empty() && oldstr == CdKeyText) return;
    oldstr = CdKeyText;
}

void CdKey2Panel::GM(const std::string& code) {
    // The developer build runs the command itself; asking the page as well would run it a second time.
    if (devtools::DeveloperTools::shown) {
        GMRun(GiftScreen::CdKey2, code);
        return;
    }
    engine::log::info("gift code console: waiting for the developer page");
    // The lambda holds its own copy of the code, because the page may answer after `GM` has
    // returned and its reference argument is gone.
    startRoutine(DeveloperPage::ask([code] { GMRun(GiftScreen::CdKey2, code); }));
    engine::log::info("gift code console: the developer page is asked");
}

}  // namespace settings
