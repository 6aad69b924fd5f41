/*
 * Shows one full-screen card at a time and freezes game time while it is up. ShowInterstitial
 * picks a game, builds the card and wires its buttons; update counts down until closing is
 * allowed; ClickAds and CloseAds both end in dismiss, which restores the time scale. A set card_
 * means that a card is up, and update and both presses do nothing without it.
 */
#include "ads/inter_my_ads.h"

#include "ads/house_messages.h"
#include "ads/my_ads.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/language.h"

#include <algorithm>

namespace ads {
namespace {

void setText(engine::Node& card, std::string_view path, const std::string& text) {
    if (engine::Node* node = card.find(path))
        if (auto* label = node->get<engine::Text>()) label->setText(text);
}

void onClick(engine::Node& card, std::string_view path, std::function<void()> action) {
    if (engine::Node* node = card.find(path))
        if (auto* button = node->get<engine::Button>()) button->onClick(std::move(action));
}

}  // namespace

bool InterMyAds::CheckInsterstitialAvailable() const {
    return MyAds::GetInstance().listLoaded();
}

void InterMyAds::ShowInterstitial() {
    if (!CheckInsterstitialAvailable() || card_) return;
    MyAds& house = MyAds::GetInstance();
    // The search starts one past the last pick, so the first call, from -1, starts at 0. A
    // negative answer becomes index 0, which exists because the list is not empty here.
    _indexAds = std::max(0, house.IndexShowAdsAfterCheckInstall(_indexAds + 1));
    // _indexAds has already moved, so after a missing icon the next call searches from one further
    // on.
    if (!house.iconLoaded(_indexAds)) {
        engine::log::info("House interstitial: the icon of game {} has not arrived; nothing shown", _indexAds);
        return;
    }
    _isOkToClose = false;
    _timeClose = closeAfterSeconds;
    _currentAdsShow = _indexAds;
    engine::Node& card = engine::world().instantiate(cardTemplate);
    // MainAll::BackMM loads a scene right after showing the card, and the card has to outlast that
    // load.
    card.keepAcrossLoads();
    card_ = engine::Ref<engine::Node>(card);
    const PromotedApp& app = house.apps()[std::size_t(_currentAdsShow)];
    if (engine::Node* icon = card.find("Panel/_iConGame"))
        if (auto* image = icon->get<engine::Image>()) {
            // The downloaded icon takes the tile's place, within the tile's box.
            image->setFit(engine::ImageFit::inside);
            image->setPicture(MyAds::iconPicture(_currentAdsShow));
        }
    setText(card, "Panel/_name", app.name);
    setText(card, "Panel/_des", "");
    setText(card, "Panel/_BtClose/Label", foundation::localizedText(houseLoading).value_or("Loading..."));
    onClick(card, "Panel/Play", [this] { ClickAds(); });
    onClick(card, "Panel/_iConGame", [this] { ClickAds(); });
    onClick(card, "Panel/_BtClose", [this] { CloseAds(); });
    engine::Time& time = engine::world().time();
    // Saved before the scale is set to 0, because dismiss puts back this value: a game running at
    // 0.5 returns to 0.5.
    scaleBefore_ = time.scale();
    time.setScale(0);
    engine::log::info("House interstitial: {}", app.name);
}

void InterMyAds::update() {
    if (!card_ || _timeClose <= 0) return;
    // Scaled time stands still while the card is up, so the countdown needs unscaled time. From 1,
    // a step of 0.4 leaves 0.6; the step that reaches 0 or less allows closing.
    _timeClose -= engine::world().time().unscaledDelta();
    if (_timeClose > 0) return;
    _isOkToClose = true;
    setText(*card_, "Panel/_BtClose/Label",
            foundation::localizedText(houseTouchToContinue).value_or("Touch To Continue"));
}

void InterMyAds::ClickAds() {
    if (!card_) return;
    // This press does not wait for the countdown, unlike CloseAds.
    MyAds::GetInstance().openApp(_currentAdsShow);
    dismiss();
}

void InterMyAds::CloseAds() {
    if (!card_ || !_isOkToClose) return;
    dismiss();
}

void InterMyAds::dismiss() {
    if (card_) card_->destroy();
    card_.reset();
    _timeClose = -1;
    _isOkToClose = false;
    engine::world().time().setScale(scaleBefore_);
}

void InterMyAds::onDestroy() {
    // If the component goes while its card is up, no dismiss follows, and without this the game
    // would stay frozen.
    if (card_) engine::world().time().setScale(scaleBefore_);
    DDOLSingleton::onDestroy();
}

}  // namespace ads
