/*
 * Fills four pack panels through one template, `showPack`, which needs each `detail` to have
 * widgets named Title, Remark, Price and Items. One product key per panel selects the contents,
 * the price and the purchase, so what is shown and what is bought stay in step. The buy buttons
 * grant nothing themselves; they pass that key to `PayManager`.
 */
#include "shop/offers/gift_pack_panels.h"

#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "shop/offers/offer_pack.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"

#include <string>

namespace shop {
namespace {

// The record's name is the prefix joined to the product key, as in "PayKeyLogVantropeGoogleLB1". A
// missing record reads as 0, and just the value 1 counts as bought.
bool onRecord(std::string_view payKey) {
    return foundation::DataManager::Instance().GetDBKey("PayKeyLog" + std::string(payKey), 0) == 1;
}

}  // namespace

// The body lives in this source file, so a call from another one would not link without an
// explicit instantiation here.
template <typename Detail>
void showPack(Detail& detail, std::string_view payKey, std::string_view titleKey, std::string_view remarkKey) {
    foundation::SetLanguageText(detail.Title_Text->node(), titleKey);
    foundation::SetLanguageText(detail.Remark_Text->node(), remarkKey);
    detail.Price_Text->setText(offerPrice(payKey));
    showPackContents(*detail.Items_Node, payKey);
}

void SugerGiftPanel::InitUI() {
    showPack(detail, payKey, "SugarGift_Title", "SugarGift_Remark");
}

void SugerGiftPanel::OnBuyButton() {
    // `payKey` is static, so the callback captures nothing and does not need the panel to be alive
    // when it runs.
    afterPress(detail.BuyButton_Button->node(), [] { PayManager::Instance().Pay(payKey); });
}

void BuyDaojuLb1Panel::InitUI() {
    bought = onRecord(payKey);
    showPack(detail, payKey, "ItemPack1_Title", "ItemPack_Remark");
}

void BuyDaojuLb1Panel::OnPayButton() {
    afterPress(detail.PayButton_Button->node(), [] { PayManager::Instance().Pay(payKey); });
}

void BuyDaojuLb2Panel::InitUI() {
    bought = onRecord(payKey);
    showPack(detail, payKey, "ItemPack2_Title", "ItemPack_Remark");
}

void BuyDaojuLb2Panel::OnPayButton() {
    afterPress(detail.PayButton_Button->node(), [] { PayManager::Instance().Pay(payKey); });
}

void BuyOneHLibaoPanel::InitUI() {
    showPack(detail, payKey, "HourPack_Title", "HourPack_Remark");
}

void BuyOneHLibaoPanel::OnPayButton() {
    afterPress(detail.PayButton_Button->node(), [] { PayManager::Instance().Pay(payKey); });
}

void BuyOneHLibaoPanel::OnS_CloseButton() {
    // The pack stays open under the lives shop; `OnResume` closes it once it is in front again.
    ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyLives);
}

void BuyOneHLibaoPanel::OnResume() {
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace shop
