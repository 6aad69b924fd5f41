/*
 * Passes ad requests to the lent network and turns its reports into calls on the rest of the ad
 * layer. `update` drains the reports once a step; rewarded-video results go to `AdsAll`, banner
 * results switch the house banner in `MyAds`, and the others are at most logged. Video loading
 * runs in a circle: `AdsAll` throttles and calls `RequestVideo` here, and a closed video asks
 * `AdsAll` for the next. `network` may be null, so each use is guarded.
 */
#include "ads/ads_admob.h"

#include "ads/my_ads.h"

#include "ads/ads_all.h"
#include "engine/core/log.h"
#include "platform/ads_network.h"

namespace ads {
namespace {

using Network = platform::AdsNetwork;

// The network's published sample units: with the test switch on, no request reaches the game's own units.
constexpr const char* sampleBanner = "sample/banner";
constexpr const char* sampleInterstitial = "sample/interstitial";
constexpr const char* sampleRewarded = "sample/rewarded";

}  // namespace

std::string AdsAdmob::unit(const std::string& own, const char* sample) {
    return _isTestAds ? std::string(sample) : own;
}

void AdsAdmob::start() {
    RequestBanner();
    HideBaner();
    // This goes through `AdsAll` and not the class's own `RequestVideo`, so that the first load
    // also restarts the shared seven-second throttle.
    AdsAll::Instance().RequestVideo();
    RequestInterstitialSPlat();
}

void AdsAdmob::update() {
    handleEvents();
}

void AdsAdmob::handleEvents() {
    if (!network) return;
    for (const Network::Report& report : network->takeEvents()) {
        switch (report.kind) {
            case Network::Kind::rewarded:
                if (report.event == Network::Event::rewarded) {
                    // The flag outlives this report because the close report is judged by it: a
                    // close with the flag still false counts as a missed reward.
                    _isReceiveReward = true;
                    AdsAll::Instance().rewardArrived();
                } else if (report.event == Network::Event::closed) {
                    // The next video is requested at close, paid or not. The throttle may refuse
                    // it; `AdsAll::CheckVideoAvailable` then asks again when a video is next
                    // wanted.
                    AdsAll::Instance().RequestVideo();
                    if (!_isReceiveReward) AdsAll::Instance().rewardMissed();
                } else if (report.event == Network::Event::failedToLoad) {
                    engine::log::info("ads: no rewarded video loaded; the next request tries again");
                }
                break;
            case Network::Kind::interstitial: engine::log::info("ads: interstitial event {}", int(report.event)); break;
            case Network::Kind::banner:
                // The house banner stands in when the network's fails, and goes when it loads.
                if (report.event == Network::Event::loaded)
                    MyAds::GetInstance().HideBanner();
                else if (report.event == Network::Event::failedToLoad)
                    MyAds::GetInstance().ShowBanner();
                break;
            case Network::Kind::native: break;
        }
    }
}

void AdsAdmob::RequestBanner() {
    if (!network || AdsAll::adsRemoved()) return;
    network->destroyBanner();
    network->requestBanner(unit(units.banner, sampleBanner));
}

void AdsAdmob::ShowBaner() {
    if (network && !AdsAll::adsRemoved()) network->showBanner();
}

void AdsAdmob::HideBaner() {
    // There is no removed-ads check here, so a banner that is already up can still be hidden after
    // the purchase.
    if (network) network->hideBanner();
}

void AdsAdmob::DestroyBanner() {
    HideBaner();
    if (network) network->destroyBanner();
}

void AdsAdmob::ShowBannerDelay() {
    startRoutine(showBannerNextStep());
}

engine::Routine AdsAdmob::showBannerNextStep() {
    // `ShowBaner` checks for removed ads after the wait, so a purchase made in between still
    // counts.
    co_await engine::nextStep();
    ShowBaner();
}

void AdsAdmob::RequestInterstitial() {
    if (network) network->requestInterstitial(unit(units.interstitial, sampleInterstitial));
}

void AdsAdmob::RequestInterstitialSPlat() {
    if (network) network->requestInterstitial(unit(units.startInterstitial, sampleInterstitial));
}

void AdsAdmob::ShowInterstitial() {
    // The check is false without a network, which makes the pointer valid here. It names no unit,
    // so it does not tell the start interstitial from the regular one.
    if (CheckInsterstitialAvailable()) network->showInterstitial();
}

bool AdsAdmob::CheckInsterstitialAvailable() const {
    return network && network->interstitialLoaded();
}

void AdsAdmob::RequestVideo() {
    if (network) network->requestRewarded(unit(units.rewarded, sampleRewarded));
}

bool AdsAdmob::CheckVideoAvailable() const {
    return network && network->rewardedLoaded();
}

void AdsAdmob::ShowVideo() {
    if (!CheckVideoAvailable()) return;
    // Cleared before showing; a flag left from the previous video would hide a missed reward in
    // this one.
    _isReceiveReward = false;
    network->showRewarded();
}

}  // namespace ads
