#pragma once
/// The coin carnival: one coin pack whose price falls as the player gathers activity stars. The star count picks the
/// tier, and with it the product key, the price and picture shown, and from the second tier on a discount badge.
#include "ui/panel_declaration.h"

#include <optional>
#include <string_view>

namespace shop {

// clang-format off
#define COIN_CARNAL_PANEL_WIDGETS(WIDGET, BUTTON)         \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(StarsTitle, Text, "BgImage/StarPlate/Title")   \
    WIDGET(Stars, Text, "BgImage/StarPlate/Count")        \
    WIDGET(Picture, Image, "BgImage/Picture")             \
    WIDGET(Badge, Node, "BgImage/Picture/Badge")          \
    WIDGET(Discount, Text, "BgImage/Picture/Badge/Text")  \
    WIDGET(Items, Node, "BgImage/Inset/Items")            \
    WIDGET(Price, Text, "BgImage/PayButton/Label")        \
    BUTTON(PayButton, "BgImage/PayButton")                \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(BuyCoinCarnal, COIN_CARNAL_PANEL_WIDGETS)

class BuyCoinCarnalPanel final : public BuyCoinCarnalPanelBase {
public:
    static constexpr const char* starsKey = "DB_huoDongStar_";
    static constexpr const char* picturePrefix = "shop/offers/carnival";  // + tier, 0 to 5

    struct Tier {
        int index;
        std::string_view payKey;
        std::string_view price;
        std::string_view discount;  // empty for the full price
    };
    /// The tier of a star count; none below 0.
    static std::optional<Tier> tierFor(int stars);

    void InitUI() override;
    void OnPayButton() override;

private:
    std::optional<Tier> tier_;
};

}  // namespace shop
