#pragma once
/// The panels that sell one pack for money and show what is in it: the sugar gift, the two item gift packs and the
/// one-hour pack of unlimited lives. Each shows its pack's contents and price from the pay table and hands its
/// product key to the store when its buy button is pressed. The hour pack's close button leads on to the lives
/// shop, and the pack closes itself when it comes back to the front.
#include "ui/panel_declaration.h"

#include <string_view>

namespace shop {

// clang-format off
#define SUGER_GIFT_PANEL_WIDGETS(WIDGET, BUTTON)          \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Remark, Text, "BgImage/Remark")                \
    WIDGET(Items, Node, "BgImage/Inset/Items")            \
    WIDGET(Price, Text, "BgImage/BuyButton/Label")        \
    BUTTON(BuyButton, "BgImage/BuyButton")                \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
#define PACK_PANEL_WIDGETS(WIDGET, BUTTON)                \
    WIDGET(Title, Text, "BgImage/Ribbon/Title")           \
    WIDGET(Remark, Text, "BgImage/Remark")                \
    WIDGET(Items, Node, "BgImage/Inset/Items")            \
    WIDGET(Price, Text, "BgImage/PayButton/Label")        \
    BUTTON(PayButton, "BgImage/PayButton")                \
    BUTTON(S_CloseButton, "BgImage/S_CloseButton")
// clang-format on
VANTROPE_PANEL(SugerGift, SUGER_GIFT_PANEL_WIDGETS)
VANTROPE_PANEL(BuyDaojuLb1, PACK_PANEL_WIDGETS)
VANTROPE_PANEL(BuyDaojuLb2, PACK_PANEL_WIDGETS)
VANTROPE_PANEL(BuyOneHLibao, PACK_PANEL_WIDGETS)

/// Shows a pack panel's title, remark, contents and price.
template <typename Detail>
void showPack(Detail& detail, std::string_view payKey, std::string_view titleKey, std::string_view remarkKey);

class SugerGiftPanel final : public SugerGiftPanelBase {
public:
    static constexpr const char* payKey = "VantropeGoogle_SugarGift";
    void InitUI() override;
    void OnBuyButton() override;
};

class BuyDaojuLb1Panel final : public BuyDaojuLb1PanelBase {
public:
    static constexpr const char* payKey = "VantropeGoogleLB1";
    void InitUI() override;
    void OnPayButton() override;
    /// Whether the pack is on record as bought (read for the record only).
    bool bought = false;
};

class BuyDaojuLb2Panel final : public BuyDaojuLb2PanelBase {
public:
    static constexpr const char* payKey = "VantropeGoogleLB2";
    void InitUI() override;
    void OnPayButton() override;
    bool bought = false;
};

class BuyOneHLibaoPanel final : public BuyOneHLibaoPanelBase {
public:
    static constexpr const char* payKey = "VantropeGoogleHour";
    void InitUI() override;
    void OnPayButton() override;
    /// Leads on to the lives shop instead of only closing.
    void OnS_CloseButton() override;
    /// Back at the front (the lives shop or the store has closed): the pack has had its turn.
    void OnResume() override;
};

}  // namespace shop
