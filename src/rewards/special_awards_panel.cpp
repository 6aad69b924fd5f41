/*
 * Draws one award by weight, shows it, and pays it out through `Award`. `InitUI` makes the draw
 * and keeps its row, item and amount in the panel, so what is paid is what was shown. `OnOkButton`
 * starts the video and locks the button, and `OnUpdate` unlocks it after a delay. When nothing can
 * be drawn, `index` stays at `noAward` and both the button and the payout refuse.
 */
#include "rewards/special_awards_panel.h"

#include "ads/ads_all.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "map/map_controller.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

#include <string>

namespace rewards {
namespace {

constexpr const char* videoTag = "BoxFree";
constexpr const char* emptyBoxPicture = "map/extras/awardBox";

void text(const engine::Ref<engine::Text>& widget, const char* key) {
    if (widget) foundation::SetLanguageText(widget->node(), key);
}

double now() {
    return engine::gameTime().unscaledTime();
}

}  // namespace

// Each row owns a stretch of the numbers 1 to the total, as long as its weight. With weights 2, 0
// and 3 the total is 5: a draw of 1 or 2 gives row 1, 3 to 5 gives row 3, and row 2 cannot come
// up.
int SpecialAwardsPanel::GetStochasticBox() {
    const foundation::Table& table = foundation::DataManager::Instance().dDataTreasureBox;
    int weights[rows] = {};
    int total = 0;
    for (int k = 1; k <= rows; ++k) {
        const std::string row = std::to_string(k);
        if (!table.has(row)) continue;
        // A negative weight counts as 0; otherwise it would shrink the total and make the running
        // sum below fall. A row that is absent keeps its 0.
        weights[k - 1] = std::max(0, table.at(row).integer("weight"));
        total += weights[k - 1];
    }
    // With no weight at all there is nothing to draw from: no award rather than a draw from an empty range.
    if (total <= 0) {
        engine::log::info("special award: {}", noAward);
        return noAward;
    }
    const int r = engine::random().range(1, total + 1);
    int upTo = 0;
    for (int k = 1; k <= rows; ++k) {
        upTo += weights[k - 1];
        if (r <= upTo) {
            engine::log::info("special award: {}", k);
            return k;
        }
    }
    engine::log::info("special award: {}", noAward);
    return noAward;
}

void SpecialAwardsPanel::InitUI() {
    panel = *this;
    text(detail.title_Text, "SpecialAwards_Title");
    text(detail.OkText_Text, "SpecialAwards_Ok");
    text(detail.CloseText_Text, "SpecialAwards_Close");
    text(detail.AdText_Text, "SpecialAwards_Ad");
    // The draw comes after the texts because `offerNothing` replaces two of them, the video line
    // and the close label.
    index = GetStochasticBox();
    if (index == noAward) {
        offerNothing();
        return;
    }
    const foundation::TableRow& row = foundation::DataManager::Instance().dDataTreasureBox.at(std::to_string(index));
    icon = row.integer("icon");
    inumber1 = row.integer("inumber1");
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(icon);
    if (engine::world().resources().findPicture(picture))
        detail.AwardsImage_Image->setPicture(picture);
    else
        engine::log::error("special award: no picture {} for row {}", picture, index);
    detail.NumberText_Text->setText("+" + std::to_string(inumber1));
}

// Hiding the OK button also keeps `OnUpdate` idle, since that asks for the button to be active in
// the hierarchy.
void SpecialAwardsPanel::offerNothing() {
    engine::log::info("special award: table TreasureBox has no row with a weight; nothing is offered");
    // The caught box itself stands on the plate, with nothing beside it; the only way on is to close.
    if (engine::world().resources().findPicture(emptyBoxPicture))
        detail.AwardsImage_Image->setPicture(emptyBoxPicture);
    else
        detail.AwardsImage_Image->node().setActive(false);
    detail.NumberText_Text->setText("");
    detail.OkButton_Button->node().setActive(false);
    text(detail.AdText_Text, "SpecialAwards_None");
    text(detail.CloseText_Text, "Notice_OkText");
}

void SpecialAwardsPanel::onDestroy() {
    if (panel.get() == this) panel = {};
    SpecialAwardsPanelBase::onDestroy();
}

void SpecialAwardsPanel::OnUpdate() {
    if (!okWaiting || !detail.OkButton_Button->node().activeInHierarchy()) return;
    // Pressed at 100.0 seconds, the button is still locked at 102.9 and opens again at 103.0.
    if (now() - hasVideoTime < delayTime) return;
    hasVideoTime = now();
    okWaiting = false;
    detail.OkButton_Button->setInteractable(true);
}

void SpecialAwardsPanel::OnOkButton() {
    if (index == noAward || awarded) return;
    // Locked before the video is asked for, so a quick second press cannot ask again. The lock
    // ends by time, not by the video's outcome, so the player can retry when no award came.
    detail.OkButton_Button->setInteractable(false);
    okWaiting = true;
    hasVideoTime = now();
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // The tag is set before `ShowVideo`, so that it is in place when the call starts.
    ads.index = videoTag;
    ads.ShowVideo();
}

void SpecialAwardsPanel::OnCloseButton() {
    ui::UI::Instance().ClosePanel(*this);
}

// A panel that is already closing pays nothing, which is how closing forfeits the draw even if a
// video finishes late.
void SpecialAwardsPanel::Award() {
    if (index == noAward || awarded || leaving()) {
        engine::log::error("special award: nothing to pay (row {})", index);
        return;
    }
    // Set before the payout, so that a further call during or after it is turned away.
    awarded = true;
    map::MapController::SendReward(icon, inumber1);
    ui::BaseUIAnimation::instance().ShowProp({icon}, {inumber1});
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace rewards
