/*
 * Runs the life of one press and the wheel from the input of each step. The state lives in press_
 * and pressing_: beginPress fills it, movePress may hand the press to a drag handler through
 * beginDrag, and endPress clears it and sends the closing events. Handlers are called through
 * deliver, which catches standard exceptions. Down, up and click go to the pressed node alone,
 * while drag begin and scroll climb through the parents until a handler accepts.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/blocker.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"

#include <glm/geometric.hpp>

#include <exception>

namespace engine {
namespace {

/// Calls one handler, logging what it throws, so that a faulty widget ends only its own call.
template <typename Call>
auto deliver(Component& component, const char* event, Call call) -> decltype(call()) {
    // After an exception the caller gets a value-initialised result. For drag begin and scroll
    // that is false, so a handler that throws counts as having refused and the search goes on.
    try {
        return call();
    } catch (const std::exception& error) {
        log::error("pointer {} of {} on {}: {}", event, component.typeName(), component.node().path(), error.what());
        return decltype(call())();
    }
}

/// Gives an event to every enabled handler on the node.
template <typename Call>
void tellNode(Node* node, const char* event, Call call) {
    // The node may have been destroyed since the press began, so it is checked at each delivery.
    if (!node || !node->live()) return;
    for (const HandlerOf& found : handlersOf(*node))
        if (found.component->isActiveAndEnabled()) deliver(*found.component, event, [&] { call(*found.handler); });
}

}  // namespace

EventSystem& eventSystem() {
    return world().system<EventSystem>();
}

Node* EventSystem::raycast(Vec2 screen) const {
    return engine::raycast(screen);
}

void EventSystem::input() {
    // Canvases are fitted first, because the shield test and the ray casts below depend on their
    // current rectangles.
    Canvas::fitAll();
    Input& in = world().input();
    const Vec2 screen = world().pixelToScreen(in.pointerPixel());
    in.setShielded(Blocker::anyShieldCovers(screen));
    if (in.pressed()) {
        beginPress(screen);
    } else if (in.released()) {
        // Moves taken in the step of the release still count, so a quick flick is a drag and not a click.
        if (pressing_) movePress(screen);
        if (pressing_) endPress(screen);
    } else if (in.held() && pressing_) {
        movePress(screen);
    }
    if (in.wheel() != 0) turnWheel(screen, in.wheel());
}

PointerEvent EventSystem::eventAt(Vec2 screen) const {
    return {.screen = screen, .pressScreen = press_.start, .delta = screen - press_.last};
}

void EventSystem::beginPress(Vec2 screen) {
    // A press that began before this one and never ended is let go first.
    if (pressing_) endPress(press_.last);
    // Set before eventAt, which reads start and last from it; the down event therefore has a delta
    // of zero.
    press_ = Press{.node = engine::raycast(screen), .start = screen, .last = screen};
    pressing_ = true;
    const PointerEvent event = eventAt(screen);
    tellNode(press_.node.get(), "down", [&](PointerHandler& handler) { handler.pointerDown(event); });
}

void EventSystem::movePress(Vec2 screen) {
    if (screen == press_.last) return;
    const PointerEvent event = eventAt(screen);
    // The distance is taken from the start of the press and must exceed the threshold. From (100,
    // 100), a move to (106, 108) is exactly 10 and starts nothing; (107, 108) is about 10.6 and
    // does. The handler that takes the drag gets this same move as its first dragMove.
    if (!press_.dragTried && glm::distance(screen, press_.start) > dragThreshold) beginDrag(event);
    // dragHandler is a plain pointer, so it is used only after the dragComponent reference beside
    // it has been tested.
    if (press_.dragHandler && press_.dragComponent && press_.dragComponent->isActiveAndEnabled()) {
        PointerHandler& handler = *press_.dragHandler;
        deliver(*press_.dragComponent, "drag", [&] { handler.dragMove(event); });
    }
    press_.last = screen;
}

void EventSystem::beginDrag(const PointerEvent& event) {
    // One press gets one attempt. If no handler takes the drag, clickable stays true, and a
    // release on the same node still clicks however far the pointer went.
    press_.dragTried = true;
    for (Node* at = press_.node.get(); at; at = at->parent()) {
        for (const HandlerOf& found : handlersOf(*at)) {
            if (!found.component->isActiveAndEnabled()) continue;
            PointerHandler& handler = *found.handler;
            if (!deliver(*found.component, "drag begin", [&] { return handler.dragBegin(event); })) continue;
            press_.dragComponent = found.component;
            press_.dragNode = at;
            press_.dragHandler = found.handler;
            press_.clickable = false;
            // The pressed button is let go as the view around it takes over, so it does not look held while
            // the list moves.
            if (at != press_.node.get()) {
                tellNode(press_.node.get(), "up", [&](PointerHandler& pressed) { pressed.pointerUp(event); });
                press_.upSent = true;
            }
            return;
        }
    }
}

void EventSystem::endPress(Vec2 screen) {
    // The state is moved aside and cleared before any handler runs, so handlers called from here
    // see no current press.
    pressing_ = false;
    Press ended = press_;
    press_ = Press{};
    // Built by hand from the saved copy, because eventAt would read the cleared press_.
    const PointerEvent event{.screen = screen, .pressScreen = ended.start, .delta = screen - ended.last};
    if (ended.dragHandler && ended.dragComponent && ended.dragComponent->isActiveAndEnabled()) {
        PointerHandler& handler = *ended.dragHandler;
        deliver(*ended.dragComponent, "drag end", [&] { handler.dragEnd(event); });
    }
    if (!ended.upSent) tellNode(ended.node.get(), "up", [&](PointerHandler& handler) { handler.pointerUp(event); });
    // The ray is cast again after the drag end and up handlers have run, so a change they make to
    // the tree can prevent the click. Testing the node first keeps a press on nothing from
    // matching a release on nothing.
    if (ended.clickable && ended.node && engine::raycast(screen) == ended.node.get())
        tellNode(ended.node.get(), "click", [&](PointerHandler& handler) { handler.pointerClick(event); });
}

void EventSystem::turnWheel(Vec2 screen, float wheel) {
    // The wheel needs no press, so the pointer's own position stands in for the press point.
    const PointerEvent event{.screen = screen, .pressScreen = screen, .wheel = wheel};
    for (Node* at = engine::raycast(screen); at; at = at->parent()) {
        for (const HandlerOf& found : handlersOf(*at)) {
            if (!found.component->isActiveAndEnabled()) continue;
            PointerHandler& handler = *found.handler;
            if (deliver(*found.component, "scroll", [&] { return handler.scroll(event); })) return;
        }
    }
}

}  // namespace engine
