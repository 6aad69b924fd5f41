#pragma once
/// The ray cast of the interface: which node the pointer would touch at a point of the screen.
///
/// It looks only below active canvases and finds the topmost node with an enabled pointer handler whose rectangle
/// holds the point, in drawing order (sorting order, then tree order, as the draw list sorts). Rays do not enter a
/// node whose `CanvasGroup` is not interactable or does not block them, nor the part of a tree that a `Mask` cuts
/// away. The game, the widgets and the test driver ("tap" fails on a covered widget) all ask this one function.
#include "engine/core/geometry.h"

#include <vector>

namespace engine {

class Node;
class Component;
class PointerHandler;

/// The topmost node that takes the pointer at `screen` (screen design pixels, origin in the middle, y up), or null.
Node* raycast(Vec2 screen);

/// Whether a ray at the middle of the node's rectangle hits the node, one below it, or one above it that it is a part
/// of (a label on its button): false when the node is hidden or covered. The test driver taps only what this allows.
bool reachableAtCentre(const Node& node);

/// Whether a ray at `screen` may reach the node at all: it is active, below an active canvas, outside every closed
/// group and inside every mask above it. Its own rectangle is not tested.
bool raysReach(const Node& node, Vec2 screen);

/// The enabled pointer handlers of a node, with the components that they are.
struct HandlerOf {
    Component* component;
    PointerHandler* handler;
};
std::vector<HandlerOf> handlersOf(const Node& node);

}  // namespace engine
