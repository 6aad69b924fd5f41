// The map's flights of coins and lives into the top bar, and the movements of the map's side menu.
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "map/level_scene_ui.h"
#include "ui/base_ui_animation.h"
#include "ui/sound_controller.h"

namespace ui {
namespace {

constexpr float longestPopDelay = 0.5f;
// flyAfterPop counts from the start of the pop, so a grown icon rests for 1 - 0.5 = 0.5 s before
// it flies.
constexpr float popSeconds = 0.5f, flySeconds = 0.5f, flyAfterPop = 1;

// The pop and the flight that coins, lives and stars share; `landed` runs when the icon arrives.
void flyIn(engine::Node& obj, engine::Vec2 pos, std::function<void()> landed) {
    // One random delay serves both tweens, which keeps the flight behind the pop. With 0.3 the
    // icon grows from 0.3 to 0.8 s and flies from 1.3 to 1.8 s.
    const float delay = engine::random().range(0.f, longestPopDelay);
    obj.setScale(0.f);
    engine::tween(obj).scale(1, popSeconds).delay(delay);
    engine::tween(obj).move(pos, flySeconds).inWorld().delay(delay + flyAfterPop).onComplete(std::move(landed));
}

}  // namespace

void BaseUIAnimation::GoldAnimation(engine::Node& obj, engine::Vec2 pos, int iPercentage) {
    flyIn(obj, pos, [self = engine::Ref<BaseUIAnimation>(*this), coin = engine::Ref<engine::Node>(obj), iPercentage] {
        if (self && coin) self->EndGoldAnimation(*coin, iPercentage);
    });
}

void BaseUIAnimation::EndGoldAnimation(engine::Node& obj, int iPercentage) {
    obj.destroy();
    if (map::LevelSceneUI* overlay = map::LevelSceneUI::action.get()) {
        // The test keeps the number of coins in flight from falling below zero. Without a live
        // overlay, only the coin goes.
        if (overlay->coinsInFlight > 0) --overlay->coinsInFlight;
        overlay->IEUpdateGold(iPercentage);
    }
}

void BaseUIAnimation::LiveAnimation(engine::Node& obj, engine::Vec2 pos, int /*iPercentage*/) {
    flyIn(obj, pos, [self = engine::Ref<BaseUIAnimation>(*this), icon = engine::Ref<engine::Node>(obj)] {
        if (self && icon) self->EndLiveAnimation(*icon);
    });
}

void BaseUIAnimation::EndLiveAnimation(engine::Node& obj) {
    obj.destroy();
}

void BaseUIAnimation::LevelOpenBtn(engine::Node& menu, const std::vector<engine::Node*>& buttons) {
    if (auto* sound = SoundController::Sound.get()) sound->playNow("button_menu_show");
    // Ends a fold still in progress, whose completion would otherwise switch the reopened menu
    // off.
    engine::killTweens(menu);
    menu.setActive(true);
    menu.setScale({1, 0});
    engine::tween(menu).scale(1, menuOpenSeconds).ease(engine::Ease::outBack).onComplete(&EndHideBtn);
    float delay = 0;
    for (engine::Node* button : buttons) {
        // Skipped entries do not add to the delay, so the visible ones follow one another without
        // gaps.
        if (!button || !button->activeSelf()) continue;
        engine::killTweens(*button);
        // An interrupted pop can leave a partial scale, and scaleFrom would take that as its
        // target.
        button->setScale(1.f);
        engine::tween(*button).scaleFrom({0, 0}, menuOpenSeconds).delay(delay).ease(engine::Ease::outBack);
        delay += menuEntryStagger;
    }
}

void BaseUIAnimation::LevelHideBtn(engine::Node& menu, const std::vector<engine::Node*>& /*buttons*/) {
    if (auto* sound = SoundController::Sound.get()) sound->playNow("button_menu_show");
    engine::killTweens(menu);
    engine::tween(menu)
        .scale({1, 0}, menuHideSeconds)
        .ease(engine::Ease::inSine)
        .onComplete([menu = engine::Ref<engine::Node>(menu)] {
            // Switched off only after the fold, so the movement can be seen; Opening is cleared
            // even if the menu has gone.
            if (menu) menu->setActive(false);
            EndHideBtn();
        });
}

void BaseUIAnimation::EndHideBtn() {
    map::LevelSceneUI::Opening = false;
}

}  // namespace ui
