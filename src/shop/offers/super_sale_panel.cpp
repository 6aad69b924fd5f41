/*
 * Sets up the sale and starts its opening show. The wheel loops on its own, while three `reveal`
 * routines start together and take turns only through their different delays. The same `bonus`
 * list is added to the contents shown.
 */
#include "shop/offers/super_sale_panel.h"

#include "engine/tween/tween.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "shop/offers/offer_pack.h"
#include "shop/pay_manager.h"
#include "ui/ui_sound.h"

namespace shop {

void SuperSalePanel::InitUI() {
    foundation::SetLanguageText(detail.Title_Text->node(), "SuperSale_Title");
    foundation::SetLanguageText(detail.Remark_Text->node(), "SuperSale_Remark");
    detail.Price_Text->setText(offerPrice(payKey));
    showPackContents(*detail.Items_Node, payKey, bonus);
    engine::tween(*detail.Wheel_Node).rotateBy(-360, wheelTurnSeconds).ease(engine::Ease::linear).loop();
    const engine::Ref<engine::Node> images[] = {detail.Image1_Node, detail.Image2_Node, detail.Image3_Node};
    for (int i = 0; i < 3; ++i) {
        // Hidden at once, or the picture would be in view until its routine first wakes.
        images[i]->setScale(0);
        // The delays come to 0.45, 0.80 and 1.15 seconds. Each pop takes 0.3, so one cover lifts
        // just before the next picture starts.
        startRoutine(reveal(images[i], firstReveal + revealSpacing * float(i)));
    }
}

engine::Routine SuperSalePanel::reveal(engine::Ref<engine::Node> image, float delay) {
    co_await engine::seconds(delay);
    // The node can go away during a wait, so the reference is tested again after each one.
    if (!image) co_return;
    engine::tween(*image).scale(1, 0.3f).ease(engine::Ease::outBack);
    co_await engine::seconds(0.3f);
    if (!image) co_return;
    ui::playUiSound("reward");
    if (engine::Node* mask = image->child("mask")) mask->setActive(false);
}

void SuperSalePanel::OnPayButton() {
    afterPress(detail.PayButton_Button->node(), [] {
        foundation::DataManager::Instance().SaveDBKey(pressedKey, 1);
        PayManager::Instance().Pay(payKey);
    });
}

}  // namespace shop
