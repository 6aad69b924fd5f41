#pragma once
/// The gold shop: three tabs, the coin packs bought in the store (with the remove-ads pack while ads are on),
/// three gift packs, and today's items bought for gold; below them the free-coins button, which plays a rewarded
/// video when its cooldown is over and shows the minutes and seconds left while it runs. It opens on the items'
/// tab. Published in `panel` while open.
///
/// Its template is `Templates/Shop/BuyGold`; the coin rows are `Shop/GoldRow`, the items `Shop/DailyItem`.
#include "engine/routine/routine.h"
#include "ui/panel_declaration.h"

#include <array>
#include <string>
#include <vector>

namespace shop {

// clang-format off
#define BUY_GOLD_PANEL_WIDGETS(WIDGET, BUTTON)                                   \
    WIDGET(Title, Text, "bg/Ribbon/Title")                                       \
    WIDGET(Tab0Sprite, Image, "bg/BtnList/S_TButton")                            \
    WIDGET(Tab1Sprite, Image, "bg/BtnList/S_TButton1")                           \
    WIDGET(Tab2Sprite, Image, "bg/BtnList/S_TButton2")                           \
    WIDGET(Titletext0, Text, "bg/BtnList/S_TButton/Titletext")                   \
    WIDGET(Titletext1, Text, "bg/BtnList/S_TButton1/Titletext")                  \
    WIDGET(Titletext2, Text, "bg/BtnList/S_TButton2/Titletext")                  \
    WIDGET(Page0, Node, "bg/PanelList/Page0")                                    \
    WIDGET(Page1, Node, "bg/PanelList/Page1")                                    \
    WIDGET(Page2, Node, "bg/PanelList/Page2")                                    \
    WIDGET(Buygrld, Node, "bg/PanelList/Page0/Buygrld")                          \
    WIDGET(LgoldADFree, Node, "bg/PanelList/Page0/Buygrld/LgoldADFree")          \
    WIDGET(ADFreeLabel, Text, "bg/PanelList/Page0/Buygrld/LgoldADFree/Label")    \
    WIDGET(ADFreePrice, Text, "bg/PanelList/Page0/Buygrld/LgoldADFree/N_ADFreeiMoneyBtn/Label") \
    WIDGET(SugarName, Text, "bg/PanelList/Page1/Sugar/Name")                     \
    WIDGET(BravoName, Text, "bg/PanelList/Page1/Bravo/Name")                     \
    WIDGET(FamilyName, Text, "bg/PanelList/Page1/Family/Name")                   \
    WIDGET(Sugar, Node, "bg/PanelList/Page1/Sugar")                              \
    WIDGET(SL1Text, Text, "bg/PanelList/Page1/Sugar/S_lbButton/Label")           \
    WIDGET(SL2Text, Text, "bg/PanelList/Page1/Bravo/S_lbButton2/Label")          \
    WIDGET(SL3Text, Text, "bg/PanelList/Page1/Family/S_lbButton3/Label")         \
    WIDGET(DaojuSonF, Node, "bg/PanelList/Page2/DaojuSonF")                      \
    WIDGET(goldbgText, Text, "bg/PanelList/Page2/goldbgText")                    \
    WIDGET(ItemsRemark, Text, "bg/PanelList/Page2/Remark")                       \
    WIDGET(freeiMoneyBtn, Node, "bg/freeiMoneyBtn")                              \
    WIDGET(FreeReady, Node, "bg/freeiMoneyBtn/N_FreeiMoneyBtn0")                 \
    WIDGET(FreeWait, Node, "bg/freeiMoneyBtn/N_FreeiMoneyBtn1")                  \
    WIDGET(FreeText, Text, "bg/freeiMoneyBtn/N_FreeiMoneyBtn0/Label")            \
    WIDGET(timetext, Text, "bg/freeiMoneyBtn/N_FreeiMoneyBtn1/timetext")         \
    WIDGET(FreeRemark, Text, "bg/FreeRemark")                                    \
    BUTTON(S_CloseButton, "bg/S_CloseButton")                                    \
    BUTTON(S_TButton, "bg/BtnList/S_TButton")                                    \
    BUTTON(S_TButton1, "bg/BtnList/S_TButton1")                                  \
    BUTTON(S_TButton2, "bg/BtnList/S_TButton2")                                  \
    BUTTON(S_lbButton, "bg/PanelList/Page1/Sugar/S_lbButton")                    \
    BUTTON(S_lbButton2, "bg/PanelList/Page1/Bravo/S_lbButton2")                  \
    BUTTON(S_lbButton3, "bg/PanelList/Page1/Family/S_lbButton3")                 \
    BUTTON(N_ADFreeiMoneyBtn, "bg/PanelList/Page0/Buygrld/LgoldADFree/N_ADFreeiMoneyBtn") \
    BUTTON(N_FreeiMoneyBtn, "bg/freeiMoneyBtn")
// clang-format on
VANTROPE_PANEL(BuyGold, BUY_GOLD_PANEL_WIDGETS)

class BuyGoldPanel final : public BuyGoldPanelBase {
public:
    static inline engine::Ref<BuyGoldPanel> panel;

    static constexpr int tabCount = 3;
    static constexpr int openingTab = 2;
    /// Distance between the coin rows, top to top.
    static constexpr float rowStep = 108;
    static constexpr int removeAdsPriceRow = 0;
    static constexpr const char* sugarGift = "VantropeGoogle_SugarGift";
    static constexpr const char* bravoGift = "VantropeGoogle_BravoGift";
    static constexpr const char* familyGift = "VantropeGoogle_FamilyGift";
    static constexpr const char* removeAds = "VantropeGoogle_Adsfree";
    static constexpr const char* removeAdsIOS = "VantropeGoogle_NOADS";
    static constexpr const char* sugarBoughtKey = "DB_VantropeGoogle_SugarGift";
    static constexpr const char* adsFreeKey = "db_ADHGFree";
    static constexpr const char* videoTag = "buyGold";
    /// The rows of the coin tab, top first, in this edition.
    static std::vector<int> coinRows();
    /// Minutes and seconds, each below 10 with a leading "0", joined by ":".
    static std::string countdownText(long long seconds);

    void InitUI() override;
    void ClickBtnSelect(int index);
    void OnS_TButton() override { ClickBtnSelect(0); }
    void OnS_TButton1() override { ClickBtnSelect(1); }
    void OnS_TButton2() override { ClickBtnSelect(2); }
    void OnS_lbButton() override;
    void OnS_lbButton2() override;
    void OnS_lbButton3() override;
    void OnN_ADFreeiMoneyBtn() override { ONN_ADFreeiMoneyBtn(); }
    void OnN_FreeiMoneyBtn() override { ONN_FreeiMoneyBtn(); }
    void ONN_ADFreeiMoneyBtn();
    void ONN_FreeiMoneyBtn();
    void OnExit() override;
    void OnUpdate() override;
    void onDestroy() override;

    int selectedTab = -1;
    /// Seconds between the free-coins button's checks, and the last check.
    float delayTime = 1;
    float hasVideoTime = 0;

private:
    engine::Routine TimeCount();
    void buildCoinRows();
    void buildItems();
    void setGiftPrices();
    void setTexts();
    void showFreeState();
};

}  // namespace shop
