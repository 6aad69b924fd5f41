#pragma once
/// The pictures of the board's objects by the index their tables give: a barrier's "type" and an ice cream's
/// "resType" count from 1 into these lists.
#include <string>

namespace board {

/// The barrier picture of table "type" `type`; empty for a type with none.
std::string barrierPicture(int type);
/// The ice-cream picture of table "resType" `resType`; empty for one with none.
std::string icePicture(int resType);
/// The picture a goal of ice creams shows: its own for "resType" 12 to 22, else the common one.
std::string iceGoalPicture(int resType);

}  // namespace board
