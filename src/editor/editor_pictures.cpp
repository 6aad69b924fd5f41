#include "editor/editor_pictures.h"

#include "board/level/board_types.h"
#include "board/objects/ice_cream_obj.h"
#include "board/objects/object_pictures.h"
#include "board/pieces/candy_obj.h"
#include "editor/palettes.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <glm/common.hpp>

#include <array>
#include <cstdlib>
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
constexpr int chainSides = 4;

// The floor kind that the game treats by its key rather than by the table's flags.
constexpr std::string_view noDealFloor = "K";  // a cell that is never dealt a piece
// Colours of the floor kinds: holes grey (the one that pieces cannot fall through near black), a floor that stops
// falling pieces orange, one that is dealt nothing green.
const engine::Color gapTint = engine::Color::parse("#9a8fb8");
const engine::Color wallTint = engine::Color::parse("#2b2233");
const engine::Color stopTint = engine::Color::parse("#e08a32");
const engine::Color noDealTint = engine::Color::parse("#4fa85a");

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
    // The table says what the key is: a loaded object carries its key alone.
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameObj.find(picture.key);
    const int type = row ? row->integer("type") : 0;
    if (type == 0) return {};
    const int shape = row->has("shape") ? row->integer("shape") : 1;
    ShownPicture shown{board::CandyObj::pictureOf(board::SkillType::NONE, type, picture.key)};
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
    if (list == "SubSprite") {
        const FloorLook look = floorLookOf(picture.key);
        if (look.word.empty()) return {"board/candies/cell"};
        return {"floor", 0, {1, 1}, look.tint, true};
    }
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
    // Files name a chain by its stage and hits left ("SZ11"); the table knows the stage.
    const std::string stage = chainStageKey(cover.Key);
    const std::string key = stage.empty() ? cover.Key : stage;
    const int type = tableType(foundation::DataManager::Instance().dDataGameTop, key);
    const bool chain = !stage.empty() && (cover.top1 || cover.top2 || cover.top3 || cover.top4);
    if (!chain) return {coverPicture(key)};
    std::vector<ShownPicture> sides;
    const std::array<bool, chainSides> on = {cover.top1, cover.top2, cover.top3, cover.top4};
    const board::CoverPicture chainLook = board::coverPicture(type - 1);
    for (int side = 0; side < chainSides; ++side)
        if (on[std::size_t(side)]) sides.push_back({chainLook.name, sideTurns[std::size_t(side)]});
    return sides;
}

ShownPicture icePictureOf(const std::string& key) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataIce.find(key);
    return row ? icePicture(row->integer("resType") - 1) : ShownPicture{};
}

ShownPicture beltPictureOf(const std::string& key) {
    return transferPicture(key);
}

ShownPicture markerPictureOf(const std::string& key) {
    if (key == "Q") return {"board/belts/beltStart"};
    if (key == "Z") return {"board/belts/beltEnd"};
    return {};
}

ShownPicture barrierPictureOf(const std::string& key) {
    return {board::barrierPicture(tableType(foundation::DataManager::Instance().dDataGameBarrier, key))};
}

ShownPicture piecePictureOf(const std::string& key, bool special) {
    if (!special) return objectPicture({"GameObj", -1, key});
    const auto cut = key.find('_');
    const std::string colour = key.substr(0, cut);
    const int id = cut == std::string::npos ? 0 : std::atoi(key.c_str() + cut + 1);
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameObj.find(colour);
    const int candyType = row ? row->integer("type") : 0;
    if (candyType < 1 || candyType > 6) return {"board/candies/G"};
    // The special's id is its kind as the special table numbers it.
    switch (id) {
        case 1: return pictureOf({"Skill_H", candyType - 1, {}});
        case 2: return pictureOf({"Skill_V", candyType - 1, {}});
        case 3: return pictureOf({"Skill_L", candyType - 1, {}});
        case 4: return pictureOf({"Skill_T", candyType - 1, {}});
        default: return pictureOf({"ColourBall", 0, {}});
    }
}

FloorLook floorLookOf(const std::string& key) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameSub.find(key);
    if (!row) return {};
    const bool hole = row->text("isnull") == "Y";
    const bool fallsThrough = row->text("ismovedown") != "N";
    if (hole) return fallsThrough ? FloorLook{gapTint, "gap", true} : FloorLook{wallTint, "wall", true};
    if (!fallsThrough) return {stopTint, "stop"};
    if (key == noDealFloor) return {noDealTint, "no deal"};
    return {};  // a floor that pieces are dealt to and fall through, as most are
}

bool floorIsHole(const std::string& key) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameSub.find(key);
    return row && row->text("isnull") == "Y";
}

}  // namespace editor
