#pragma once
/// The animation companion of a piece: it lives on the piece's sprite node (`render`) and plays every timed motion
/// of the piece (swaps and bumps, falls and landings, the removal, the pulse of a new special, the push of an area
/// blast, the jitters and the colour-ball sequences), ending each in the piece operation that the board waits for.
/// Positions are board-local world units; the piece is the sprite's parent node.
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <vector>

namespace board {

class CandyObj;

enum class AnimationStyle { None = 0, StyleA = 1, StyleB = 2, StyleC = 3 };
enum class CandyStyle { Hard = 0, Soft = 1 };

class CandyObjAnim final : public engine::Component {
public:
    AnimationStyle animationStyle = AnimationStyle::StyleA;
    CandyStyle candyStyle = CandyStyle::Hard;
    CandyObj* candyObjScript = nullptr;
    float speed = 4.0f;  // swap speed in world units a second
    float delayTime = 0.05f;
    MoveType mMoveType = MoveType::NONE;
    bool onShaking = false;
    bool IsHighShaking = false;
    bool IsFouronShaking = false;
    bool isUse = true;
    float RemvoeEffectTime = 1.0f;
    float fourShakeOffset = 0.03f;
    float fourShakeDur = 0.03f;

    static constexpr float styleASpeed = 4.0f;
    static constexpr float styleBSpeed = 6.0f;

    void awake() override;

    /// What the swap processing waits after a swap: one cell at the swap speed, less 0.02 s.
    float GetOneTime() const;
    void Reset();
    void PlayStatic();

    void MoveTo(engine::Vec2 target);
    void Exchange(engine::Vec2 otherWorld);
    void Exchange2(int direction, bool isSelect);
    /// The fall to the cell of the piece's `Position`, timed by the drop kind.
    void IEDrop(int kind);
    /// How long a fall of `distance` world units of drop kind `kind` lasts.
    static float dropSeconds(float distance, int kind);
    /// Along a track's path from `OldPos` through `vPos` (board-local positions), in a time that grows with the
    /// `iCount` cells it covers; it lands facing the way it went.
    void IEDrop2(engine::Vec2 OldPos, const std::vector<engine::Vec2>& vPos, int iCount);
    /// The way a move from `lastPos` to `endPos` went, for the landing.
    void SetDirection(engine::Vec2 endPos, engine::Vec2 lastPos);
    void PlayMoveEnd();
    void PlayRemove();
    void Compose();
    void PlayBomb1(engine::Vec2 centre, const std::vector<CandyObj*>& ring);
    void RemoveByC();
    void Color(engine::Node& topCandy);
    void ColorDouble(engine::Node& topCandy);
    /// The clear-screen wheel's sequence on its charge effect `topCandy`, ending in the wheel's blast.
    void QPDouble(engine::Node& topCandy);
    void ColorCCHittedColorCandy(engine::Vec2 target);
    void FourShake();
    void CCChake();

private:
    engine::Node& piece() const;
    void landing(bool movestate);
    void columnLanding();
    engine::Routine jitter(bool* flag, float amplitude, float step);
    engine::Routine colourSequence(engine::Ref<engine::Node> top);
    engine::Routine doubleSequence(engine::Ref<engine::Node> top);
    engine::Routine wheelSequence(engine::Ref<engine::Node> top);
};

}  // namespace board
