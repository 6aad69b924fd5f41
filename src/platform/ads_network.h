#pragma once
/// The desktop's stand-in for a phone's ads network. It keeps one rewarded video, one interstitial and one banner,
/// and reports what happens to them as the real network would: loaded, failed to load, opened, rewarded, closed.
///
/// Rewarded videos always fill, a short moment after they are asked for. Banners, interstitials and native ads
/// report no fill unless the host settings turn their placeholder on. A shown video is a card that plays for
/// `videoSeconds` and pays when it has played to its end; a card closed earlier pays nothing. An interstitial is a
/// card that stays until the player closes it. The network counts in real (unscaled) seconds: the game stands still
/// beneath a card.
///
///     network.requestRewarded("unit");
///     network.advance(1.0);                 // "loaded" is among network.takeEvents()
///     network.showRewarded();               // the card; 5 s later "rewarded", then "closed" when it is closed
#include "platform/host_config.h"

#include <string>
#include <vector>

namespace platform {

class AdsNetwork {
public:
    enum class Kind { rewarded, interstitial, banner, native };
    enum class Event { loaded, failedToLoad, opened, rewarded, closed };
    struct Report {
        Kind kind;
        Event event;
    };
    /// The full-screen card that shows, if any.
    enum class Card { none, rewarded, interstitial };

    static constexpr double loadSeconds = 0.5;
    static constexpr double videoSeconds = 5;

    explicit AdsNetwork(AdFill fill) : fill_(fill) {}

    void requestRewarded(const std::string& unit);
    void requestInterstitial(const std::string& unit);
    void requestBanner(const std::string& unit);
    void requestNative(const std::string& unit);

    bool rewardedLoaded() const { return rewarded_.loaded; }
    bool interstitialLoaded() const { return interstitial_.loaded; }
    bool bannerLoaded() const { return banner_.loaded; }

    /// Shows the loaded video as a card; false when none is loaded or a card already shows.
    bool showRewarded();
    /// Shows the loaded interstitial as a card; false when none is loaded or a card already shows.
    bool showInterstitial();
    /// The player closes the card that shows. A video closed before its end pays nothing.
    void closeCard();

    void showBanner() { bannerShown_ = true; }
    void hideBanner() { bannerShown_ = false; }
    /// Destroys the banner: it must be asked for again.
    void destroyBanner();
    /// The banner strip is on screen: one loaded and shown.
    bool bannerVisible() const { return bannerShown_ && banner_.loaded; }

    Card card() const { return card_; }
    /// Seconds the showing video still plays; 0 once it has paid.
    double videoSecondsLeft() const;

    /// Moves the network on by `seconds` of real time.
    void advance(double seconds);
    /// What happened since the last call, oldest first.
    std::vector<Report> takeEvents();

    /// Every unit that was asked for, in order, as "kind:unit".
    const std::vector<std::string>& requests() const { return requests_; }

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        double loadLeft = 0;
    };
    void request(Kind kind, Slot& slot, bool fills, const std::string& unit);
    void tick(Kind kind, Slot& slot, double seconds);
    void report(Kind kind, Event event) { events_.push_back({kind, event}); }

    AdFill fill_;
    Slot rewarded_, interstitial_, banner_, native_;
    bool bannerShown_ = false;
    Card card_ = Card::none;
    double cardSeconds_ = 0;
    bool paid_ = false;
    std::vector<Report> events_;
    std::vector<std::string> requests_;
};

}  // namespace platform
