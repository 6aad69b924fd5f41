/*
 * Adjusts the camera and the place or scale of a few nodes to the screen's aspect, its width
 * divided by its height.
 */
#include "foundation/resolution.h"

#include "engine/scene/node.h"
#include "engine/world.h"

namespace foundation {
namespace {

float aspect() {
    const engine::Vec2 screen = engine::world().screenPixels();
    return screen.x / screen.y;
}

constexpr float boardWidth = 9;
constexpr float placeShare = 0.38f;
constexpr float wideAspect = 0.6093f;

}  // namespace

void Resolution::setScale(int visibleWidth, int visibleHeight, bool inEditor) {
    engine::Camera& camera = engine::world().camera();
    const float a = aspect();
    // The camera shows 2 * halfHeight * a units across; if devWidth does not fit, the height grows
    // until it just does. At a = 0.5, halfHeight becomes 7.2.
    if (devWidth > 2 * camera.halfHeight * a) {
        camera.halfHeight = devWidth / (2 * a);
        fhshipei = 0.2f;
    }
    // Comes second, so on wide screens it overrides the fit above.
    if (a > wideAspect) {
        camera.halfHeight = 6;
        fhshipei = 0;
    }
    // Each column short of nine shifts the node by 0.38: seven columns give x = 0.76.
    const float x = (boardWidth - float(visibleWidth)) * placeShare;
    const float y = inEditor ? 1.0f : -float(visibleHeight) * placeShare - 0.5f;
    node().setPosition({x, y});
}

float Resolution::GetPosY() const {
    return node().worldPosition().y;
}

void ScreenPeople::start() {
    // A 9:16 screen, 0.5625, falls within this band.
    if (const float a = aspect(); a >= 0.56f && a <= 0.57f) node().setY(node().position().y + 0.2f);
}

void GameScreenUI::start() {
    if (aspect() > 0.564f) node().setScale({0.9f, 0.9f});
}

}  // namespace foundation
