/*
 * Draws the advert card, the reward video card and the banner that the ad network asks for.
 * lateUpdate compares the network's state with what is shown and makes, swaps or removes views to
 * match. The close button only tells the network, and the card goes once lateUpdate sees the
 * network's card change. While a card is up the game's time scale is 0, with the earlier value
 * held in savedScale_.
 */
#include "app/ad_cards.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "foundation/language.h"

#include <cmath>

namespace app {
namespace {

using Card = platform::AdsNetwork::Card;

void say(engine::Node& root, const char* path, const std::string& key) {
    if (engine::Node* node = root.find(path)) foundation::SetLanguageText(*node, key);
}

}  // namespace

AdCards& AdCards::create(engine::World& world, platform::AdsNetwork& network) {
    engine::Node& root = world.createRoot("AdCards");
    root.keepAcrossLoads();
    root.setOrder(canvasOrder);
    root.add<engine::Canvas>();
    AdCards& cards = root.add<AdCards>();
    // Kept as a raw pointer, which the close button's handler also copies, so the network must
    // outlive this component and its cards.
    cards.network_ = &network;
    return cards;
}

void AdCards::lateUpdate() {
    if (!network_) return;
    if (network_->card() != shown_) {
        // The old card goes first even when another follows: this restores the time scale, and
        // showCard would otherwise save the old card's 0 as the value to return to.
        hideCard();
        if (network_->card() != Card::none) showCard(network_->card());
    }
    if (shown_ == Card::rewarded) showCount();
    showBanner(network_->bannerVisible() && shown_ == Card::none);
}

void AdCards::showCard(Card card) {
    engine::Node& node = engine::world().instantiate(cardTemplate, &this->node());
    card_ = engine::Ref<engine::Node>(node);
    shown_ = card;
    // Differs from any count of 0 or more, so the first showCount of a new card writes its label.
    shownCount_ = -1;
    const bool video = card == Card::rewarded;
    say(node, "Frame/Ribbon/Title", video ? "AdCardVideo" : "AdCardAdvert");
    say(node, "Frame/Kind", video ? "AdCardVideoKind" : "AdCardAdvertKind");
    say(node, "Frame/Note", "AdCardNote");
    if (engine::Node* count = node.find("Frame/Count")) count->setActive(video);
    platform::AdsNetwork* network = network_;
    node.find("Close")->require<engine::Button>().onClick([network] { network->closeCard(); });
    // The game holds still beneath the card.
    engine::Time& time = engine::world().time();
    savedScale_ = time.scale();
    time.setScale(0);
}

void AdCards::hideCard() {
    if (shown_ == Card::none) return;
    if (card_) card_->destroy();
    card_.reset();
    shown_ = Card::none;
    engine::world().time().setScale(savedScale_);
}

void AdCards::showCount() {
    if (!card_) return;
    // Rounds up, so 4.2 seconds left reads 5; the small subtraction keeps 5.0000001 from reading
    // 6.
    const int left = int(std::ceil(network_->videoSecondsLeft() - 1e-6));
    if (left == shownCount_) return;
    shownCount_ = left;
    engine::Node* count = card_->find("Frame/Count");
    if (!count) return;
    if (left > 0) {
        const std::string words = foundation::localizedText("AdCardRewardIn").value_or("%s");
        std::string text = words;
        if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, std::to_string(left));
        if (auto* label = count->get<engine::Text>()) label->setText(text);
    } else {
        foundation::SetLanguageText(*count, "AdCardRewardEarned");
    }
}

void AdCards::showBanner(bool shown) {
    // Made on first need, then kept and only switched on and off.
    if (shown && !banner_) {
        engine::Node& node = engine::world().instantiate(bannerTemplate, &this->node());
        say(node, "Text", "AdBannerText");
        banner_ = engine::Ref<engine::Node>(node);
    }
    if (banner_) banner_->setActive(shown);
}

}  // namespace app
