/*
 * Runs a window's states, movements and open flags. `awake` takes it through Initial to Loading;
 * `SetUIWhenOpening` then starts `loadData`, which makes it Ready one step later, and from then on
 * `update` calls `OnUpdate`. `CloseUI` clears the open flags and begins the closing movement,
 * while `Release` announces Closing and destroys the node.
 */
#include "ui/base_ui.h"

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "ui/base_ui_animation.h"
#include "ui/coroutine_controller.h"
#include "ui/ui.h"
#include "ui/ui_sound.h"

#include <algorithm>

namespace ui {
namespace {

foundation::DataManager& data() {
    return foundation::DataManager::Instance();
}

void windowClosed() {
    data().bGameingOpenUI = false;
    data().OpenUILive_Money = false;
}

}  // namespace

int StateChangedEvent::add(Handler handler) {
    // Numbers count up from 1 and are not reused after a removal, so an old number cannot remove a
    // newer subscriber.
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
}

void StateChangedEvent::remove(int subscription) {
    std::erase_if(handlers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void StateChangedEvent::raise(BaseUI& sender, EnumObjectState newState, EnumObjectState oldState) const {
    // A handler may unsubscribe itself while it is called.
    const auto calling = handlers_;
    // Because a copy is walked, a handler removed by another during this round is still called
    // once more, and one added now waits for the next change.
    for (const auto& [subscription, handler] : calling) handler(sender, newState, oldState);
}

void BaseUI::setState(EnumObjectState newState) {
    if (newState == state) return;
    const EnumObjectState oldState = state;
    // Stored before the announcement, so a handler that asks `State()` gets the new state.
    state = newState;
    StateChanged.raise(*this, newState, oldState);
}

void BaseUI::awake() {
    setState(EnumObjectState::Initial);
    OnAwake();
}

void BaseUI::OnAwake() {
    setState(EnumObjectState::Loading);
    OnPlayOpenUIAudio();
}

void BaseUI::SetUIWhenOpening(const UIParams& uiParams) {
    SetUI(uiParams);
    // The routine runs on the shared controller rather than on the window, so it can outlive the
    // window; `loadData` therefore takes a `Ref`.
    CoroutineController::Instance().startRoutine(loadData(engine::Ref<BaseUI>(this)));
}

void BaseUI::SetUI(const UIParams&) {
    setState(EnumObjectState::Loading);
}

engine::Routine BaseUI::loadData(engine::Ref<BaseUI> window) {
    co_await engine::nextStep();
    // The window may have been destroyed or released during the step; a Closing window must not
    // turn Ready again.
    if (!window || window->State() != EnumObjectState::Loading) co_return;
    // Data is loaded before Ready is announced, so subscribers to that change find it in place.
    window->OnLoadData();
    window->setState(EnumObjectState::Ready);
}

void BaseUI::start() {
    data().bGameingOpenUI = true;
    // A failed movement is logged and `OnStart` still runs.
    try {
        playOpenMovement();
    } catch (const std::exception& error) {
        engine::log::info("Start  PlayUI  err={}", error.what());
    }
    OnStart();
}

engine::Ref<engine::Node> BaseUI::partAt(engine::Node& root, const char* path) {
    engine::Node* found = root.find(path);
    return found ? engine::Ref<engine::Node>(*found) : engine::Ref<engine::Node>();
}

void BaseUI::wordsAt(engine::Node& root, const char* path, const char* key) {
    if (engine::Node* found = root.find(path)) foundation::SetLanguageText(*found, key);
}

void BaseUI::OnStart() {
    data().bGameingOpenUI = true;
}

void BaseUI::update() {
    // Nothing is updated while the window loads or closes.
    if (state == EnumObjectState::Ready) OnUpdate(engine::gameTime().delta());
}

void BaseUI::playOpenMovement() {
    BaseUIAnimation& animation = BaseUIAnimation::instance();
    switch (GetUIType()) {
        case EnumUIType::ReadyGoUI:
        case EnumUIType::TipWinUI:
            playUiSound("ui_infoboard_in");
            animation.StartAnimation_CenterUI(node(), false);
            break;
        case EnumUIType::ReadyWinUI:
            playUiSound("ui_infoboard_in");
            animation.ReadWinStart();
            break;
        case EnumUIType::WinUI:
        case EnumUIType::LoseBuyStepUI:
        // These three types open with neither movement nor sound from here.
        case EnumUIType::UnlookUI: break;
        case EnumUIType::PlayUI: animation.StartAnimation_PLAY(node()); break;
        default: animation.StartAnimation(node()); break;
    }
}

void BaseUI::CloseUI(bool) {
    // The flags drop as closing begins, not when the movement ends; `Release` clears them again
    // for a window released without `CloseUI`.
    windowClosed();
    const EnumUIType type = GetUIType();
    try {
        playCloseMovement();
    } catch (const std::exception& error) {
        // Without its movement the window would never close: end it at once.
        engine::log::error("UI error :{} cannot play its close movement: {}", node().path(), error.what());
        // Takes the type read before the `try`, and calls the same end step that ReadyWinUI uses
        // as its normal close.
        BaseUIAnimation::instance().End(type);
    }
}

void BaseUI::playCloseMovement() {
    BaseUIAnimation& animation = BaseUIAnimation::instance();
    const EnumUIType type = GetUIType();
    switch (type) {
        case EnumUIType::ReadyGoUI:
        case EnumUIType::TipWinUI:
            playUiSound("ui_infoboard_out");
            animation.ReleaseWinEndPanel(node(), type);
            break;
        case EnumUIType::ReadyWinUI:
            playUiSound("ui_infoboard_out");
            animation.End(type);
            break;
        case EnumUIType::WinUI: animation.ReleaseWinEndPanel(node(), type); break;
        // Opens the Unlook panel in place of a movement, so nothing here ends the window itself.
        case EnumUIType::UnlookUI: UI::Instance().OpenPanel(UIPanelType::Unlook); break;
        // LoseBuyStepUI lands here: it opens without a movement but closes with the usual one.
        default: animation.ReleaseAnimation(node(), type); break;
    }
}

void BaseUI::Release() {
    windowClosed();
    // Subscribers hear Closing before the node is told to go, so they can still use the sender.
    setState(EnumObjectState::Closing);
    node().destroy();
    OnRelease();
}

void BaseUI::OnRelease() {
    // An override that does not call this base version loses the closing sound, but the flags were
    // already cleared in `Release`.
    OnPlayCloseUIAudio();
    windowClosed();
}

}  // namespace ui
