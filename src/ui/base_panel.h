#pragma once
/// The base of every pop-up panel: the component on the root of a panel's template that the panel manager `UI`
/// opens, pauses, resumes and closes, with the movements of each step. Panels are declared with
/// `VANTROPE_PANEL` (panel_declaration.h), which derives a binding base from this class.
///
/// Movements, in local positions of the panel's root (H is the screen's height in design pixels):
/// - enter: at y = H; 0.1 s later POP drops to -30, 13 and 0 in 0.23, 0.12 and 0.11 s (quad out), STATIC stands at 0;
/// - pause: input off, up to 30 in 0.12 s (quad out), down to -H in 0.25 s (quad in), then transparent;
/// - resume: input on, opaque, at y = H; 0.46 s later the same drop as the entrance, then `OnResume`;
/// - exit: POP up to 30 in 0.1 s (quad out), down to -2H in 0.25 s (quad in); then the mask fades out in 0.15 s
///   when nothing remains open, and the panel is destroyed.
/// Each movement stops the one before it, so a panel paused during its entrance or its return stays out of view.
///
/// Once popped from the stack a panel is leaving: it takes no more input and its button handlers no longer run, even
/// those of a press made just before.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/ui_panel_type.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace ui {

class BasePanel : public engine::Component {
public:
    // The steps that panels may change, in their order.
    virtual UIType GetUIType() const { return UIType::POP; }
    virtual UIPanelType GetUIPanelType() const { return uiType; }
    virtual void OnEnterBase(UIPanelType type);
    virtual engine::Routine OnEnter();
    virtual void OnPause() {}
    virtual void OnResumeBase();
    virtual void OnResume() {}
    virtual void OnExitBase(bool isShowExit, bool closeMsk);
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    /// Finds the panel's widgets; written by the panel's declaration.
    virtual void SetAllMemberValue() {}
    /// The panel's own set-up, once its widgets are bound.
    virtual void InitUI() {}

    void OnPauseBase();
    void OnExitBase1(bool closeMsk);
    void hideMask(bool closeMsk);

    /// Popped from the stack and on its way out.
    bool leaving() const { return leaving_; }
    /// The usual press of a button: refused while another press is under way (`DataManager::bClick`); otherwise the
    /// button's press feedback plays, and `act` runs `DataManager::btnAnimationTime` later unless the panel is
    /// leaving by then. Answers whether the press was taken.
    bool afterPress(engine::Node& button, std::function<void()> act);

    void start() override;
    void update() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;  // taken on the first enter
    UIPanelType uiType = UIPanelType::Play;        // the type it was opened as

protected:
    /// The drop into place of the entrance and the return: to -30, 13 and 0, the first leg taking `firstLegSeconds`.
    engine::Tween drop(float firstLegSeconds = 0.23f);
    /// What a button does that its panel leaves alone: the close button "S_CloseButton" closes this panel with its
    /// exit slide; any other does nothing.
    void defaultButtonHandler(std::string_view buttonName);

    /// The component of kind `T` (or the node itself) at `path` below the panel's root; a missing one throws.
    template <typename T>
    engine::Ref<T> bindWidget(std::string_view path) const;
    /// Binds a button: gives it the animated-button behaviour (still for a name beginning with "S_", breathing
    /// otherwise) and routes its click to `handler` while the panel is not leaving.
    template <typename Self>
    engine::Ref<engine::Button> bindButton(std::string_view path, void (Self::*handler)());

private:
    friend class UI;

    engine::Node& widgetNode(std::string_view path) const;
    engine::Ref<engine::Button> bindButtonNode(engine::Node& button, std::function<void(BasePanel&)> handler);
    void setInput(bool on);
    void stopMovement();
    engine::Routine newUI();
    float screenHeight() const;

    engine::Tween movement_;        // the running slide or drop
    engine::RoutineId entrance_{};  // the entrance or return waiting to drop
    bool leaving_ = false;
};

}  // namespace ui

#include "engine/scene/node.h"

namespace ui {

template <typename T>
engine::Ref<T> BasePanel::bindWidget(std::string_view path) const {
    engine::Node& found = widgetNode(path);
    if constexpr (std::is_same_v<T, engine::Node>) {
        return engine::Ref<T>(found);
    } else {
        return engine::Ref<T>(found.require<T>());
    }
}

template <typename Self>
engine::Ref<engine::Button> BasePanel::bindButton(std::string_view path, void (Self::*handler)()) {
    return bindButtonNode(widgetNode(path), [handler](BasePanel& panel) { (static_cast<Self&>(panel).*handler)(); });
}

}  // namespace ui
