// The overlay's frame step: the back-to-current button, and a press beside the open menu closing it. The map has
// no colliders of its own that a press would open a shop from, so that part of the step is not here.
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/raycast.h"
#include "engine/world.h"
#include "map/level_scene_ui.h"
#include "map/map_controller.h"

#include <cmath>

namespace map {
namespace {
constexpr float setMapSettle = 0.5f;
}

void LevelSceneUI::update() {
    updateBackButton();
    if (inLevelScene()) return;
    closeMenuOnPressOutside();
    refreshFreeGift();
}

void LevelSceneUI::updateBackButton() {
    if (!backBtn_) return;
    const MapController* map = MapController::controller.get();
    if (!map) return;
    backBtn_->setActive(std::abs(map->contentY() - map->restingY()) >= backButtonDistance);
}

void LevelSceneUI::closeMenuOnPressOutside() {
    if (!bLevelOpenBtn) return;
    engine::World& world = engine::world();
    if (!world.input().pressed()) return;
    engine::Node* hit = engine::raycast(world.pixelToScreen(world.input().pointerPixel()));
    // A press on the menu, its toggle or a button of the overlay is theirs; on the dimmer or the map it closes.
    const bool onOverlay = hit && hit != mask_ && node().isAncestorOf(*hit);
    if (!onOverlay) OpenBtn();
}

void LevelSceneUI::SETMAP() {
    startRoutine(setMapRoutine());
}

engine::Routine LevelSceneUI::setMapRoutine() {
    if (MapController* map = MapController::controller.get())
        map->jumpTo(MapController::currentPage(), map->restingY(backRestAtLeast));
    co_await engine::seconds(setMapSettle);
}

}  // namespace map
