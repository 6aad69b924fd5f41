/*
 * Binds the gift-code window's box and buttons to the nodes of its layout and plays its closing.
 * Typing updates `CdKeyText`, Confirm remembers it in `oldstr`, and the end of an edit goes to
 * `GM` on its own path. Closing runs in two stages: the button's animation first, then `CloseUI`
 * after a wait.
 */
#include "settings/cd_key2_ui.h"

#include "devtools/developer_tools.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "settings/developer_page.h"
#include "settings/gift_console.h"
#include "ui/base_ui_animation.h"
#include "ui/ui_sound.h"

namespace settings {
namespace {

using foundation::DataManager;

}  // namespace

void CdKey2UI::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<CdKey2UI>(*this);
    engine::Node* panel = node().find("Panel");
    // Without this node no words or handlers are set, though the window is already published in
    // `action`.
    if (!panel) return;
    wordsAt(*panel, "Title", "CdKey_Title");
    wordsAt(*panel, "InputField/Placeholder", "CdKey_Placeholder");
    wordsAt(*panel, "CdKeyBtn/Label", "CdKey_Confirm");
    wordsAt(*panel, "Info", "CdKey_Info1");
    if (engine::Node* box = panel->find("InputField")) {
        auto& field = box->require<engine::InputField>();
        field.onChange([this](const std::string& typed) { CdKeyText = typed; });
        field.onEndEdit([this](const std::string& typed) { GM(typed); });
    }
    if (engine::Node* confirm = panel->find("CdKeyBtn"))
        confirm->require<engine::Button>().onClick([this] { ClickCdKeyBtn(); });
    if (engine::Node* close = panel->find("Close_Btn")) {
        Close_Btn = engine::Ref<engine::Node>(*close);
        close->require<engine::Button>().onClick([this] { ClickClose(); });
    }
}

void CdKey2UI::onDestroy() {
    if (action.get() == this) action = nullptr;
}

void CdKey2UI::ClickCdKeyBtn() {
    // A code confirmed a second time returns before the sound, so the repeat is silent. An empty
    // `oldstr` counts as nothing remembered, so confirming an empty box gets past this test each
    // time.
    if (!oldstr.empty() && oldstr == CdKeyText) return;
    oldstr = CdKeyText;
    ui::playUiSound("button");
}

void CdKey2UI::ClickClose() {
    // `closing_` stays set through the wait, so a second tap cannot schedule another close.
    if (!DataManager::bClick || closing_ || !Close_Btn) return;
    closing_ = true;
    ui::BaseUIAnimation::instance().ClickButton(*Close_Btn);
    // The window may be destroyed during the wait, so the callback holds a `Ref` and tests it
    // instead of using `this`.
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<CdKey2UI>(*this)] {
        if (self) self->CloseUI(false);
    });
}

void CdKey2UI::GM(const std::string& code) {
    // The developer build runs the command itself; asking the page as well would run it a second time.
    if (devtools::DeveloperTools::shown) {
        GMRun(GiftScreen::CdKey2UI, code);
        return;
    }
    startRoutine(DeveloperPage::ask([code] { GMRun(GiftScreen::CdKey2UI, code); }));
}

}  // namespace settings
