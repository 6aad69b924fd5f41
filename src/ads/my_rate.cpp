/*
 * Puts up the rating card, follows the player's choice of star and, on confirm, either leads to
 * the store page or only thanks and closes. A star press sets _numberstar and repaints the row, a
 * delayed routine reveals the confirm button, and confirming locks the answer through answered_
 * before a second routine ends the card. The press handlers test card_ before they record
 * anything, so a press without a card does nothing. Stars count from 0 in the code, with -1 for no
 * choice yet.
 */
#include "ads/my_rate.h"

#include "ads/house_links.h"
#include "ads/house_messages.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"

#include <string>

namespace ads {
namespace {

constexpr const char* litStar = "kit/kit/star";
constexpr const char* unlitStar = "kit/kit/starEmpty";

// The nodes are named from 1 while stars count from 0, so star 0 gives "Panel/Stars/Star1" and
// star 4 gives "Panel/Stars/Star5".
std::string starPath(int star) {
    return "Panel/Stars/Star" + std::to_string(star + 1);
}

}  // namespace

bool MyRate::_isShowRateAvailable() const {
    return foundation::DataManager::Instance().GetDBKey(stringratee, 0) == 0 && !_isRateOnThisSection &&
           HouseLinks::online();
}

void MyRate::Show() {
    if (!_isShowRateAvailable() || card_) return;
    // Stays true after the card closes, so a second Show in the same run returns at the check
    // above.
    _isRateOnThisSection = true;
    _numberstar = -1;
    answered_ = false;
    engine::Node& card = engine::world().instantiate(cardTemplate);
    card.keepAcrossLoads();
    card_ = engine::Ref<engine::Node>(card);
    for (int star = 0; star < starCount; ++star)
        if (engine::Node* button = card.find(starPath(star)))
            button->require<engine::Button>().onClick([this, star] { ButtonClicked(star); });
    if (engine::Node* confirm = card.find("Panel/_Confirm")) {
        confirm->require<engine::Button>().onClick([this] { ButtonClickedOK(); });
        // Hidden until a star is chosen, since ButtonClickedOK has nothing to send while
        // _numberstar is -1.
        confirm->setActive(false);
    }
    if (engine::Node* close = card.find("Panel/_Close"))
        close->require<engine::Button>().onClick([this] { CloseRate(); });
    redrawStars();
    foundation::analytics::event("Rate", "show", "MyRate");
}

void MyRate::CloseRate() {
    if (card_) card_->destroy();
    card_.reset();
}

void MyRate::ButtonClicked(int star) {
    if (!card_ || answered_ || star < 0 || star >= starCount) return;
    _numberstar = star;
    redrawStars();
    startRoutine(revealConfirm(card_));
}

void MyRate::redrawStars() {
    if (!card_) return;
    for (int star = 0; star < starCount; ++star)
        if (engine::Node* button = card_->find(starPath(star)))
            if (auto* image = button->get<engine::Image>())
                image->setPicture(star <= _numberstar ? litStar : unlitStar);
}

// Holds its own reference to the card, because the card may be closed during the delay; the check
// after the wait then ends the routine.
engine::Routine MyRate::revealConfirm(engine::Ref<engine::Node> card) {
    co_await engine::unscaledSeconds(confirmShowDelay);
    if (!card) co_return;
    if (engine::Node* confirm = card->find("Panel/_Confirm")) confirm->setActive(true);
}

void MyRate::ButtonClickedOK() {
    if (!card_ || answered_ || _numberstar < 0) return;
    answered_ = true;
    const std::string star = std::to_string(_numberstar);
    foundation::analytics::event("Rate", "star", star);
    // Counted from 0, so 3 is the fourth star: four and five stars take the store path, one to
    // three only get thanks.
    if (_numberstar >= 3) {
        // Saved before the store page opens, so a page that fails to open never brings the prompt back.
        foundation::DataManager::Instance().SaveDBKey(stringratee, 1);
        showHouseToast(rateThanksStore, 1);
        startRoutine(storePath(_numberstar));
    } else {
        showHouseToast(rateThanksFeedback);
        startRoutine(closePath());
    }
}

engine::Routine MyRate::storePath(int star) {
    co_await engine::unscaledSeconds(storePathDelay);
    foundation::analytics::event("Rate", "OKRate", std::to_string(star));
    const std::string page = HouseLinks::gameStorePage();
    if (page.empty())
        engine::log::info("Rating: no store page is set; none opens");
    else
        HouseLinks::open(page);
    CloseRate();
}

engine::Routine MyRate::closePath() {
    co_await engine::unscaledSeconds(closePathDelay);
    CloseRate();
}

}  // namespace ads
