/*
 * Pushes the node's screen bounds as a clip and pops it after the children; contains() tests those
 * same bounds.
 */
#include "engine/ui/mask.h"

#include "engine/draw/draw_list.h"
#include "engine/ui/rect_space.h"

namespace engine {

void Mask::draw(DrawList& list) const {
    list.pushClip(screenBounds(node()));
}

void Mask::drawAfterChildren(DrawList& list) const {
    list.popClip();
}

bool Mask::contains(Vec2 screen) const {
    return screenBounds(node()).contains(screen);
}

}  // namespace engine
