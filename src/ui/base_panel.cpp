/*
 * Carries a panel through enter, pause, resume and exit. `movement_` holds the running slide and
 * `entrance_` the wait before a drop; each step clears both through `stopMovement` before it
 * starts its own. Exit passes through `OnExitBase`, `OnExitBase1` and `hideMask`, which destroys
 * the node. Callbacks that run later hold a `Ref` and test it, since the panel may be gone by
 * then.
 */
#include "ui/base_panel.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/base_ui_animation.h"
#include "ui/btn_animation_base.h"
#include "ui/ui.h"

namespace ui {
namespace {

using engine::Ease;

constexpr float enterWait = 0.1f;
// Longer than the 0.35 s exit slide (0.1 + 0.25), so when both begin together the returning panel
// drops after the other has left.
constexpr float resumeWait = 0.46f;
constexpr float maskFadeOut = 0.15f;
constexpr const char* closeButtonName = "S_CloseButton";

}  // namespace

float BasePanel::screenHeight() const {
    return engine::world().screenDesignSize().y;
}

void BasePanel::setInput(bool on) {
    if (auto* group = canvasGroup.get()) group->setInteractable(on);
}

// Killing the tween alone is not enough: a routine still waiting would start its drop later, on
// top of the next movement.
void BasePanel::stopMovement() {
    movement_.kill();
    if (entrance_) stopRoutine(entrance_);
    entrance_ = {};
}

// Takes 0.46 s with the default first leg (0.23 + 0.12 + 0.11). The caller keeps the tween in
// `movement_` so that `stopMovement` can reach it.
engine::Tween BasePanel::drop(float firstLegSeconds) {
    return engine::tween(node())
        .moveY(-30, firstLegSeconds)
        .ease(Ease::outQuad)
        .then()
        .moveY(13, 0.12f)
        .ease(Ease::outQuad)
        .then()
        .moveY(0, 0.11f)
        .ease(Ease::outQuad);
}

void BasePanel::OnEnterBase(UIPanelType type) {
    if (!canvasGroup) {
        auto* group = get<engine::CanvasGroup>();
        canvasGroup = group ? group : &node().add<engine::CanvasGroup>();
    }
    canvasGroup->setAlpha(1);
    setInput(true);
    // Parked a full screen height away, so nothing shows during the wait in `OnEnter`.
    node().setY(screenHeight());
    uiType = type;
    // Off and on again, so that its enable steps run anew.
    node().setActive(false);
    node().setActive(true);
    stopMovement();
    entrance_ = startRoutine(OnEnter());
}

engine::Routine BasePanel::OnEnter() {
    co_await engine::seconds(enterWait);
    if (GetUIType() == UIType::STATIC) {
        // Sets x as well as y, whereas the drop moves y alone.
        node().setPosition({0, 0});
    } else {
        movement_ = drop();
    }
}

// `OnPause` runs first, while input is still on and the panel has not begun to move.
void BasePanel::OnPauseBase() {
    OnPause();
    stopMovement();
    setInput(false);
    movement_ = engine::tween(node())
                    .moveY(30, 0.12f)
                    .ease(Ease::outQuad)
                    .then()
                    .moveY(-screenHeight(), 0.25f)
                    .ease(Ease::inQuad)
                    .onComplete([group = canvasGroup] {
                        if (group) group->setAlpha(0);
                    });
}

void BasePanel::OnResumeBase() {
    stopMovement();
    setInput(true);
    // Undoes the transparency that a finished pause slide leaves behind.
    if (canvasGroup) canvasGroup->setAlpha(1);
    node().setY(screenHeight());
    entrance_ = startRoutine(newUI());
}

engine::Routine BasePanel::newUI() {
    co_await engine::seconds(resumeWait);
    // `OnResume` comes when the drop has landed, about 0.92 s after `OnResumeBase` (0.46 waiting,
    // 0.46 dropping).
    movement_ = drop().onComplete([self = engine::Ref<BasePanel>(this)] {
        if (self) self->OnResume();
    });
}

void BasePanel::OnExitBase(bool isShowExit, bool closeMsk) {
    stopMovement();
    // Skips the slide alone; the mask may still fade before the panel goes.
    if (!isShowExit || GetUIType() == UIType::STATIC) return OnExitBase1(closeMsk);
    movement_ = engine::tween(node())
                    .moveY(30, 0.1f)
                    .ease(Ease::outQuad)
                    .then()
                    .moveY(-2 * screenHeight(), 0.25f)
                    .ease(Ease::inQuad)
                    .onComplete([self = engine::Ref<BasePanel>(this), closeMsk] {
                        if (self) self->OnExitBase1(closeMsk);
                    });
}

void BasePanel::OnExitBase1(bool closeMsk) {
    engine::Node* mask = UI::Instance().MaskTransform();
    // With no mask to fade there is nothing to wait for, so the panel ends at once.
    if (!closeMsk || !mask || !mask->activeSelf()) return hideMask(closeMsk);
    UI::Instance().fadeMaskOut(maskFadeOut);
    // Waits as long as the mask fades, so that the panel is destroyed when the fade is over.
    engine::tween(node()).wait(maskFadeOut).onComplete([self = engine::Ref<BasePanel>(this), closeMsk] {
        if (self) self->hideMask(closeMsk);
    });
}

void BasePanel::hideMask(bool closeMsk) {
    if (closeMsk) UI::Instance().hideMaskWhenIdle();
    setInput(false);
    // An exception from `OnExit` is logged here so that the node is still destroyed.
    try {
        OnExit();
    } catch (const std::exception& error) {
        engine::log::error("UI error :{}", error.what());
    }
    node().destroy();
}

void BasePanel::start() {
    // One `try` spans both calls: if a widget is missing, binding throws and `InitUI` is skipped
    // instead of running on unbound widgets.
    try {
        SetAllMemberValue();
        InitUI();
    } catch (const std::exception& error) {
        engine::log::error("UI error :{}", error.what());
    }
}

void BasePanel::update() {
    try {
        OnUpdate();
    } catch (const std::exception& error) {
        engine::log::error("UI Update error :{}", error.what());
    }
}

bool BasePanel::afterPress(engine::Node& button, std::function<void()> act) {
    // A refused press gives no feedback and never runs `act`.
    if (!foundation::DataManager::bClick) return false;
    BaseUIAnimation::instance().ClickButton(button);
    engine::tween(node())
        .wait(foundation::DataManager::btnAnimationTime)
        .onComplete([self = engine::Ref<BasePanel>(this), act = std::move(act)] {
            // `act` is dropped if the panel has gone or is leaving by now, so a true answer means
            // the press was taken, not that `act` will run.
            if (self && !self->leaving()) act();
        });
    return true;
}

void BasePanel::defaultButtonHandler(std::string_view buttonName) {
    if (buttonName == closeButtonName) UI::Instance().ClosePanel(*this, true, false);
}

engine::Node& BasePanel::widgetNode(std::string_view path) const {
    return node().at(path);
}

engine::Ref<engine::Button> BasePanel::bindButtonNode(engine::Node& button, std::function<void(BasePanel&)> handler) {
    auto& widget = button.require<engine::Button>();
    // A behaviour already on the template's button is reused, so the button does not get a second
    // one.
    auto* animated = button.get<BtnAnimationBase>();
    if (!animated) animated = &button.add<BtnAnimationBase>();
    animated->SetType(button.name().starts_with("S_") ? BtnType::STATIC : BtnType::NONE);
    animated->SetAction([self = engine::Ref<BasePanel>(this), handler = std::move(handler)] {
        // A leaving panel's buttons do nothing, even for a press made before it was popped.
        BasePanel* panel = self.get();
        // The `destroying` test also covers a node being destroyed without its panel having been
        // marked as leaving.
        if (panel && !panel->leaving() && !panel->node().destroying()) handler(*panel);
    });
    return engine::Ref<engine::Button>(widget);
}

}  // namespace ui
