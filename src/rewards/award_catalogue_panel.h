#pragma once
/// The award catalogue: the nine cards that rewarded videos give in turn, each with its item and count, and the
/// marker on the card that the next video gives. Published in `panel` while open.
#include "ui/panel_declaration.h"

#include <array>

namespace rewards {

// clang-format off
#define AWARD_CATALOGUE_PANEL_WIDGETS(WIDGET, BUTTON)     \
    WIDGET(Cards, Node, "bgImage/SImage")                 \
    WIDGET(Title, Text, "bgImage/Ribbon/Title")           \
    WIDGET(Introduce, Text, "bgImage/Introduce")          \
    BUTTON(S_CloseButton, "bgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(AwardCatalogue, AWARD_CATALOGUE_PANEL_WIDGETS)

class AwardCataloguePanel final : public AwardCataloguePanelBase {
public:
    static inline engine::Ref<AwardCataloguePanel> panel;
    static constexpr int cards = 9;

    void InitUI() override;
    void onDestroy() override;
    /// Fills the cards from table "AwardCatalogue" and places the marker.
    void InitAward();
    /// The card (0 first) that the marker stands on: the one after the card given last.
    static int markedCard(int lastGiven);

    std::array<engine::Ref<engine::Text>, cards> numberTexts;
    std::array<engine::Ref<engine::Image>, cards> awardImages;
    std::array<engine::Ref<engine::Node>, cards> reverseImages;
};

}  // namespace rewards
