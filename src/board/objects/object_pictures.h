#pragma once
/// The pictures of the board's objects by the index their tables give: a barrier's "type" and an ice cream's
/// "resType" count from 1 into these lists.
#include <string>

namespace board {

/// A cover's picture and how far it is turned (degrees anticlockwise): chains are one picture per stage, drawn for
/// a cell's top edge and turned to the others.
struct CoverPicture {
    std::string name;
    float rotation = 0;
};

/// The barrier picture of table "type" `type`; empty for a type with none.
std::string barrierPicture(int type);
/// The picture a goal of barriers of table "type" `type` shows: ice has one of its own, set on a board cell, since
/// the clear ice of the board is lost on the light goal card; the other barriers show their board picture.
std::string barrierGoalPicture(int type);
/// The cover picture at `index` of the cover list (a cover's table "type" less one): the plain covers up to 7, from
/// 8 on five groups of four chain edges (up, down, left, right) for the stages 1 to 4 and the unbreakable one,
/// then the cake exit. Empty for an index with none.
CoverPicture coverPicture(int index);
/// The ice-cream picture of table "resType" `resType`; empty for one with none.
std::string icePicture(int resType);
/// The picture a goal of ice creams shows: its own for "resType" 12 to 22, else the common one.
std::string iceGoalPicture(int resType);

}  // namespace board
