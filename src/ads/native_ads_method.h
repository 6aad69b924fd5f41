#pragma once
/// A native ad shown in the game's own widgets: each time its node is switched on it asks the ad network for one ad
/// of the native-ad unit, and once one has loaded it fills its views on the next update: the ad-choices mark, the
/// icon, the headline, the store, the body text, the large image, the call to action and the star rating. Each
/// filled view, and the call-to-action button, becomes a clickable part of the ad. A failed load leaves the views
/// as they were.
///
/// The ad network answers through `loader`; with none attached, or with no native-ad unit configured, every request
/// fails at once. Nothing in the game places this view yet.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ads {

class NativeAdsMethod final : public engine::Component {
public:
    /// What a native ad brings; pictures are known by name, empty when the ad has none.
    struct NativeAd {
        std::string adChoicesLogo;
        std::string icon;
        std::string headline;
        std::string store;
        std::string body;
        std::vector<std::string> images;
        std::string callToAction;
        /// Stars out of five; negative when the ad has no rating.
        double starRating = -1;
    };
    /// How a request reaches the ad network: it is given the view and the unit, and answers with `onAdLoaded` or
    /// `onAdFailed`, now or later.
    using Loader = std::function<void(engine::Ref<NativeAdsMethod> view, const std::string& unit)>;
    static inline Loader loader;

    /// Ratings from this up show no stars.
    static constexpr double noStarsFrom = 6;
    /// The child of the star view shown for rating `r` (0 or more), or none.
    static std::optional<int> starChild(double r);

    void configure(const engine::Fields& fields) override;
    void onEnable() override;
    void update() override;

    void RequestNativeAd();
    void onAdLoaded(NativeAd ad);
    void onAdFailed(const std::string& message);

    /// The parts of the ad that take the player's press.
    const std::vector<engine::Ref<engine::Node>>& clickable() const { return clickable_; }
    const std::optional<NativeAd>& loadedAd() const { return ad_; }

    bool unifiedNativeAdLoaded = false;

private:
    engine::Node* view(const std::string& path) const;
    void fill();
    void showRating(double r);
    void addClickable(engine::Node* part);

    std::optional<NativeAd> ad_;
    std::vector<engine::Ref<engine::Node>> clickable_;
    // The views by path below this node.
    std::string adChoiceTexture_ = "AdChoices", appIcon_ = "Icon", headlines_ = "Headline", starRating_ = "Stars",
                store_ = "Store", bodyText_ = "Body", bigImage_ = "Image", callToAction_ = "CallToAction",
                buttonText_ = "CallToAction/Label";
};

}  // namespace ads
