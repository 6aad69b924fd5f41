#pragma once
/// The base of the full-screen windows that the window manager `UIManager` opens by type. A window has a state
/// (None, Initial at creation, Loading, Ready a step after the manager hands it its parameters, Closing at release)
/// whose changes it announces, open and close movements chosen by its type, and hooks for the concrete window.
///
/// A window closes itself with `CloseUI(false)`: its close movement ends in the shared end step, which has the
/// manager release and destroy it and then decides what opens next.
///
/// Window templates carry a `Canvas` on their root, since a window is made as a root of its own.
#include "engine/scene/component.h"
#include "ui/enum_ui_type.h"

#include <any>
#include <functional>
#include <vector>

namespace ui {

class BaseUI;

enum class EnumObjectState { None = 0, Initial = 1, Loading = 2, Ready = 3, Disabled = 4, Closing = 5 };

/// What a window is handed when it opens.
using UIParams = std::vector<std::any>;

/// The subscribers to a window's state changes: (sender, new state, old state).
class StateChangedEvent {
public:
    using Handler = std::function<void(BaseUI& sender, EnumObjectState newState, EnumObjectState oldState)>;

    /// Answers a number to unsubscribe with.
    int add(Handler handler);
    void remove(int subscription);
    void raise(BaseUI& sender, EnumObjectState newState, EnumObjectState oldState) const;

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

class BaseUI : public engine::Component {
public:
    // The hooks of a window, in their order.
    virtual EnumUIType GetUIType() const = 0;
    virtual void SetDepthToTop() {}
    virtual void OnStart();
    virtual void OnAwake();
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnRelease();
    virtual void OnPlayOpenUIAudio() {}
    virtual void OnPlayCloseUIAudio() {}
    virtual void SetUI(const UIParams& uiParams);
    virtual void SetUIparam(const UIParams& /*uiParams*/) {}
    virtual void OnLoadData() {}

    /// Released by the manager: the window announces Closing and is destroyed.
    void Release();
    /// Starts the window's close movement; `bCloseAll` changes nothing.
    void CloseUI(bool bCloseAll);
    /// Called by the manager right after it made the window.
    void SetUIWhenOpening(const UIParams& uiParams);

    EnumObjectState State() const { return state; }
    /// Announces a change to the subscribers; the same state again says nothing.
    void setState(EnumObjectState newState);
    StateChangedEvent StateChanged;

    void awake() override;
    /// Marks a window as open, plays the open movement, then `OnStart`. A window that replaces this step does not
    /// mark itself open again.
    void start() override;
    void update() override;

protected:
    /// The node at `path` below `root`, or an empty reference where the template has none.
    static engine::Ref<engine::Node> partAt(engine::Node& root, const char* path);
    /// Shows the text `key` in the player's language on the node at `path` below `root`, where there is one.
    static void wordsAt(engine::Node& root, const char* path, const char* key);

private:
    void playOpenMovement();
    void playCloseMovement();
    static engine::Routine loadData(engine::Ref<BaseUI> window);

    EnumObjectState state = EnumObjectState::None;
};

}  // namespace ui
