#pragma once
/// The house interstitial: a full-screen card that promotes one of the house's games when the ad network has no
/// interstitial. It lies above the scenes and the loading overlay, holds the pointer from everything beneath, stops
/// game time while it shows, and stays until the player dismisses it; it cannot be dismissed in its first second
/// ("Loading..." until then, "Touch To Continue" after). Lives on the persistent host; `Instance` finds or makes it.
///
///     if (ads::InterMyAds::GetInstance().CheckInsterstitialAvailable())
///     ads::InterMyAds::GetInstance().ShowInterstitial();
#include "engine/core/ref.h"
#include "foundation/ddol_singleton.h"

namespace engine {
class Node;
}

namespace ads {

class InterMyAds final : public foundation::DDOLSingleton<InterMyAds> {
public:
    static InterMyAds& GetInstance() { return Instance(); }
    static constexpr float closeAfterSeconds = 1;
    static constexpr const char* cardTemplate = "Ads/InterMyAds";

    void update() override;
    void onDestroy() override;

    /// True when the house list holds at least one game.
    bool CheckInsterstitialAvailable() const;
    /// Shows the next game whose icon has arrived; nothing when none has.
    void ShowInterstitial();
    /// Opens the shown game's page and dismisses the card.
    void ClickAds();
    /// Dismisses the card, once its first second is over.
    void CloseAds();

    bool showing() const { return static_cast<bool>(card_); }
    bool closable() const { return _isOkToClose; }
    int shownApp() const { return _currentAdsShow; }

private:
    void dismiss();

    int _indexAds = -1;
    int _currentAdsShow = -1;
    float _timeClose = -1;
    bool _isOkToClose = false;
    float scaleBefore_ = 1;
    engine::Ref<engine::Node> card_;
};

}  // namespace ads
