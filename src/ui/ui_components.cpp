/*
 * Registers the component types under the names that scene files use; the first name stands for
 * all, so a repeated call returns early.
 */
#include "ui/ui_components.h"

#include "engine/scene/registry.h"
#include "ui/base_ui_animation.h"
#include "ui/btn_animation_base.h"
#include "ui/message_ui.h"

namespace ui {

void registerPanelComponents() {
    if (engine::isRegistered("BaseUIAnimation")) return;
    engine::registerComponent<BaseUIAnimation>("BaseUIAnimation");
    engine::registerComponent<BtnAnimationBase>("BtnAnimationBase");
    engine::registerComponent<MessageUI>("MessageUI");
}

}  // namespace ui
