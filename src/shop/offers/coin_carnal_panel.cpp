/*
 * Picks a price tier from the saved star count and sells the pack of that tier. InitUI() stores
 * the choice in tier_, and OnPayButton() pays with the key of that same tier, so the pack bought
 * is the one on display even if the saved stars change meanwhile.
 */
#include "shop/offers/coin_carnal_panel.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "shop/offers/offer_pack.h"
#include "shop/pay_manager.h"

#include <exception>
#include <string>

namespace shop {
namespace {

using Tier = BuyCoinCarnalPanel::Tier;

// From the fewest stars up: the lowest star count of each tier.
struct TierFrom {
    int stars;
    Tier tier;
};
// Must stay sorted by stars, because tierFor() keeps the last entry that fits. Each discount is
// measured against the first price: $14.00 is 30% off $20.00.
constexpr TierFrom tiers[] = {
    {0, {0, "VantropeGoogleCoinsDay00", "$20.00", ""}},
    {10, {1, "VantropeGoogleCoinsDay01", "$16.00", "20%off"}},
    {20, {2, "VantropeGoogleCoinsDay02", "$14.00", "30%off"}},
    {45, {3, "VantropeGoogleCoinsDay03", "$10.00", "50%off"}},
    {60, {4, "VantropeGoogleCoinsDay04", "$8.00", "60%off"}},
    {70, {5, "VantropeGoogleCoinsDay05", "$5.00", "75%off"}},
};

}  // namespace

// With 50 stars the entries from 0, 10, 20 and 45 all fit and the last one wins, tier 3. A
// negative count fits none and gives an empty result.
std::optional<Tier> BuyCoinCarnalPanel::tierFor(int stars) {
    std::optional<Tier> found;
    for (const TierFrom& from : tiers)
        if (stars >= from.stars) found = from.tier;
    return found;
}

void BuyCoinCarnalPanel::InitUI() {
    const int stars = foundation::DataManager::Instance().GetDBKey(starsKey, 0);
    foundation::SetLanguageText(detail.Title_Text->node(), "CoinCarnival_Title");
    foundation::SetLanguageText(detail.StarsTitle_Text->node(), "CoinCarnival_Stars");
    detail.Stars_Text->setText(std::to_string(stars));
    tier_ = tierFor(stars);
    // Set before the early return, so the badge is hidden without a tier as well as for the tier
    // with no discount.
    detail.Badge_Node->setActive(tier_ && !tier_->discount.empty());
    if (!tier_) return;  // the price, picture and contents stay as the layout has them
    detail.Price_Text->setText(std::string(tier_->price));
    detail.Discount_Text->setText(std::string(tier_->discount));
    // A picture that fails to load is only logged, so the pack contents below are still shown.
    try {
        detail.Picture_Image->setPicture(picturePrefix + std::to_string(tier_->index));
    } catch (const std::exception& error) {
        engine::log::error("the coin carnival has no picture for tier {}: {}", tier_->index, error.what());
    }
    showPackContents(*detail.Items_Node, tier_->payKey);
}

void BuyCoinCarnalPanel::OnPayButton() {
    if (!tier_) return;
    // The callback owns a copy of the key and uses nothing of the panel, so it does not depend on
    // the panel still being there.
    afterPress(detail.PayButton_Button->node(),
               [key = std::string(tier_->payKey)] { PayManager::Instance().Pay(key); });
}

}  // namespace shop
