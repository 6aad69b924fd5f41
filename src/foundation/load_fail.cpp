/*
 * Fills a window's three texts and answers its two buttons. Both take the same path through
 * `pressed` and `answerPress`, and only the flag passed along decides whether the window closes.
 */
#include "foundation/load_fail.h"

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/ui_sound.h"

namespace foundation {
namespace {

// Holds a `Ref`, since the window may be gone when the wait ends; it is tested before closing.
engine::Routine answerPress(engine::Ref<LoadFail> window, bool closes) {
    co_await engine::seconds(DataManager::btnAnimationTime);
    ui::playUiSound("button");
    if (closes && window) window->CloseUI(false);
}

}  // namespace

void LoadFail::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<LoadFail>(*this);
    // A child that is absent from the scene is skipped.
    if (engine::Node* title = node().find("Panel/LoadFail_title")) SetLanguageText(*title, "LoadFail_title");
    if (engine::Node* centre = node().find("Panel/LoadFail_Center")) SetLanguageText(*centre, "LoadFail_Center");
    if (engine::Node* enter = node().find("Panel/EnterBtn/LoadFail_Enter")) SetLanguageText(*enter, "LoadFail_Enter");
    if (engine::Node* close = node().find("Panel/Close_Btn"))
        close->require<engine::Button>().onClick([this, close] { pressed(*close, true); });
    if (engine::Node* enter = node().find("Panel/EnterBtn"))
        enter->require<engine::Button>().onClick([this, enter] { pressed(*enter, false); });
}

void LoadFail::pressed(engine::Node& button, bool closes) {
    // While `bClick` is false a press is dropped whole, with no animation or sound.
    if (!DataManager::bClick) return;
    if (auto* animations = ui::BaseUIAnimation::action.get()) animations->ClickButton(button);
    startRoutine(answerPress(engine::Ref<LoadFail>(*this), closes));
}

}  // namespace foundation
