#include "editor/editor_pictures.h"

#include "board/level/board_types.h"
#include "board/objects/ice_cream_obj.h"
#include "board/objects/object_pictures.h"
#include "board/pieces/candy_obj.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <glm/common.hpp>

#include <array>
#include <utility>

namespace editor {
namespace {

// The belt pictures run down their cell (a corner turns at its bottom-left); each key is turned to its run.
constexpr std::array<std::pair<std::string_view, float>, 12> beltTurns = {{
    {"CUR", 0},
    {"CUL", 90},
    {"CDL", 180},
    {"CDR", 270},
    {"CUR2", 0},
    {"CUL2", 90},
    {"CDL2", 180},
    {"CDR2", 270},
    {"LVUD", 0},
    {"LHLR", 90},
    {"LVDU", 180},
    {"LHRL", 270},
}};
// A track runs from its cell to the next one, drawn pointing down.
constexpr std::array<std::pair<std::string_view, float>, 4> trackTurns = {
    {{"JD", 0}, {"JR", 90}, {"JU", 180}, {"JL", 270}}};
constexpr std::array<float, 4> sideTurns = {0, 180, 90, 270};  // up, down, left, right
constexpr int firstChainPicture = 8;  // where the chain pictures start in the cover picture list
constexpr int chainSides = 4;

std::string candyLetter(int index) {
    return std::string(1, char('A' + index));
}

ShownPicture transferPicture(const std::string& key) {
    for (const auto& [known, turn] : beltTurns)
        if (known == key) return {key.starts_with("L") ? "board/belts/beltStraight" : "board/belts/beltCorner", turn};
    for (const auto& [known, turn] : trackTurns)
        if (known == key) return {"board/belts/track", turn, {1, 1}};
    return {};
}

int tableType(const foundation::Table& table, const std::string& key) {
    const foundation::TableRow* row = table.find(key);
    return row ? row->integer("type") : 0;
}

ShownPicture coverPicture(const std::string& key) {
    if (key == "topQ" || key == "topZ") return {"board/covers/" + key};
    const int type = tableType(foundation::DataManager::Instance().dDataGameTop, key);
    const board::CoverPicture cover = board::coverPicture(type - 1);
    return {cover.name, cover.rotation};
}

ShownPicture objectPicture(const EditorPicture& picture) {
    if (picture.index == 0 || picture.key.empty()) return {};
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameObj.find(picture.key);
    const int shape = row && row->has("shape") ? row->integer("shape") : 1;
    ShownPicture shown{board::CandyObj::pictureOf(board::SkillType::NONE, picture.index, picture.key)};
    if (shape == 2) shown.span = {2, 1};
    if (shape == 4) shown.span = {2, 2};
    return shown;
}

ShownPicture icePicture(int index) {
    const foundation::Table& ice = foundation::DataManager::Instance().dDataIce;
    ShownPicture shown{board::icePicture(index + 1)};
    for (const foundation::TableRow& row : ice) {
        if (row.integer("resType") != index + 1) continue;
        // The block reaches down and to the right of its anchor as the board lays it.
        for (const glm::ivec2& cell :
             board::IceCreamObj::GetPosList(0, 0, row.integer("shape"), row.integer("direction")))
            shown.span = glm::max(shown.span, glm::ivec2{cell.y + 1, 1 - cell.x});
        break;
    }
    return shown;
}

}  // namespace

ShownPicture pictureOf(const EditorPicture& picture) {
    const std::string& list = picture.list;
    if (list == "SubSprite") return {floorIsHole(picture.key) ? "board/frame/plate" : "board/candies/cell"};
    if (list == "GameObj") return objectPicture(picture);
    if (list == "IceSprite") return picture.index < 0 ? ShownPicture{} : icePicture(picture.index);
    if (list == "GameBarrier") return {board::barrierPicture(picture.index)};
    if (list == "TransferSprite") return transferPicture(picture.key);
    if (list == "TransferSprite2") return {picture.index == 0 ? "board/belts/beltStart" : "board/belts/beltEnd"};
    if (list == "TopSprite") return coverPicture(picture.key);
    if (list == "Skill_H") return {"board/candies/" + candyLetter(picture.index) + "_h"};
    if (list == "Skill_V") return {"board/candies/" + candyLetter(picture.index) + "_v"};
    if (list == "Skill_L") return {"board/candies/" + candyLetter(picture.index) + "_area"};
    if (list == "Skill_T") return {"board/candies/" + candyLetter(picture.index) + "_x"};
    if (list == "ColourBall") return {"board/candies/G"};
    return {};
}

std::vector<ShownPicture> coverPictures(const EditorObj& cover) {
    const int type = tableType(foundation::DataManager::Instance().dDataGameTop, cover.Key);
    const bool chain = type - 1 >= firstChainPicture && (cover.top1 || cover.top2 || cover.top3 || cover.top4);
    if (!chain)
        return {pictureOf(cover.render.list.empty() ? EditorPicture{"TopSprite", -1, cover.Key} : cover.render)};
    std::vector<ShownPicture> sides;
    const std::array<bool, chainSides> on = {cover.top1, cover.top2, cover.top3, cover.top4};
    const board::CoverPicture stage = board::coverPicture(type - 1);
    for (int side = 0; side < chainSides; ++side)
        if (on[std::size_t(side)]) sides.push_back({stage.name, sideTurns[std::size_t(side)]});
    return sides;
}

bool floorIsHole(const std::string& key) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameSub.find(key);
    return row && row->text("isnull") == "Y";
}

}  // namespace editor
