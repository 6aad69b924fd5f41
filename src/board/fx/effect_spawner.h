#pragma once
/// The board's effect service: the score bubble of a removal (the moment its score reaches the level), the removal
/// particle of a piece, the sweep of a blast, the conversion flash, the colour-ball ring and the named particles of
/// the colour sequences, and the hint blink. Effects are made from templates at a cell and destroy themselves.
#include "board/level/board_types.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace board {

class CandyObj;

class EffectSpawner final : public engine::Component {
public:
    static inline engine::Ref<EffectSpawner> spawn;

    engine::Node* ParticleParent = nullptr;
    engine::Node* ParentBubble = nullptr;
    engine::Node* mAnim = nullptr;  // the animator node of the last score bubble

    static constexpr float bubbleDelay = 0.25f;
    static constexpr float bubbleSeconds = 2.0f;

    void awake() override;
    void onDestroy() override;

    void EffectInit() {}
    void CreateScoreBubble(int row, int col, int iScore, int iCandyType);
    void PlayRemoveEffect(int row, int col, int candyType, float removetime);
    void playImpulse(int row, int col, const std::string& name);
    void PlayExplodeCircle(int row, int col, int type);
    void PlayCompose(CandyObj& obj, int row, int col);
    void PlayCCRound(engine::Node& render, int row, int col);
    void PlayParticularParticle(const std::string& name, int row, int col, float dur, int type);
    void PlayBarrierRemoveEffect(int row, int col, int BarrierType);
    void CandyTip(CandyObj& candy, OrientationType orientation);
    void PlayJellyFX(int row, int col);
    void PlaybianseFX(int row, int col);
    /// A piece passes a door: the flash at the exit's mouth (`type` 2, over the cell) or the entrance's (any other,
    /// under it), for 1 s.
    void PlayDoorEffect(int row, int col, int type);
    static constexpr const char* TopDoorParticle = "Obstacles/DoorParticle";
    static constexpr const char* TopDoorParticleOut = "Obstacles/DoorParticleOut";

    // Cakes and pies.
    /// The removal particle of a layered cake, a pie or a bead of a chain; false for any other type.
    bool PlayObjectRemoveEffect(int row, int col, int candyType);
    /// A cake counted for a goal.
    void CakeAnimation(engine::Node& obj, int row, int col);
    /// A cake gathered at its exit.
    void GatherCakeAnimation(engine::Node& obj, int row, int col);
    /// A pie counted: `iType` 1 throws lattice, 2 crust, anything else cherries and jam.
    void PieAnimation(engine::Node& obj, int row, int col, int iType);

    // The boosters.
    /// The dropper's target swells in beats; at its largest the dropper's sweep starts.
    void Createskill_dropper(CandyObj& candy);
    /// One drop of the dropper flies along `waypoints` (a smooth curve, 1 s) to `mObj`, splashes jam on it and
    /// goes; 0.2 s later the piece goes too, laying floor when `islaying`.
    void Skill_dropperFly(engine::Node& obj, std::vector<engine::Vec2> waypoints, CandyObj& mObj, bool islaying);
    /// The brush's two strokes: each plays "use" and, at its event "use", crosses to its end (a row's brush to
    /// `CandyPos1`, a column's to `CandyPos2`) in 1.58 s, then goes.
    void CreateSkill_brush(engine::Node& obj1, engine::Node& obj2, engine::Vec2 CandyPos1, engine::Vec2 CandyPos2);
    static constexpr float dropSeconds = 1.0f;
    static constexpr float dropPieceDelay = 0.2f;
    static constexpr float brushSeconds = 1.58f;

    /// Makes `templateName` under `parent` at (row, col) and destroys it after `seconds` (never when 0).
    engine::Node& place(const std::string& templateName, engine::Node& parent, int row, int col, float seconds);
    /// Destroys `node` after `seconds`.
    void destroyAfter(engine::Node& node, float seconds);
    /// The colour of a blast or bubble of candy type 1 to 6, white for anything else.
    static engine::Color colourOf(int candyType);

private:
    engine::Routine bubble(int row, int col, int iScore, int iCandyType);
    engine::Routine destroyLater(engine::Ref<engine::Node> node, float seconds);
};

}  // namespace board
