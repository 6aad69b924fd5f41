#pragma once
/// The enumerations that the board's classes, the level file and the level editor agree on, with their numbers.
namespace board {

enum class CandyState {
    NONE = 0,
    MOVE = 1,
    MOVING = 2,
    MOVEEND = 3,
    DROP = 4,
    CHANGE = 5,
    REMOVE = 6,
    REMOVING = 7,
    REMOVEEND = 8,
    WAIT = 9,
    WAITREMOVE = 10,
};

/// The specials a piece carries, and the blasts of their combinations.
enum class SkillType {
    NONE = 0,
    F_SKILL = 1,
    H_SKILL = 2,
    V_SKILL = 3,
    CROSS_SKILL = 4,
    RANDOM_C_H_V_SKILL = 5,
    METER_SKILL = 6,
    H3_SKILL = 7,
    V3_SKILL = 8,
    L_SKILL = 9,
    T_SKILL = 10,
    CROSS_H3_SKILL = 11,
    T_C_SKILL = 12,
    L_C_SKILL = 13,
    X_5_SKILL = 14,
    C_5_SKILL = 15,
    C_C_SKILL = 16,
    C_SKILL = 17,
};

/// The specials that a level file places; there are no members 0, 5 or 6.
enum class CreateSkillType { NONE = -1, H_SKILL = 1, V_SKILL = 2, L_SKILL = 3, T_SKILL = 4, C_SKILL = 7 };

/// The layer of a removed object.
enum class ObjType { NONE = 0, CANDY = 1, BARRIER = 2, TOP = 3, ICE = 4 };

/// DIBAN levels are won by covering the whole floor.
enum class LevelsType { NONE = 0, COMMON = 1, TIGER = 2, WOLF = 3, DIBAN = 4 };

/// The direction of a piece's last track move; the third member is spelt with a lower-case l.
enum class MoveType { NONE = 0, UP = 1, DOWN = 2, lEFT = 3, RIGHT = 4 };

enum class OrientationType { NONE = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// Input is taken only in NONE; the three-wide row and column blasts hold WAITREMOVE while they run.
enum class GameState { NONE = 0, WAITREMOVE = 1 };

enum class CornerType { Interior = 0, Line = 1, OutSide = 2 };
enum class CornerDirectionType { Left = 0, Top = 1, Right = 2, Bot = 3 };
enum class CornerABType { A = 0, B = 1 };

/// The animals of the rescue levels.
enum class SpritePeopleType {
    cow = 0,
    dog = 1,
    elephant = 2,
    leopard = 3,
    penguin = 4,
    hippo = 5,
    eagle = 6,
    crocodile = 7,
    owl = 8,
    sloth = 9,
};

}  // namespace board
