/*
 * Fills the bonus booster view from the data manager's static FreeDropsID and FreeDropsCount, so
 * both must be set before the view opens. showFreeDrops() takes bare widget pointers so that the
 * panel here and the full-screen window can share it.
 */
#include "shop/free_drops_panel.h"

#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

#include <algorithm>
#include <string>

namespace shop {

// Each pointer may be null, and that part is then skipped.
void showFreeDrops(engine::Image* icon, engine::Text* count, engine::Text* title, engine::Text* button) {
    using foundation::DataManager;
    const std::string picture =
        std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(DataManager::FreeDropsID);
    // An item without a picture leaves the icon as the layout has it.
    if (icon && engine::world().resources().findPicture(picture)) icon->setPicture(picture);
    // The count shown is at least one: 0 gives "x1" and 3 gives "x3".
    if (count) count->setText("x" + std::to_string(std::max(DataManager::FreeDropsCount, 1)));
    if (title) foundation::SetLanguageText(title->node(), "FreeDropsUITitle");
    if (button) foundation::SetLanguageText(button->node(), "FreeDropsUIBtn");
}

void FreeDropsPanel::InitUI() {
    showFreeDrops(detail.OpenSkillImg_Image.get(), detail.TextCount_Text.get(), detail.Title_Text.get(),
                  detail.BtnText_Text.get());
}

void FreeDropsPanel::OnOkButton() {
    afterPress(detail.OkButton_Button->node(), [self = engine::Ref<FreeDropsPanel>(*this)] {
        if (self) ui::UI::Instance().ClosePanel(*self);
    });
}

}  // namespace shop
