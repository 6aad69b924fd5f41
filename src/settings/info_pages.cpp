/*
 * Both pages are filled the same way through the two helpers and differ only in their text keys;
 * OK closes the page it belongs to.
 */
#include "settings/info_pages.h"

#include "foundation/language.h"
#include "ui/ui.h"

#include <string>

namespace settings {

namespace {

void text(const engine::Ref<engine::Text>& widget, const std::string& key) {
    foundation::SetLanguageText(widget->node(), key);
}

/// The page's paragraphs are the keys `prefix` + 1 to 4.
template <typename Detail>
void paragraphs(const Detail& detail, const std::string& prefix) {
    // The two pages have separate Detail types built from one widget list, which is why a template
    // fits both. The prefix "PrivacyPolicy_text" gives PrivacyPolicy_text1 here, so the language
    // keys must keep this numbering.
    text(detail.body1_Text, prefix + "1");
    text(detail.body2_Text, prefix + "2");
    text(detail.body3_Text, prefix + "3");
    text(detail.body4_Text, prefix + "4");
}

}  // namespace

void PrivacyPolicyPanel::InitUI() {
    text(detail.title_Text, "PrivacyPolicy_title");
    paragraphs(detail, "PrivacyPolicy_text");
    text(detail.ok_Text, "PrivacyPolicy_ok");
}

void PrivacyPolicyPanel::OnOKButton() {
    ui::UI::Instance().ClosePanel(*this);
}

void TermsOfServicePanel::InitUI() {
    text(detail.title_Text, "TermsOfService_title");
    paragraphs(detail, "TermsOfService_text");
    text(detail.ok_Text, "TermsOfService_ok");
}

void TermsOfServicePanel::OnOKButton() {
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace settings
