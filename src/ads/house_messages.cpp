/*
 * Turns a message key into words before showing them; a key without a text is shown as it stands.
 */
#include "ads/house_messages.h"

#include "ads/ads_all.h"
#include "ads/my_tip_view.h"
#include "foundation/language.h"

namespace ads {

void showHouseToast(std::string_view key, float seconds) {
    const std::string text = foundation::localizedText(key).value_or(std::string(key));
    MyTipView::Show(text, seconds);
}

bool houseAdsRemoved() {
    return AdsAll::adsRemoved();
}

}  // namespace ads
