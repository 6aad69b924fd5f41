/*
 * Opening fills the labels and keeps CdKeyText in step with the box, so Confirm compares the
 * latest text with oldstr. The console handler needs both InitUI to have run and a permission,
 * which can come from the developer build or from allowConsole, in either order. started_ and
 * allowedBySwitch_ record the half that came first, and the later call does the binding.
 */
#include "settings/cd_key_panel.h"

#include "devtools/developer_tools.h"
#include "engine/core/log.h"
#include "foundation/language.h"
#include "settings/gift_console.h"

namespace settings {

void CdKeyPanel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.Title_ft_Text->node(), "CdKey_Title");
    foundation::SetLanguageText(detail.Placeholder_ft_Text->node(), "CdKey_Placeholder");
    foundation::SetLanguageText(detail.CdKeyButtonLabel_Text->node(), "CdKey_Confirm");
    const engine::Ref<engine::Text>* info[] = {&detail.CdKeyText1_Text, &detail.CdKeyText2_Text,
                                               &detail.CdKeyText3_Text, &detail.CdKeyText4_Text,
                                               &detail.CdKeyText5_Text, &detail.CdKeyText6_Text};
    // Keys count from 1: i = 0 gives CdKey_Info1 and i = 5 gives CdKey_Info6.
    for (int i = 0; i < 6; ++i) foundation::SetLanguageText((*info[i])->node(), "CdKey_Info" + std::to_string(i + 1));

    engine::InputField& box = *detail.InputField_ft_InputField;
    box.onChange([this](const std::string& typed) { CdKeyText = typed; });
    started_ = true;
    if (devtools::DeveloperTools::shown || allowedBySwitch_) bindConsole();
}

void CdKeyPanel::allowConsole() {
    allowedBySwitch_ = true;
    if (started_) bindConsole();
}

void CdKeyPanel::bindConsole() {
    // InitUI and allowConsole can both get here for one panel, for example in the developer build;
    // the flag keeps it to one registration.
    if (consoleBound_) return;
    consoleBound_ = true;
    detail.InputField_ft_InputField->onEndEdit([this](const std::string& typed) { GM(typed); });
}

void CdKeyPanel::onDestroy() {
    // A later panel may have published itself already, and its reference must survive this one's
    // end.
    if (panel.get() == this) panel = nullptr;
    CdKeyPanelBase::onDestroy();
}

void CdKeyPanel::OnCdKeyButton() {
    if (CdKeyText.empty()) return;
    if (!oldstr.empty() && oldstr == CdKeyText) return;
    oldstr = CdKeyText;
    engine::log::info("gift code noted");
}

void CdKeyPanel::GM(const std::string& code) {
    GMRun(GiftScreen::CdKey, code);
}

}  // namespace settings
