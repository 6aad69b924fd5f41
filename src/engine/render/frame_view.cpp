/*
 * Gathers the world's screen size, design scale and camera blur settings into one plain value.
 */
#include "engine/render/frame_view.h"

#include "engine/world.h"

namespace engine {

FrameView FrameView::of(World& world) {
    return {.screenPixels = world.screenPixels(),
            .designScale = world.designScale(),
            .blur = world.camera().blur,
            .blurBelowOrder = world.camera().blurBelowOrder};
}

}  // namespace engine
