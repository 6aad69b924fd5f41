#pragma once
/// The thin adapter over the phone's ads network: one banner, the regular and the start interstitial, and one
/// rewarded video, with the network's events. The ad entry (`AdsAll`) decides when; this class only asks, shows and
/// listens. Lives on the persistent host; `Instance` finds or makes it.
///
/// The network is lent by the app (`network`); without one every request is a no-fill and nothing shows.
#include "foundation/ddol_singleton.h"

#include <string>

namespace platform {
class AdsNetwork;
}

namespace ads {

class AdsAdmob final : public foundation::DDOLSingleton<AdsAdmob> {
public:
    /// The ads network of this device; set by the app for as long as it runs.
    static inline platform::AdsNetwork* network = nullptr;
    /// The unit ids of the game, from the host settings.
    struct Units {
        std::string banner, interstitial, startInterstitial, rewarded;
    };
    static inline Units units;
    /// Every request goes to the network's sample units, never to the game's own.
    static inline bool _isTestAds = false;

    void start() override;
    void update() override;

    void RequestBanner();
    /// Shows the banner unless ads are removed.
    void ShowBaner();
    void HideBaner();
    void DestroyBanner();
    /// The banner one step later.
    void ShowBannerDelay();

    void RequestInterstitial();
    void RequestInterstitialSPlat();
    void ShowInterstitial();
    bool CheckInsterstitialAvailable() const;

    void RequestVideo();
    bool CheckVideoAvailable() const;
    /// Shows the loaded video; its reward, if it plays to the end, reaches the ad entry.
    void ShowVideo();

    /// The current video paid its reward.
    bool _isReceiveReward = false;

private:
    /// The unit to ask for: the game's own, or the sample unit of that kind.
    static std::string unit(const std::string& own, const char* sample);
    void handleEvents();
    engine::Routine showBannerNextStep();
};

}  // namespace ads
