/*
 * Fills the announcement's texts, wires its buttons and lets a single press decide how the window
 * ends. Presses go through pressed, which sets closing_, plays the animation and calls the
 * button's Click method after a wait. The ways out all end in CloseUI, and closing_ is not reset,
 * so one window acts once.
 */
#include "settings/update_tip_ui.h"

#include "ads/house_links.h"
#include "ads/main_all.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/ui_sound.h"

namespace settings {
namespace {

using foundation::DataManager;

constexpr const char* panelPath = "Panel";

}  // namespace

void UpdateTipUI::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<UpdateTipUI>(*this);
    engine::Node* panel = node().find(panelPath);
    // Without the panel node the texts stay as they are and no button gets a handler, though
    // action is already published.
    if (!panel) return;
    wordsAt(*panel, "Title", "UpdateTip_title");
    wordsAt(*panel, "Inset/Text", "UpdateTip_text");
    wordsAt(*panel, "ContinueBtn/Label", "UpdateTip_update");
    wordsAt(*panel, "Quit_Btn/Label", "UpdateTip_later");
    Close_Btn = partAt(*panel, "Close_Btn");
    Quit_Btn = partAt(*panel, "Quit_Btn");
    ContinueBtn = partAt(*panel, "ContinueBtn");
    // Without a store page to open, the update button would lead nowhere; the window then only tells and closes.
    if (ads::HouseLinks::storePage.empty() && ContinueBtn) ContinueBtn->setActive(false);
    const std::pair<engine::Ref<engine::Node>*, void (UpdateTipUI::*)()> buttons[] = {
        {&ContinueBtn, &UpdateTipUI::ClickUpdate},
        {&Close_Btn, &UpdateTipUI::ClickClose},
        {&Quit_Btn, &UpdateTipUI::ClickQuit},
    };
    for (const auto& [button, act] : buttons) {
        engine::Node* target = button->get();
        if (!target) continue;
        // The member pointer is copied into the handler because the local buttons array is gone by
        // the time of a press.
        target->require<engine::Button>().onClick([this, target, act = act] { pressed(*target, act); });
    }
}

void UpdateTipUI::onDestroy() {
    // Clears the pointer only if it still names this window, since a newer window's OnStart may
    // have replaced it.
    if (action.get() == this) action = nullptr;
}

void UpdateTipUI::pressed(engine::Node& button, void (UpdateTipUI::*act)()) {
    if (!DataManager::bClick || closing_) return;
    closing_ = true;
    ui::BaseUIAnimation::instance().ClickButton(button);
    // The window may be destroyed during the wait, so the Ref is tested before the action runs.
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<UpdateTipUI>(*this), act] {
        if (self) ((*self).*act)();
    });
}

void UpdateTipUI::ClickUpdate() {
    ui::playUiSound("button");
    ads::MainAll::Rating2();
    startRoutine(updateThenClose());
}

// Waits a second time: the store page is requested one btnAnimationTime after the press, and the
// window closes after two.
engine::Routine UpdateTipUI::updateThenClose() {
    co_await engine::seconds(DataManager::btnAnimationTime);
    CloseUI(false);
}

void UpdateTipUI::ClickClose() {
    ui::playUiSound("button");
    CloseUI(false);
}

void UpdateTipUI::ClickQuit() {
    // Quit only puts the announcement away; the game goes on.
    ClickClose();
}

}  // namespace settings
