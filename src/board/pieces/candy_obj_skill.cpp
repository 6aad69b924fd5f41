// What a special does when it is removed: the blast of its kind, with its sound and sweep.
#include "board/fx/effect_spawner.h"
#include "board/level/level_manager.h"
#include "board/objects/barrier_obj.h"
#include "board/pieces/candy_obj.h"
#include "board/skill/skill_controller.h"
#include "board/spawn/candy_spawner.h"
#include "board/spawn/grib_spawner.h"
#include "engine/core/log.h"
#include "foundation/challenge_counters.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

constexpr int soundGuardMs = 300;
constexpr int colourBallType = 100;
constexpr int plainColourLimit = 7;

void playNow(std::string_view key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->playNow(key);
}

void playGuarded(std::string_view key) {
    if (ui::SoundController* sound = ui::SoundController::Sound.get()) sound->play(key, soundGuardMs);
}

void impulse(int row, int col, const std::string& name) {
    if (EffectSpawner* effects = EffectSpawner::spawn.get()) effects->playImpulse(row, col, name);
}

/// Moves a three-line centre off the board's edge, so that all three lines lie on the board.
int inFromEdge(int at, int size) {
    if (at == size - 1) at = size - 2;
    if (at == 0) at = 1;
    return at;
}

/// The specials that two specials make when swapped together; firing one counts towards the daily challenges.
bool countsAsCombo(SkillType kind) {
    switch (kind) {
        case SkillType::CROSS_SKILL:
        case SkillType::METER_SKILL:
        case SkillType::H3_SKILL:
        case SkillType::V3_SKILL:
        case SkillType::CROSS_H3_SKILL:
        case SkillType::X_5_SKILL:
        case SkillType::C_5_SKILL: return true;
        default: return false;
    }
}

bool isColourBallKind(SkillType kind) {
    return kind == SkillType::C_SKILL || kind == SkillType::RANDOM_C_H_V_SKILL || kind == SkillType::T_C_SKILL ||
           kind == SkillType::L_C_SKILL;
}

/// The colour of the first plain piece from the bottom-left cell, row by row; -1 when there is none.
int firstPlainColour() {
    const CandySpawner* spawner = CandySpawner::spawn.get();
    if (!spawner) return -1;
    const Size size = LevelManager::Instance().GribVisibleSize;
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col) {
            const CandyObj* candy = spawner->at(row, col);
            if (candy && candy->candy.skillType == SkillType::NONE &&
                candy->objRow().integer("type") < plainColourLimit)
                return candy->candy.CandyType;
        }
    return -1;
}

}  // namespace

bool CandyObj::RemoveSkill() {
    // A special fired from laid floor lays it further.
    const GribSpawner* cells = GribSpawner::spawn.get();
    const BarrierObj* floor = cells ? cells->BarrierArray.get(row(), col(), nullptr) : nullptr;
    const bool laying = floor && floor->barrier.Key == "PDB";
    const SkillType kind = candy.skillType;
    if (kind == SkillType::NONE || !candy.isUseSkill) return false;
    SkillController* blasts = SkillController::Controlle.get();
    if (!blasts) {
        engine::log::error("the special at ({}, {}) cannot fire: the board has no blast controller", row(), col());
        candy.skillType = SkillType::NONE;
        return false;
    }

    const int r = row(), c = col(), colour = candy.CandyType;
    const Size size = LevelManager::Instance().GribVisibleSize;
    if (countsAsCombo(kind)) foundation::DataManager::Instance().SetChallenge(foundation::challenge::comboFired, 1);
    switch (kind) {
        case SkillType::H_SKILL: blasts->PDestroyRow(r, c, -1, true, laying, true); break;
        case SkillType::V_SKILL: blasts->PDestroyCollumn(r, c, -1, true, laying, true); break;
        case SkillType::T_SKILL:
            playNow("striped_cross_1");
            blasts->PDestroyT(r, c, -1, laying, true);
            break;
        case SkillType::L_SKILL:
            playNow("wrapped_explosion");
            blasts->PDestroyL(r, c, -1, laying);
            break;
        case SkillType::CROSS_SKILL:
            blasts->PDestroyRow(r, c, -1, true, laying, true);
            blasts->PDestroyCollumn(r, c, -1, true, laying, false);
            break;
        case SkillType::METER_SKILL:
            blasts->PDestroyRow(r, c, colour, true, laying, true);
            blasts->PDestroyCollumn(r, c, colour, true, laying, false);
            blasts->PDestroyT(r, c, colour, laying, false);
            break;
        case SkillType::H3_SKILL:
            playNow("line_blast");
            blasts->PDestroy3H(inFromEdge(r, size.height), inFromEdge(c, size.width), colour, laying);
            break;
        case SkillType::V3_SKILL:
            blasts->PDestroy3V(inFromEdge(r, size.height), inFromEdge(c, size.width), colour, laying);
            break;
        case SkillType::CROSS_H3_SKILL:
            blasts->PDestroy3HV(inFromEdge(r, size.height), inFromEdge(c, size.width), colour, laying);
            break;
        case SkillType::X_5_SKILL:
            playGuarded("skill_x");
            impulse(r, c, "l_x");
            blasts->PDestroySmallX(r, c, colour, laying);
            break;
        case SkillType::C_5_SKILL:
        case SkillType::F_SKILL:
            playNow("skill_x");
            impulse(r, c, "l_s");
            blasts->PDestroyCL(r, c, colour, laying);
            break;
        case SkillType::C_C_SKILL: blasts->PDestroyCC(r, c, laying); break;
        default: break;
    }

    if (!isColourBallKind(kind)) {
        candy.skillType = SkillType::NONE;
        return false;
    }
    // A ball that never took a colour (fired without a swap) takes the first plain colour on the board.
    if (candy.CandyType == colourBallType) candy.CandyType = firstPlainColour();
    // The ring around a plain colour ball goes as its charge begins.
    if (kind == SkillType::C_SKILL && colourRing_) {
        colourRing_->destroy();
        colourRing_ = nullptr;
    }
    playNow("skill_c_match");
    blasts->PDestroyC(r, c, candy.CandyType, kind, laying);
    return true;
}

}  // namespace board
