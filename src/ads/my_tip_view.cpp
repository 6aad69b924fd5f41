/*
 * Shows short messages on one shared overlay and connects the win screen's video button to the
 * ads. The static Show makes the overlay on first use and hands over to ShowTips, which fills the
 * box and starts a timed routine that hides it again. The routine id in closing ties a toast to
 * its timer, with 0 meaning that none runs.
 */
#include "ads/my_tip_view.h"

#include "ads/ads_all.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text.h"
#include "engine/world.h"
#include "results/win_screen.h"
#include "shop/pay_manager.h"

namespace ads {

void MyTipView::Show(const std::string& text, float seconds) {
    if (!instance) {
        engine::Node& overlay = engine::world().instantiate(templateName);
        overlay.keepAcrossLoads();
        // awake sets instance while the template is being made, so an empty reference here means
        // that the template carries no such component.
        if (!instance) throw engine::Error(std::string(templateName) + " has no MyTipView");
    }
    instance->ShowTips(text, seconds);
}

void MyTipView::awake() {
    instance = engine::Ref<MyTipView>(*this);
    engine::Node* box = node().find("Tip");
    if (!box) throw engine::Error("the ad toast has no Tip box");
    tip = engine::Ref<engine::Node>(*box);
    if (auto* text = box->getInChildren<engine::Text>()) lblText = engine::Ref<engine::Text>(*text);
    box->setActive(false);
}

void MyTipView::onDestroy() {
    // Clears only its own entry, so destroying one overlay never drops the reference to another.
    if (instance.get() == this) instance.reset();
}

void MyTipView::ShowTips(const std::string& text, float time) {
    tip->setActive(true);
    if (engine::Node* parent = tip->parent()) tip->setSiblingIndex(parent->children().size() - 1);
    if (lblText) lblText->setText(text);
    engine::log::info("toast: {}", text);
    // The old timer must stop first: a 2 second toast replaced after 1.5 seconds would otherwise
    // take the new one down half a second later.
    if (closing) stopRoutine(closing);
    closing = startRoutine(YieldClose(time));
}

std::string MyTipView::shownText() const {
    if (!tip || !tip->activeSelf() || !lblText) return {};
    return lblText->text();
}

// The toast counts real seconds: it also goes while a card holds the game still.
engine::Routine MyTipView::YieldClose(float time) {
    co_await engine::unscaledSeconds(time);
    if (tip) tip->setActive(false);
    closing = 0;
}

}  // namespace ads

namespace ads {

void registerAdsComponents() {
    engine::registerComponent<MyTipView>("MyTipView");
    // The win screen's video button asks the ad entry.
    results::WinScreen::videoAvailable = [] { return shop::PayManager::HasVideo(); };
    results::WinScreen::requestVideo = [](const std::string& tag) {
        AdsAll& ads = AdsAll::Instance();
        ads.index = tag;
        ads.ShowVideo();
    };
}

}  // namespace ads
