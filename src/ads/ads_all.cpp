/*
 * Decides when ads may be requested and shown, and leaves the network work to `AdsAdmob`. `update`
 * advances two timers, one that throttles video requests and one that checks every 30 seconds that
 * an interstitial is loaded. `ShowInterstitial` paces by wall-clock time and by opportunity count,
 * then tries the network and after it the house ads. Rewards come back from `AdsAdmob` through
 * `rewardArrived` and are paid by a routine at the end of the step.
 */
#include "ads/ads_all.h"

#include "ads/ads_admob.h"
#include "ads/inter_my_ads.h"
#include "ads/my_tip_view.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "platform/app_services.h"
#include "platform/wall_clock.h"
#include "shop/pay_manager.h"

namespace ads {
namespace {

using foundation::DataManager;

constexpr const char* noVideoKey = "NoVideoAvailable";
constexpr const char* noVideoText = "No Video available! Check Wifi";

double now() {
    return DataManager::Instance().clock().nowExact();
}

void logInterstitial(std::string_view shownBy) {
    foundation::analytics::event("Internstital", "ShowInterstitial", shownBy);
}

}  // namespace

bool AdsAll::adsRemoved() {
    const DataManager& data = DataManager::Instance();
    return data.GetDBKey(removeAdsKey, 0) == 1 || data.GetDBKey(removeAdsBoughtKey, 0) == 1;
}

void AdsAll::awake() {
    _timeRequestVideo = 100;
    // The network's own adapter starts with the entry, so that a video is loading before any button asks.
    AdsAdmob::Instance();
}

void AdsAll::start() {
    _removeFullScreenIn1Section = false;
}

void AdsAll::update() {
    const float step = engine::gameTime().unscaledDelta();
    // This timer runs before the early return because rewarded videos stay available to players
    // who removed ads.
    _timeRequestVideo += step;
    if (adsRemoved() || _removeFullScreenIn1Section) return;
    _timeRequestIntern += step;
    // The small tolerance absorbs rounding in the summed float steps, so a sum just under 30 does
    // not wait another step.
    if (_timeRequestIntern + 1e-4f < maxTimeRequestIntern) return;
    _timeRequestIntern = 0;
    AdsAdmob& admob = AdsAdmob::Instance();
    if (!admob.CheckInsterstitialAvailable()) admob.RequestInterstitial();
}

void AdsAll::ShowInterstitial() {
    if (_isFirestTimeCheck) {
        // The clock starts at the first opportunity of the run, so that call sees almost no
        // elapsed time and is held back while the delay is above zero.
        lastInterstitialTime = now();
        _isFirestTimeCheck = false;
    }
    ++interstitialOpportunityCount;
    DataManager& data = DataManager::Instance();
    const double elapsed = now() - lastInterstitialTime;
    const bool first = data.GetDBKey(firstInterstitialKey, 1) == 1;
    // With the default delays and the first at second 0, an opportunity at 40 is refused (40 < 60)
    // and one at 61 passes. From then on 35 seconds are enough, so the next may pass at 96.
    const double delay = first ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
    if (elapsed < delay || interstitialOpportunityCount < interstitialFrequency) return;
    // The pacing state is spent before any ad is looked for, so an opportunity that finds no ad
    // also restarts the delay and the count.
    data.SaveDBKey(firstInterstitialKey, 0);
    lastInterstitialTime = now();
    interstitialOpportunityCount = 0;
    ++_countToShowMyAds;
    // A removed-ads player uses the opportunity up all the same, so the pacing does not change with the purchase.
    if (adsRemoved() || _removeFullScreenIn1Section) return;
    AdsAdmob& admob = AdsAdmob::Instance();
    if (admob.CheckInsterstitialAvailable()) {
        logInterstitial("AdsAdmob");
        admob.ShowInterstitial();
        return;
    }
    if (InterMyAds& house = InterMyAds::GetInstance(); house.CheckInsterstitialAvailable()) {
        house.ShowInterstitial();
        logInterstitial("InterMyAds");
        return;
    }
    const platform::AppServices* services = DataManager::services;
    logInterstitial(services && services->internetReachable() ? "NoAds_HasWify" : "NoAds_NoWify");
}

void AdsAll::ShowVideo() {
    // The check itself requests a video when none is loaded, so a press that ends in the toast
    // also starts the next load, if the throttle allows.
    if (!CheckVideoAvailable()) {
        MyTipView::Show(foundation::localizedText(noVideoKey).value_or(noVideoText), noVideoToastSeconds);
        return;
    }
    AdsAdmob::Instance().ShowVideo();
}

void AdsAll::RequestVideo() {
    if (_timeRequestVideo + 1e-4f < maxTimeRequestVideo) return;
    _timeRequestVideo = 0;
    AdsAdmob::Instance().RequestVideo();
}

bool AdsAll::CheckVideoAvailable() {
    if (AdsAdmob::Instance().CheckVideoAvailable()) return true;
    RequestVideo();
    return false;
}

void AdsAll::rewardArrived() {
    // `index` is copied into the routine now, so a button that changes it before the step ends
    // cannot alter the tag being paid.
    startRoutine(payAtEndOfStep(index));
}

void AdsAll::rewardMissed() {
    startRoutine(missAtEndOfStep());
}

// The payout waits for the end of the step in which the network reported it, as on a phone, where the report
// comes from another thread.
engine::Routine AdsAll::payAtEndOfStep(std::string tag) {
    co_await engine::endOfStep();
    shop::PayManager::Instance().VideoCallBack(tag);
}

engine::Routine AdsAll::missAtEndOfStep() {
    co_await engine::endOfStep();
    engine::log::info("ads: the video closed before its end; nothing is paid");
}

}  // namespace ads
