#pragma once
/// Where a node's rectangle lies on the screen: the tests that ray casts, masks and drags share.
#include "engine/core/geometry.h"

namespace engine {

class Node;

/// Whether a point in screen design pixels falls inside the node's rectangle, however the node is turned.
bool screenRectContains(const Node& node, Vec2 screen);
/// A point in screen design pixels, in the node's own design pixels.
Vec2 screenToLocal(const Node& node, Vec2 screen);
/// The box around the node's rectangle on the screen, in screen design pixels.
Rect screenBounds(const Node& node);

}  // namespace engine
