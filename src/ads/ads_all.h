#pragma once
/// The one entry for all ad traffic: it paces interstitials, throttles rewarded-video requests, remembers why the
/// current video is shown (`index`, a payout tag) and hands the reward to the purchase manager's video payout one
/// frame after the network reports it. Lives on the persistent host; `Instance` finds or makes it.
///
///     ads::AdsAll& ads = ads::AdsAll::Instance();
///     ads.index = "buyGold";           // the reason, read when the reward arrives
///     ads.ShowVideo();                  // or the toast "No Video available! Check Wifi"
///     ads::AdsAll::Instance().ShowInterstitial();  // one opportunity; most are paced away
///
/// Ads count as removed when the saved key "RemoveAds1" or "db_ADHGFree" is 1; removed ads take away banners and
/// interstitials, never rewarded videos.
#include "foundation/ddol_singleton.h"

#include <string>

namespace ads {

class AdsAll final : public foundation::DDOLSingleton<AdsAll> {
public:
    /// The reason of the next rewarded video; set by the button that asks for it.
    std::string index;

    /// One interstitial opportunity, shown only when the pacing allows it.
    void ShowInterstitial();
    /// Shows a rewarded video for the tag in `index`, or the toast when none is loaded.
    void ShowVideo();
    /// Asks the network for a video, at most once every seven seconds.
    void RequestVideo();
    /// True when a video is loaded; otherwise asks for one (throttled) and answers false.
    bool CheckVideoAvailable();

    /// Banners and interstitials are removed for good ("RemoveAds1" or "db_ADHGFree" is 1).
    static bool adsRemoved();

    /// Zeroes the opportunities counted since the last interstitial.
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }

    /// The network reported the reward of the current video: the payout runs at the end of this step.
    void rewardArrived();
    /// The video closed without its reward.
    void rewardMissed();

    void awake() override;
    void start() override;
    void update() override;

    /// No interstitials for the rest of the run (the reward for installing the house's first game).
    bool _removeFullScreenIn1Section = false;
    /// The delays between interstitials, in seconds; the remote promotion list may change them for the run.
    static inline double firstDelayBetweenInterstitial = 60;
    static inline double delayBetweenInterstitial = 35;

    static constexpr float maxTimeRequestVideo = 7;
    static constexpr float maxTimeRequestIntern = 30;
    static constexpr float noVideoToastSeconds = 2;
    /// Saved: 1 until the first interstitial opportunity has passed the pacing, on this install.
    static constexpr const char* firstInterstitialKey = "AdsManager_FirstInterstitial8";
    static constexpr const char* removeAdsKey = "RemoveAds1";
    static constexpr const char* removeAdsBoughtKey = "db_ADHGFree";

    /// Opportunities needed between two interstitials.
    int interstitialFrequency = 0;
    /// Opportunities since the last shown one.
    int interstitialOpportunityCount = 0;
    /// Interstitials shown in this run.
    int _countToShowMyAds = 0;

private:
    engine::Routine payAtEndOfStep(std::string tag);
    engine::Routine missAtEndOfStep();

    float _timeRequestVideo = 100;  // so that the first request is never held back
    float _timeRequestIntern = 0;
    double lastInterstitialTime = 0;  // wall-clock seconds
    bool _isFirestTimeCheck = true;
};

}  // namespace ads
