#include "devtools/test_scripts.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/ui.h"

namespace devtools {

void testStart::start() {
    ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyChina);
}

void SetDelay::configure(const engine::Fields& fields) {
    obj_ = fields.text("obj");
    ShowTime_ = fields.number("ShowTime", ShowTime_);
}

void SetDelay::start() {
    engine::Node* target = obj_.empty() ? nullptr : node().find(obj_);
    if (!target) {
        engine::log::error("SetDelay on {} has no object \"{}\"", node().path(), obj_);
        return;
    }
    target->setActive(false);
    startRoutine(showLater(engine::Ref<engine::Node>(*target)));
}

engine::Routine SetDelay::showLater(engine::Ref<engine::Node> target) {
    co_await engine::seconds(ShowTime_);
    if (engine::Node* shown = target.get()) shown->setActive(true);
}

}  // namespace devtools
