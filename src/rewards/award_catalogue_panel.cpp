/*
 * Fills nine award cards and marks one of them. InitUI looks up the widgets of each card by path
 * and keeps them in arrays; InitAward then writes counts and pictures from the table through those
 * arrays. The lookup has to come first, because InitAward passes over a widget that was not found.
 * A missing card or row is logged and the loop goes on with the next.
 */
#include "rewards/award_catalogue_panel.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"

#include <string>

namespace rewards {
namespace {

constexpr int titleFace = 0, introduceFace = 2;

// Card 1 is "frontImage", the others "frontImage (1)" to "(8)".
std::string cardName(int card) {
    return card == 0 ? "frontImage" : "frontImage (" + std::to_string(card) + ")";
}

}  // namespace

// The number is used unchanged as an index from 0, so 3 marks the fourth card. Values outside 0 to
// 8, such as 9, fall back to the first card.
int AwardCataloguePanel::markedCard(int lastGiven) {
    return lastGiven >= 0 && lastGiven < cards ? lastGiven : 0;
}

void AwardCataloguePanel::InitUI() {
    panel = *this;
    for (int k = 0; k < cards; ++k) {
        engine::Node* card = detail.Cards_Node->find(cardName(k));
        if (!card) {
            engine::log::error("UI error :the award catalogue has no card {}", k + 1);
            continue;
        }
        if (engine::Node* found = card->find("reverse1/numberText")) numberTexts[k] = found->get<engine::Text>();
        if (engine::Node* found = card->find("reverse1/awardImage")) awardImages[k] = found->get<engine::Image>();
        if (engine::Node* found = card->find("reverse1/IdText"))
            if (auto* id = found->get<engine::Text>()) id->setText(std::to_string(k + 1));
        if (engine::Node* found = card->find("reverseImage")) reverseImages[k] = *found;
    }
    InitAward();
    foundation::SetLanguageFont(detail.Title_Text, titleFace, titleFace, 0, "AwardCatalogue_Title");
    foundation::SetLanguageFont(detail.Introduce_Text, introduceFace, introduceFace, 0, "AwardCatalogue_Introduce");
}

// A panel opened later may already have published itself, so `panel` is emptied only while it
// still points here.
void AwardCataloguePanel::onDestroy() {
    if (panel.get() == this) panel = {};
    AwardCataloguePanelBase::onDestroy();
}

void AwardCataloguePanel::InitAward() {
    foundation::DataManager& data = foundation::DataManager::Instance();
    const foundation::Table& table = data.dDataAwardCatalogue;
    for (int k = 0; k < cards; ++k) {
        // Table rows are keyed from "1" and the arrays from 0: card 0 reads row "1".
        const std::string key = std::to_string(k + 1);
        if (!table.has(key)) {
            engine::log::error("award catalogue: table AwardCatalogue has no card {}", key);
            continue;
        }
        const foundation::TableRow& row = table.at(key);
        if (numberTexts[k]) numberTexts[k]->setText("x" + std::to_string(row.integer("inumber1")));
        const std::string picture =
            std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(row.integer("icon"));
        if (awardImages[k] && engine::world().resources().findPicture(picture))
            awardImages[k]->setPicture(picture);
        else
            engine::log::error("award catalogue: no picture {} for card {}", picture, key);
    }
    const int marked = markedCard(data.GetDBKey(foundation::keys::awardCard, 0));
    // Each marker is set on or off, so a repeated call moves the marker and leaves no second one
    // behind.
    for (int k = 0; k < cards; ++k)
        if (reverseImages[k]) reverseImages[k]->setActive(k == marked);
}

}  // namespace rewards
