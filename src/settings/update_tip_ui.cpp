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

engine::Ref<engine::Node> part(engine::Node& root, const char* path) {
    engine::Node* found = root.find(path);
    return found ? engine::Ref<engine::Node>(*found) : engine::Ref<engine::Node>();
}

void words(engine::Node& root, const char* path, const char* key) {
    if (engine::Node* found = root.find(path)) foundation::SetLanguageText(*found, key);
}

}  // namespace

void UpdateTipUI::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<UpdateTipUI>(*this);
    engine::Node* panel = node().find(panelPath);
    if (!panel) return;
    words(*panel, "Title", "UpdateTip_title");
    words(*panel, "Inset/Text", "UpdateTip_text");
    words(*panel, "ContinueBtn/Label", "UpdateTip_update");
    words(*panel, "Quit_Btn/Label", "UpdateTip_later");
    Close_Btn = part(*panel, "Close_Btn");
    Quit_Btn = part(*panel, "Quit_Btn");
    ContinueBtn = part(*panel, "ContinueBtn");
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
        target->require<engine::Button>().onClick([this, target, act = act] { pressed(*target, act); });
    }
}

void UpdateTipUI::onDestroy() {
    if (action.get() == this) action = nullptr;
}

void UpdateTipUI::pressed(engine::Node& button, void (UpdateTipUI::*act)()) {
    if (!DataManager::bClick || closing_) return;
    closing_ = true;
    ui::BaseUIAnimation::instance().ClickButton(button);
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<UpdateTipUI>(*this), act] {
        if (self) ((*self).*act)();
    });
}

void UpdateTipUI::ClickUpdate() {
    ui::playUiSound("button");
    ads::MainAll::Rating2();
    startRoutine(updateThenClose());
}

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
