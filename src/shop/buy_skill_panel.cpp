/*
 * Offers one booster kind and sells it for gold. InitUI() settles the kind, and everything later
 * depends on it: the remark, the price and picture through offerOf(), and the kind that buy()
 * hands to the user manager. A press goes through OnBuyButton() to buy(), which either opens the
 * gold shop or spends, grants, shows the reward and closes.
 */
#include "shop/buy_skill_panel.h"

#include "engine/core/log.h"
#include "foundation/analytics.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "session/skill_level.h"
#include "ui/base_ui_animation.h"
#include "ui/ui.h"

#include <array>
#include <string>

namespace shop {
namespace {

using foundation::DataManager;

// By booster kind: spoon, dropper, brush, shuffle, cream, then the three pre-level boosters.
constexpr std::array<BuySkillPanel::Offer, 8> offers{
    {{75, 1}, {120, 4}, {90, 3}, {60, 2}, {120, 5}, {120, 9}, {75, 10}, {90, 11}}};
// Kinds up to this one have an icon on the level screen that buy() refreshes; the later kinds skip
// that step.
constexpr int lastInLevelKind = 5;

}  // namespace

// Kinds count from 1 and the array from 0, so kind 4 reads entry 3: 60 gold and item 2. The item
// number differs from the kind, and the two must not be swapped.
BuySkillPanel::Offer BuySkillPanel::offerOf(int kind) {
    if (kind < 1 || kind > int(offers.size())) return offers[0];
    return offers[std::size_t(kind - 1)];
}

void BuySkillPanel::InitUI() {
    panel = this;
    kind = DataManager::Instance().OpenBuySkillSwitchIconType;
    if (kind < 1 || kind > int(offers.size())) {
        engine::log::info("the booster shop was opened for booster {}, which it does not sell: it offers the spoon",
                          kind);
        // The member itself is corrected, not just the offer, because the remark key and the
        // purchase also use it. A request for kind 9 then shows "SKILLBUYREMARK1" and sells kind 1
        // for 75 gold.
        kind = 1;
    }
    const Offer offer = offerOf(kind);
    iGold = offer.price;
    foundation::SetLanguageText(detail.Title_Text->node(), "SKILLBUYTITLE");
    foundation::SetLanguageText(detail.Remark_Text->node(), "SKILLBUYREMARK" + std::to_string(kind));
    detail.Skillicon_Image->setPicture(std::string(ui::BaseUIAnimation::awardPicturePrefix) +
                                       std::to_string(offer.item));
    detail.Count_Text->setText("x" + std::to_string(boostersSold));
    detail.GoldText_Text->setText(std::to_string(iGold));
    showGold();
}

void BuySkillPanel::onDestroy() {
    if (panel.get() == this) panel = nullptr;
}

void BuySkillPanel::showGold() {
    if (detail.GoldText1_Text)
        detail.GoldText1_Text->setText(std::to_string(foundation::UserManager::Instance().getGold()));
}

// The balance may have changed in the gold shop while this panel was covered, so it is read again.
void BuySkillPanel::OnResume() {
    showGold();
}

void BuySkillPanel::OnS_Close() {
    afterPress(detail.S_Close_Button->node(), [self = engine::Ref<BuySkillPanel>(*this)] {
        if (self) ui::UI::Instance().ClosePanel(*self);
    });
}

void BuySkillPanel::OnBuyButton() {
    if (isBuySkill) return;
    afterPress(detail.BuyButton_Button->node(), [self = engine::Ref<BuySkillPanel>(*this)] {
        if (self) self->buy();
    });
}

void BuySkillPanel::buy() {
    // Tested here as well as before the press, because buy() runs later and can also be called
    // directly.
    if (isBuySkill) return;
    foundation::UserManager& user = foundation::UserManager::Instance();
    const Offer offer = offerOf(kind);
    // Returns without setting isBuySkill, so the same panel can still sell once there is enough
    // gold.
    if (user.getGold() < offer.price) {
        ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
        return;
    }
    user.buySkill(offer.price, boostersSold, kind);
    // Has to follow buySkill() to show the balance after the payment.
    showGold();
    isBuySkill = true;
    ui::BaseUIAnimation::instance().ShowProp({offer.item}, {boostersSold});
    if (kind <= lastInLevelKind)
        if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get())
            screen->ResetSkillIcon(session::Put_SkillType(kind));
    // The event carries the item number, not the kind: kind 4 at level 12 gives
    // "Buyprops:Type_2:Level_12".
    foundation::analytics::event("Buyprops:Type_" + std::to_string(offer.item) + ":Level_" +
                                 std::to_string(DataManager::iSelectNowLv));
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace shop
