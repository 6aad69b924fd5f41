#pragma once
/// The bonus booster shown after a coin purchase or an unlock: the item `DataManager::FreeDropsID` with its count
/// `DataManager::FreeDropsCount`, and a button that closes the panel.
#include "ui/panel_declaration.h"

namespace shop {

// clang-format off
#define FREE_DROPS_PANEL_WIDGETS(WIDGET, BUTTON)     \
    WIDGET(Title, Text, "bg/Ribbon/Title")           \
    WIDGET(OpenSkillImg, Image, "bg/OpenSkillImg")   \
    WIDGET(TextCount, Text, "bg/TextCount")          \
    WIDGET(BtnText, Text, "bg/OkButton/Label")       \
    BUTTON(OkButton, "bg/OkButton")
// clang-format on
VANTROPE_PANEL(FreeDrops, FREE_DROPS_PANEL_WIDGETS)

class FreeDropsPanel final : public FreeDropsPanelBase {
public:
    void InitUI() override;
    void OnOkButton() override;
};

/// Fills a free-drops view below `root` ("OpenSkillImg", "TextCount", "Title", "BtnText" found by path).
void showFreeDrops(engine::Image* icon, engine::Text* count, engine::Text* title, engine::Text* button);

}  // namespace shop
