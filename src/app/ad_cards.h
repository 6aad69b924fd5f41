#pragma once
/// What the desktop shows for the ads network: the card of a rewarded video or of an interstitial, over
/// everything and shielding it, and the banner strip along the top. The game stands still beneath a card: its time
/// scale is 0 while the card shows and comes back as it was when the card goes. The card counts in real time.
///
/// A component on its own persistent canvas (order 7000), made by the app with the network it shows.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/ads_network.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace app {

class AdCards final : public engine::Component {
public:
    static constexpr int canvasOrder = 7000;
    static constexpr const char* cardTemplate = "UI/AdCard";
    static constexpr const char* bannerTemplate = "UI/AdBanner";

    /// Makes the persistent canvas with its cards for `network`.
    static AdCards& create(engine::World& world, platform::AdsNetwork& network);

    void lateUpdate() override;
    /// Whether a card waits for the player.
    bool cardShows() const { return shown_ != platform::AdsNetwork::Card::none; }

private:
    void showCard(platform::AdsNetwork::Card card);
    void hideCard();
    void showCount();
    void showBanner(bool shown);

    platform::AdsNetwork* network_ = nullptr;
    platform::AdsNetwork::Card shown_ = platform::AdsNetwork::Card::none;
    engine::Ref<engine::Node> card_;
    engine::Ref<engine::Node> banner_;
    float savedScale_ = 1;
    int shownCount_ = -1;
};

}  // namespace app
