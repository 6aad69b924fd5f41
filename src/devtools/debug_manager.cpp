/*
 * Keeps a single message box alive across scene loads and shows a static, growing string in it.
 * The first instance to awake publishes itself; a later one destroys its own node and does nothing
 * in start.
 */
#include "devtools/debug_manager.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace devtools {

void DebugManager::awake() {
    if (action && action.get() != this) {
        node().destroy();
        return;
    }
    action = engine::Ref<DebugManager>(*this);
    node().keepAcrossLoads();
}

void DebugManager::start() {
    if (action.get() != this) return;
    CloseDebug();
}

engine::Node* DebugManager::box() const {
    return node().child("ShowDebugMsgBg");
}

void DebugManager::ShowMsg(const std::string& msg, bool /*bclear*/) {
    // The string grows even when the box or its text is missing: "a" and then "b" give
    // "a\r\nb\r\n".
    str_old += msg + "\r\n";
    if (engine::Node* shown = box() ? box()->child("Msg") : nullptr)
        if (auto* text = shown->get<engine::Text>()) text->setText(str_old);
}

void DebugManager::showLog() {
    if (engine::Node* shown = box()) shown->setActive(true);
}

bool DebugManager::shown() const {
    const engine::Node* shown = box();
    return shown && shown->activeInHierarchy();
}

void DebugManager::CloseDebug() {
    if (engine::Node* shown = box()) shown->setActive(false);
}

void DebugManager::ClearMsg() {
    // Only the stored string is emptied here; the text on screen is rewritten by the next ShowMsg.
    str_old.clear();
}

engine::Routine DebugManager::IEhide() {
    co_await engine::seconds(hideAfter);
    CloseDebug();
}

}  // namespace devtools
