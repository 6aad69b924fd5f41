#pragma once
/// The plain records that the board passes between its classes: one piece, one cell, one cover, one barrier, one
/// conveyor cell and one ice cream. A position is (row, column), row 0 at the bottom; code truncates its parts to
/// integers before it indexes a grid.
#include "board/level/board_types.h"

#include <glm/vec2.hpp>

#include <string>

namespace board {

/// (row, column).
using BoardPosition = glm::vec2;

struct Candy {
    std::string Key;  // the piece's object key: "A" to "F" plain, "A_B" to "F_B" count as their colour
    BoardPosition Position{0, 0};
    std::string Effect;
    bool bshuffle = false;
    int CandyType = 0;  // the object row's "type"; 100 is a colour ball
    CandyState State = CandyState::NONE;
    SkillType skillType = SkillType::NONE;
    bool isCheck = false;    // visited by the current match pass
    bool isProtect = false;  // protected for the current pass
    bool isUseSkill = true;
    int index = 0;
    bool PlayMoveEndAnim = true;
    bool isShake = false;
    float RemoveIndex = 0;
    bool isRemoveMove = false;
    bool bCandyOrientation = false;
    SkillType nowSkillType = SkillType::NONE;
    bool isSelect = false;
    bool isSkillRemove = false;
    bool isSkillRemoveC = false;
    bool bmergeScore = false;
    int imergeScore = 0;
    bool isPostMergeCandy = false;
    float Destroy_Drop_Time = 0;
    int iDropCount = 0;
    bool binclinedDrop = false;
    bool isCanTouchMove = true;
    bool isChangeC = false;
    bool isSelectC = false;
    bool isChangToSkillByC = false;
    bool islaying = false;
};

struct Cell {
    std::string Key;
    BoardPosition Position{0, 0};
    std::string Effect;
};

struct Top {
    std::string Key;
    BoardPosition Position{0, 0};
    std::string Effect;
};

struct Barrier {
    std::string Key;
    BoardPosition Position{0, 0};
    int Type = 0;  // the barrier table's "type"
};

struct Belt {
    std::string Key;
    BoardPosition Position{0, 0};
};

struct IceCream {
    std::string Key;
    BoardPosition Position{0, 0};  // the anchor cell
    int shape = 0;
    int direction = 0;
    int imgIndex = 0;
};

}  // namespace board
