/*
 * Shows the banked coins, capped at 300, and sells them from 200 on. The saved count drives both
 * the text shown and the check made when buy is pressed. A press only hands the product key to
 * `PayManager`; the show afterwards starts at `PayOk` and runs as the `payout` routine. While that
 * routine runs, `IsClickCloseBtn` is false and locks buying, closing and a second show.
 */
#include "shop/offers/feizhu_panel.h"

#include "engine/clip/animator.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "map/level_scene_ui.h"
#include "map/map_btnscript_fun.h"
#include "shop/offers/offer_pack.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"

#include <fmt/format.h>

#include <algorithm>

namespace shop {
namespace {

constexpr const char* appearClip = "jinzhu_appear";
constexpr const char* standClip = "jinzhu_stand";
constexpr const char* payoutClip = "jinzhu_goumai";
constexpr const char* bloomEvent = "bloom";
constexpr float bloomSeconds = 1.2f;  // the bloom's light and its sparks are over by then

}  // namespace

void feizhuPanel::InitUI() {
    panel = this;
    foundation::SetLanguageText(detail.Title_Text->node(), "Piggytitle");
    detail.Price_Text->setText(offerPrice(payKey, priceRow));
    // A saved count above `full` is cut here, so 340 shows as "300/300", and `payout` later sends
    // 300 coins flying, not 340.
    showBank(std::min(foundation::DataManager::Instance().GetDBKey(coinsKey, 0), full));
    if (auto* pig = detail.Pig_Node->get<engine::Animator>()) {
        pig->play(appearClip);
        pig->queue(standClip, 0, true);
        pig->onEvent(bloomEvent, *this, [this](const engine::ClipEvent&) { bloom(); });
    }
}

// Keeps the count in `shown_` for `PayOk`, with a negative count taken as 0. At 199 the button is
// half clear with the first remark; at 200 it is solid with the second.
void feizhuPanel::showBank(int coins) {
    shown_ = std::max(coins, 0);
    detail.Count_Text->setText(fmt::format("{}/{}", shown_, full));
    const bool ready = shown_ >= buyFrom;
    // Only the look changes here. The button still receives presses, so `OnOKButton` has to check
    // the count itself.
    detail.OKButton_Button->node().setAlpha(ready ? 1.f : idleOpacity);
    foundation::SetLanguageText(detail.Remark_Text->node(), ready ? "Piggyremark2" : "Piggyremark1");
}

void feizhuPanel::OnOKButton() {
    if (!IsClickCloseBtn) return;
    const int coins = foundation::DataManager::Instance().GetDBKey(coinsKey, 0);
    if (coins < buyFrom) return;
    afterPress(detail.OKButton_Button->node(), [] { PayManager::Instance().Pay(payKey); });
}

void feizhuPanel::OnS_CloseButton() {
    if (IsClickCloseBtn) ui::UI::Instance().ClosePanel(*this);
}

void feizhuPanel::PayOk() {
    if (!IsClickCloseBtn) return;  // one show at a time
    IsClickCloseBtn = false;
    // The count goes in by value, because `payout` sets `shown_` to 0 through `showBank` while it
    // runs.
    startRoutine(payout(shown_));
}

void feizhuPanel::bloom() {
    engine::Node& effect = engine::world().instantiate(bloomTemplate, detail.Pig_Node->parent());
    effect.setPosition(detail.Pig_Node->position());
    // The effect can be destroyed before the wait ends, so the callback holds a `Ref` and tests it
    // instead of keeping the plain reference.
    engine::tween(effect).wait(bloomSeconds).onComplete([gone = engine::Ref<engine::Node>(effect)] {
        if (gone) gone->destroy();
    });
}

engine::Routine feizhuPanel::payout(int coins) {
    bloom();
    engine::Animator* pig = detail.Pig_Node->get<engine::Animator>();
    // Without an animator or this clip there is nothing to wait for, and the coins fly at once.
    if (pig && pig->hasClip(payoutClip)) {
        pig->play(payoutClip);
        auto shaken = pig->waitForEnd();
        co_await shaken;
        pig->play(standClip, 0, true);
    }
    if (map::LevelSceneUI* map = map::LevelSceneUI::action.get(); map && coins > 0) map->CreateGoldIcon(coins);
    showBank(0);
    if (map::MapBtnscriptFun* button = map::MapBtnscriptFun::FeizhuBtn.get()) button->ClearFeizhuBi();
    // The lock must open at the end of the routine: an early `co_return` above would leave the
    // panel unable to close, sell or pay out again.
    IsClickCloseBtn = true;
}

}  // namespace shop
