/*
 * Finds the widgets of the window by path, lets showFreeDrops() fill them, and connects the button
 * to a delayed close.
 */
#include "shop/free_drops_ui.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "shop/free_drops_panel.h"
#include "ui/base_ui_animation.h"
#include "ui/ui_sound.h"

namespace shop {
namespace {

// Gives null when the node or the component is missing, which showFreeDrops() accepts, so an
// incomplete layout still opens.
template <typename T>
T* part(engine::Node& root, std::string_view path) {
    engine::Node* found = root.find(path);
    return found ? found->get<T>() : nullptr;
}

}  // namespace

void FreeDropsUI::OnStart() {
    BaseUI::OnStart();
    engine::Node& root = node();
    showFreeDrops(part<engine::Image>(root, "Panel/OpenSkillImg"), part<engine::Text>(root, "Panel/TextCount"),
                  part<engine::Text>(root, "Panel/Ribbon/Title"), part<engine::Text>(root, "Panel/OkButton/Label"));
    if (engine::Node* ok = root.find("Panel/OkButton"))
        ok->require<engine::Button>().onClick([this, ok] {
            // Presses are ignored while bClick is false, so neither the sound nor the close
            // starts.
            if (!foundation::DataManager::bClick) return;
            ui::BaseUIAnimation::instance().ClickButton(*ok);
            ui::playUiSound("button");
            // The wait leaves time for the press to be seen. The window may be gone before it
            // ends, so the callback checks a Ref first.
            engine::tween(node()).wait(closeDelay).onComplete([self = engine::Ref<FreeDropsUI>(*this)] {
                if (self) self->CloseUI(false);
            });
        });
}

}  // namespace shop
