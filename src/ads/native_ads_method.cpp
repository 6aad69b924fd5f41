/*
 * Requests one native ad and spreads its content over the widgets below this node. RequestNativeAd
 * hands the unit to loader, the answer arrives in onAdLoaded, and the flag raised there makes the
 * next update call fill. fill writes pictures and texts first and the rating last, because a
 * missing rating changes which of the store and body views are seen. Parts that took content are
 * gathered in clickable_, which is rebuilt on each fill.
 */
#include "ads/native_ads_method.h"

#include "ads/data_game.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

#include <cmath>

namespace ads {
namespace {

constexpr int starChildren = 5;
// A rating below 2 shows the first child; each further whole star moves one child on.
constexpr double firstStepAt = 2;

}  // namespace

// Ratings from 0 to just under 2 give child 0, 2 gives child 1, 4.5 gives floor 4 less 1 = 3, and
// 5.9 gives 4, the last child. Negative ratings and those from noStarsFrom up give none.
std::optional<int> NativeAdsMethod::starChild(double r) {
    if (r < 0 || r >= noStarsFrom) return std::nullopt;
    if (r < firstStepAt) return 0;
    return std::min(starChildren - 1, int(std::floor(r)) - 1);
}

void NativeAdsMethod::configure(const engine::Fields& fields) {
    fields.allowOnly({"adChoiceTexture", "appIcon", "headlines", "starRating", "store", "bodyText", "bigImage",
                      "callToAction", "buttonText"});
    adChoiceTexture_ = fields.text("adChoiceTexture", adChoiceTexture_);
    appIcon_ = fields.text("appIcon", appIcon_);
    headlines_ = fields.text("headlines", headlines_);
    starRating_ = fields.text("starRating", starRating_);
    store_ = fields.text("store", store_);
    bodyText_ = fields.text("bodyText", bodyText_);
    bigImage_ = fields.text("bigImage", bigImage_);
    callToAction_ = fields.text("callToAction", callToAction_);
    buttonText_ = fields.text("buttonText", buttonText_);
}

void NativeAdsMethod::onEnable() {
    RequestNativeAd();
}

void NativeAdsMethod::RequestNativeAd() {
    if (DataGame::nativeUnit.empty()) {
        onAdFailed("no native-ad unit is configured");
        return;
    }
    if (!loader) {
        onAdFailed("no ad network answers native ads");
        return;
    }
    loader(engine::Ref<NativeAdsMethod>(*this), DataGame::nativeUnit);
}

void NativeAdsMethod::onAdLoaded(NativeAd ad) {
    ad_ = std::move(ad);
    unifiedNativeAdLoaded = true;
}

void NativeAdsMethod::onAdFailed(const std::string& message) {
    engine::log::info("native ad failed to load: {}", message);
}

void NativeAdsMethod::update() {
    if (!unifiedNativeAdLoaded) return;
    // Lowered before filling, so a loaded ad is written once and not on every update.
    unifiedNativeAdLoaded = false;
    fill();
}

// An empty path stands for a view that the template does without; callers get null and skip it.
engine::Node* NativeAdsMethod::view(const std::string& path) const {
    return path.empty() ? nullptr : node().find(path);
}

void NativeAdsMethod::addClickable(engine::Node* part) {
    if (part) clickable_.emplace_back(*part);
}

void NativeAdsMethod::fill() {
    if (!ad_) return;
    const NativeAd& ad = *ad_;
    clickable_.clear();
    auto picture = [this](const std::string& path, const std::string& name) {
        if (name.empty()) return;
        engine::Node* shown = view(path);
        engine::Image* image = shown ? shown->get<engine::Image>() : nullptr;
        if (!image) return;
        // A picture that cannot be set costs only its own view; the exception must not keep the
        // rest of the ad from being filled.
        try {
            image->setPicture(name);
        } catch (const std::exception& error) {
            engine::log::info("native ad picture left out: {}", error.what());
            return;
        }
        addClickable(shown);
    };
    auto text = [this](const std::string& path, const std::string& words) {
        if (words.empty()) return;
        engine::Node* shown = view(path);
        engine::Text* label = shown ? shown->get<engine::Text>() : nullptr;
        if (!label) return;
        label->setText(words);
        addClickable(shown);
    };
    picture(adChoiceTexture_, ad.adChoicesLogo);
    picture(appIcon_, ad.icon);
    text(headlines_, ad.headline);
    text(store_, ad.store);
    text(bodyText_, ad.body);
    // The body text is written but hidden; showRating brings it back only for an ad without a
    // rating.
    if (engine::Node* body = view(bodyText_)) body->setActive(false);
    if (!ad.images.empty()) picture(bigImage_, ad.images.front());
    text(buttonText_, ad.callToAction);
    addClickable(view(callToAction_));
    showRating(ad.starRating);
}

void NativeAdsMethod::showRating(double r) {
    engine::Node* stars = view(starRating_);
    if (r < 0) {
        if (stars) stars->setActive(false);
        if (engine::Node* store = view(store_)) store->setActive(false);
        if (engine::Node* body = view(bodyText_)) body->setActive(true);
        return;
    }
    if (!stars) return;
    const std::optional<int> shown = starChild(r);
    const auto& children = stars->children();
    // For a rating of 6 or more, shown is empty and equals no index, so the star children visited
    // here are all switched off.
    for (int i = 0; i < starChildren && i < int(children.size()); ++i) children[std::size_t(i)]->setActive(shown == i);
}

}  // namespace ads
