#include "settings/account_pages.h"

#include "foundation/language.h"

#include <string>

namespace settings {

namespace {

/// Every page has a title and a line, the keys `prefix` + "_title" and "_text".
template <typename Detail>
void words(const Detail& detail, const std::string& prefix) {
    foundation::SetLanguageText(detail.title_Text->node(), prefix + "_title");
    foundation::SetLanguageText(detail.text_Text->node(), prefix + "_text");
}

}  // namespace

void LoginPanel::InitUI() {
    words(detail, "Login");
}

void LivesPanel::InitUI() {
    words(detail, "Lives");
}

void FriendsPanel::InitUI() {
    words(detail, "Friends");
}

}  // namespace settings
