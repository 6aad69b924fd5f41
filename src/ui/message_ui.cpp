/*
 * Runs the message window from opening to closing. `OnStart` publishes the window in `action`,
 * binds its parts and hooks up the buttons; from then on rows report their removal through
 * `action` to `UpdatePosition`, which updates the count and the list height. The window closes by
 * an outside press in `OnUpdate` or by its button in `OnClose`, and both share `closing_` so that
 * only the first of them takes effect.
 */
#include "ui/message_ui.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
namespace {

using foundation::DataManager;

constexpr std::string_view ownName = "MessageUI";
constexpr float connectPopSeconds = 0.5f;

}  // namespace

void MessageUI::showCount(engine::Text& line, int count) {
    // Set in both directions, so a count falling from 1000 to 999 brings the line back.
    line.node().setActive(count < countShownBelow);
    if (count >= countShownBelow) return;
    line.setText(std::to_string(count) + " / " + foundation::localizedText("MessageText").value_or(""));
}

void MessageUI::OnStart() {
    BaseUI::OnStart();
    action = engine::Ref<MessageUI>(*this);
    engine::Node& root = node();
    MsgParent = partAt(root, "Panel/MessageUIList/Messagegrid");
    MessAgeText = partAt(root, "Panel/MessageText");
    ConFace_book_btn = partAt(root, "Panel/MessageUIList/NoFaceBookLogin/FacebookLogin_Button");
    Close_btn = partAt(root, "Panel/Close_btn");
    // Has to follow the binding of `MessAgeText`: before it, the number would be stored but
    // nothing drawn.
    UpdateMesCount(0);
    wordsAt(root, "Panel/Title/Title", "Message_Title");
    wordsAt(root, "Panel/MessageUIList/NoFaceBookLogin/FacebookLogin_Button/Label", "Setting_Connect");
    wordsAt(root, "Panel/MessageText", "MessageText");
    wordsAt(root, "Panel/MessageUIList/NoFaceBookLogin/ConnectRemark", "ConnectRemark");
    if (engine::Node* connect = ConFace_book_btn.get()) {
        engine::tween(*connect).scaleFrom({0, 0}, connectPopSeconds);
        connect->require<engine::Button>().onClick([this] { OnConnect(); });
    }
    if (engine::Node* close = Close_btn.get()) close->require<engine::Button>().onClick([this] { OnClose(); });
}

void MessageUI::OnUpdate(float) {
    engine::World& world = engine::world();
    if (closing_ || !world.input().pressed()) return;
    const engine::Node* hit = foundation::GameController::TouchChecker(world.input().pointerPixel());
    // A null hit counts as outside and closes the window too. The test looks at the name of the
    // hit node alone, not at its parents.
    if (hit && hit->name().find(ownName) != std::string::npos) return;
    closing_ = true;
    CloseUI(false);
}

void MessageUI::onDestroy() {
    // Cleared only while it still points here, so that a window which has published itself since
    // is not lost.
    if (action.get() == this) action = {};
}

void MessageUI::UpdateMesCount(int count) {
    iNowCount = count;
    if (engine::Node* line = MessAgeText.get()) showCount(line->require<engine::Text>(), count);
}

void MessageUI::UpdatePosition() {
    UpdateMesCount(iNowCount - 1);
    engine::Node* list = MsgParent.get();
    if (!list) return;
    int rows = 0;  // a row that has just gone is still a child until the step ends
    for (const auto& child : list->children()) rows += !child->destroying();
    // With seven children of which one is going, six remain and the list shrinks by 140; with six
    // and one going, five remain and the height is kept.
    if (rows <= rowsAtFullHeight) return;
    const auto size = list->size();
    list->setSize({size.x, size.y - rowHeight});
}

void MessageUI::OnConnect() {
    if (!DataManager::bClick) return;
    if (engine::Node* connect = ConFace_book_btn.get()) BaseUIAnimation::instance().ClickButton(*connect);
}

void MessageUI::OnClose() {
    if (closing_) return;
    closing_ = true;
    if (engine::Node* close = Close_btn.get()) BaseUIAnimation::instance().ClickButton(*close);
    // The close waits for the button's press animation; `closing_` is already set, so further
    // presses during the wait do nothing.
    engine::tween(node()).wait(DataManager::btnAnimationTime).onComplete([self = engine::Ref<MessageUI>(*this)] {
        if (self) self->CloseUI(false);
    });
}

}  // namespace ui
