/*
 * Flies an icon along a path bent through one middle point, in a time that grows with the
 * distance. A goal icon hands its path and its counter to `BaseUIAnimation`, while the two booster
 * routines fly through `flyTo`, wait for the landing and then destroy the icon's node. Positions
 * are in the parent's units, so distances are divided by `unitsPerWorld` before the speed applies
 * and the bend is multiplied by it.
 */
#include "session/candy_ico.h"

#include "board/objects/ice_cream_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/spawn/candy_spawner.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "session/bubble.h"
#include "ui/base_ui_animation.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <memory>
#include <vector>

namespace session {
namespace {

using engine::Node;
using engine::Vec2;

constexpr const char* pictureChild = "ico";
constexpr const char* gatheredObstacleKey = "CO1";
constexpr float sideStep = 1;
constexpr float wideSideStep = 2;
constexpr float dip = 0.25f;

// From (0, 0) to (4, 2) with a side of 1 and one unit per world unit, the bend is at (1, 0.75):
// one unit towards the target, and half the height less 0.25. With 100 units per world unit, (400,
// 200) gives (100, 75), the same arc. A target straight above or below the start bends to the
// left.
Vec2 middle(Vec2 start, Vec2 target, float side, float perWorld) {
    const float step = side * perWorld;
    return {target.x > start.x ? start.x + step : start.x - step, (start.y + target.y) * 0.5f - dip * perWorld};
}

/// A point on screen (screen design pixels) in the units of `parent`'s children.
Vec2 screenToLocal(const Node& parent, Vec2 screen, float childUnit) {
    // The inverse matrix leads from the screen into the parent's own space; dividing by the
    // child's unit then gives a value that fits a child's position.
    return engine::apply(glm::inverse(parent.screenMatrix()), screen) / childUnit;
}

}  // namespace

void CandyIco::awake() {
    ico = node().find(pictureChild);
    if (!ico) engine::log::error("the goal icon {} has no picture child \"{}\"", node().path(), pictureChild);
}

void CandyIco::SetSprite(const std::string& picture, const std::string& key) {
    // The key and the scale are set before the picture is looked at, so they hold even for an icon
    // without a picture child.
    icoType = key;
    node().setScale(iconScale);
    if (!ico) return;
    if (auto* image = ico->get<engine::Image>()) {
        // The error ends here, so a goal icon without a picture still flies and its counter is
        // still served.
        try {
            image->setPicture(picture);
        } catch (const engine::Error& error) {
            engine::log::error("the goal icon of {} has no picture: {}", key, error.what());
        }
    }
}

Vec2 CandyIco::GetPos(const std::string& key) {
    const auto& tables = foundation::DataManager::Instance();
    // A key that is in no table fails this test too, and gets no offset.
    if (tables.objectTableOf(key) != foundation::dDataType::dDataIce) return {0, 0};
    const foundation::TableRow* row = tables.dDataIce.find(key);
    if (!row) return {0, 0};
    const glm::ivec2 block = board::IceCreamObj::extent(row->integer("shape"), row->integer("direction"));
    // The block grows to the right and downwards from its anchor.
    const float size = foundation::DataManager::CandySzie;
    // `block.x` counts rows and `block.y` columns, so they swap axes here: a block of 2 rows and 3
    // columns has its middle one cell to the right and half a cell down.
    return {float(block.y - 1) * 0.5f * size, -float(block.x - 1) * 0.5f * size};
}

Vec2 CandyIco::GetCenterPost(Vec2 start, Vec2 target, float unitsPerWorld) {
    return middle(start, target, sideStep, unitsPerWorld);
}

Vec2 CandyIco::GetCOCenterPost(Vec2 start, Vec2 target, float unitsPerWorld) {
    return middle(start, target, wideSideStep, unitsPerWorld);
}

float CandyIco::unitsPerWorld() const {
    return engine::designPixelsPerUnit / node().unit();
}

void CandyIco::ClearRemoveTweenNew(bool, Vec2 target, Bubble& bubble) {
    if (ico) ico->setActive(true);
    const Vec2 start = node().position();
    const float perWorld = unitsPerWorld();
    // The counter's key decides how wide the arc is, not the key of the object that was removed.
    const Vec2 bend = bubble.key == gatheredObstacleKey ? GetCOCenterPost(start, target, perWorld)
                                                        : GetCenterPost(start, target, perWorld);
    // A flight over 10 world units lasts 10 / 20 + 0.6 = 1.1 seconds.
    distanceToTarget = glm::length(target - start) / perWorld;
    ui::BaseUIAnimation::instance().FlyAnimationNew(node(), {start, bend, target},
                                                    distanceToTarget / flightSpeed + goalFlightExtra, bubble);
}

engine::Routine CandyIco::flyTo(Vec2 target, float extra, bool inSine) {
    const Vec2 start = node().position();
    const float perWorld = unitsPerWorld();
    distanceToTarget = glm::length(target - start) / perWorld;
    // The flag is shared by the tween's callback and the waiting condition, so it lives until both
    // are gone, whichever ends first.
    auto landed = std::make_shared<bool>(false);
    auto flight = engine::tween(node()).path({GetCenterPost(start, target, perWorld), target},
                                             distanceToTarget / flightSpeed + extra);
    if (inSine) flight.ease(engine::Ease::inSine);
    flight.onComplete([landed] { *landed = true; });
    auto arrival = engine::until([landed] { return *landed; });
    co_await arrival;
}

engine::Routine CandyIco::TweenSkill(engine::Ref<board::CandyObj> candyObj, glm::ivec2 cell, std::string) {
    co_await engine::seconds(coverFlightDelay);
    Node* parent = node().parent();
    // The target is worked out after the delay, so the icon goes to where the piece is by then.
    // Without a piece it takes the cell's place, and without a parent or a board it stays where it
    // is, for a flight of distance 0 that lasts 0.1 seconds.
    Vec2 target = node().position();
    if (parent && candyObj) {
        target = screenToLocal(*parent, candyObj->node().screenPosition(), node().unit());
    } else if (board::CandySpawner* spawner = board::CandySpawner::spawn.get();
               parent && spawner && spawner->CandyParent) {
        const Vec2 local = foundation::DataManager::GetPositionByRowCol(cell.x, cell.y);
        const Vec2 screen = engine::apply(spawner->CandyParent->screenMatrix(), local * spawner->CandyParent->unit());
        target = screenToLocal(*parent, screen, node().unit());
    }
    co_await flyTo(target, coverFlightExtra, false);
    node().destroy();
}

engine::Routine CandyIco::TweenMoveSkill(bool, engine::Ref<board::CandyObj> candyObj, Vec2 target, glm::ivec2 cell,
                                         std::string key, board::SkillType skillType) {
    co_await engine::seconds(specialFlightDelay);
    co_await flyTo(target, specialFlightExtra, true);
    // The cell is looked up on landing, because another piece may have come to stand there during
    // the flight. The piece handed in is used only when the cell gives none; with neither, the
    // icon just goes.
    board::CandyObj* piece = nullptr;
    if (board::CandySpawner* spawner = board::CandySpawner::spawn.get()) piece = spawner->at(cell.x, cell.y);
    if (!piece) piece = candyObj.get();
    if (piece) {
        piece->ChangeToSkill(skillType, true, false, true);
    } else {
        engine::log::info("the {} icon found no piece at ({}, {})", key, cell.x, cell.y);
    }
    node().destroy();
}

}  // namespace session
