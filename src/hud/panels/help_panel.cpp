/*
 * Steps through numbered pages, with index_ alone deciding the picture, the page count and the
 * caption. Opening shows the page at index_, and each press of the next button advances it.
 */
#include "hud/panels/help_panel.h"

#include "foundation/language.h"
#include "ui/ui.h"

namespace hud {

std::string HelpPanel::Helpsprite(int index) {
    return "ui/help/page" + std::to_string(index + 1);
}

void HelpPanel::InitUI() {
    panel = this;
    showPage();
    InitLanguageFont();
}

void HelpPanel::InitLanguageFont() {
    foundation::SetLanguageText(detail.Title_Text->node(), "Help_title");
    foundation::SetLanguageText(detail.ExplainText_Text->node(), "Help_ExplainText1");
    foundation::SetLanguageText(detail.NextText_Text->node(), "Help_NextText");
}

void HelpPanel::showPage() {
    detail.RateText_Text->setText(std::to_string(index_ + 1) + "/" + std::to_string(MaxIndex));
    detail.ExplainImage_Image->setPicture(Helpsprite(index_));
}

void HelpPanel::OnNextButton() {
    ++index_;
    // On the last page index_ goes from 10 to 11 and the panel closes before a twelfth picture is
    // asked for.
    if (index_ >= MaxIndex) {
        ui::UI::Instance().ClosePanel(*this);
        return;
    }
    showPage();
    foundation::SetLanguageText(detail.ExplainText_Text->node(), "Help_ExplainText" + std::to_string(index_ + 1));
    // Ends a slide still running after a quick press, so two tweens never move the same node.
    tweener.kill();
    engine::Node& page = *detail.Pos_Node;
    page.setPosition({slideFrom, page.position().y});
    tweener = engine::tween(page).moveX(0, slideSeconds);
}

}  // namespace hud
