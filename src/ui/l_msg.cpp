/*
 * Binds a message row's button and takes the row away after a press. `configure` supplies the path
 * by which `awake` finds the button, so it has to run first; the press then goes through
 * `ReceiveBtn` to a routine that waits, destroys the row and tells the open message window, if
 * there is one.
 */
#include "ui/l_msg.h"

#include "engine/routine/routine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/message_ui.h"

namespace ui {

void LMsg::configure(const engine::Fields& fields) {
    fields.allowOnly({"msgbtn"});
    buttonPath_ = fields.text("msgbtn", buttonPath_);
}

void LMsg::awake() {
    if (engine::Node* button = node().find(buttonPath_)) {
        msgbtn = engine::Ref<engine::Node>(*button);
        if (engine::Node* label = button->find("Label")) foundation::SetLanguageText(*label, "Message_Receive");
        if (engine::Button* press = button->get<engine::Button>()) {
            engine::Ref<LMsg> row(*this);
            press->onClick([row] {
                if (LMsg* kept = row.get()) kept->ReceiveBtn();
            });
        }
    }
}

void LMsg::ReceiveBtn() {
    if (!foundation::DataManager::bClick) return;
    if (engine::Node* button = msgbtn.get()) BaseUIAnimation::instance().ClickButton(*button);
    startRoutine(removeAfterPress(engine::Ref<LMsg>(*this)));
}

engine::Routine LMsg::removeAfterPress(engine::Ref<LMsg> row) {
    co_await engine::seconds(foundation::DataManager::btnAnimationTime);
    // The row may have been destroyed during the wait, so it is looked up again only now.
    LMsg* kept = row.get();
    if (!kept) co_return;
    // Destroying comes before the layout call, because `UpdatePosition` leaves out rows already
    // marked as going; the other way round this row would still be counted.
    kept->node().destroy();
    if (MessageUI* list = MessageUI::action.get()) list->UpdatePosition();
}

}  // namespace ui
