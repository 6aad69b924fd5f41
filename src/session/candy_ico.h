#pragma once
/// A goal icon in flight: the small picture that leaves the board when a piece counts for a goal and lands on that
/// goal's counter, and the booster icon that flies from the level screen to a cell and turns the piece there into a
/// special. It lives on the icon template's node; its picture is the child "ico".
///
/// Paths bend through one middle point beside the straight line, so every icon arcs the same way; offsets are in
/// world units and follow the icon into the parent's units when it flies under a canvas.
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <string>

namespace board {
class CandyObj;
}

namespace session {

class Bubble;

class CandyIco final : public engine::Component {
public:
    engine::Node* ico = nullptr;  // the picture
    float distanceToTarget = 0;   // world units from the start of the last flight to its end
    std::string icoType;          // the goal key the icon stands for

    static constexpr float iconScale = 0.8f;
    /// Flights last their distance over this speed plus a fixed part, in seconds.
    static constexpr float flightSpeed = 20;
    static constexpr float goalFlightExtra = 0.6f;
    static constexpr float coverFlightExtra = 0.1f;
    static constexpr float specialFlightExtra = 0.6f;
    static constexpr float coverFlightDelay = 1.0f;
    static constexpr float specialFlightDelay = 0.2f;

    void awake() override;

    /// Shows `picture` (a picture name; empty shows none) at 0.8 of the icon's size and remembers the goal key.
    void SetSprite(const std::string& picture, const std::string& key);
    /// Where a goal's icon starts relative to its anchor cell: the middle of an ice-cream block, in world units;
    /// nothing for any other key.
    static engine::Vec2 GetPos(const std::string& key);
    /// Flies to `target` (in the parent's units) and lands on `bubble`: the landing lowers its count.
    void ClearRemoveTweenNew(bool orientation, engine::Vec2 target, Bubble& bubble);
    /// After 1 s, flies to the cell and goes.
    engine::Routine TweenSkill(engine::Ref<board::CandyObj> candyObj, glm::ivec2 cell, std::string key);
    /// After 0.2 s, flies to `target` (the cell's place in the parent's units), turns the piece there into
    /// `skillType` and goes.
    engine::Routine TweenMoveSkill(bool orientation, engine::Ref<board::CandyObj> candyObj, engine::Vec2 target,
                                   glm::ivec2 cell, std::string key, board::SkillType skillType);

    /// The middle point of a flight: one world unit beside the start towards the target, and a quarter unit below
    /// half way up; `GetCOCenterPost` swings two units wide. `unitsPerWorld` converts into the parent's units.
    static engine::Vec2 GetCenterPost(engine::Vec2 start, engine::Vec2 target, float unitsPerWorld = 1);
    static engine::Vec2 GetCOCenterPost(engine::Vec2 start, engine::Vec2 target, float unitsPerWorld = 1);

private:
    /// Parent units in a world unit: 1 in world space, 100 under a canvas.
    float unitsPerWorld() const;
    /// Flies along the bent path to `target` in the distance's time plus `extra`, and waits for the landing.
    engine::Routine flyTo(engine::Vec2 target, float extra, bool inSine);
};

}  // namespace session
