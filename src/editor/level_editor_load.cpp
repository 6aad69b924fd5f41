// Loading a level file into the editor's grids.
#include "board/level/cell_strings.h"
#include "board/level/level_manager.h"
#include "editor/level_editor.h"
#include "editor/level_numbers.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

namespace editor {
namespace {

// A cover key containing these letters has its four side flags read from the file; with any other
// key the flags keep their defaults.
constexpr std::string_view chainMark = "SZ";
// The second field of a belt cell. "1" puts a "Q" object in BeltArray2 and "2" puts a "Z"; any
// other value leaves that cell of BeltArray2 empty.
constexpr std::string_view startMarker = "1", endMarker = "2";

// The goal keys that make an order level one of the single-count pages.
std::string singleGoalPage(const std::string& key) {
    // The returned texts are compared again in fillGoals and become the dropdown's value, so they
    // must stay identical to the values in the scene's level type list. A key without a page gives
    // an empty string, which sends the level to the order rows.
    if (key == "CO1") return "饼干关卡";
    if (key == "A_1_1") return "雪糕关卡";
    if (key == "CHO") return "巧克力关卡";
    if (key == "PDB") return "收集地板";
    return {};
}

// Text that is no whole number counts as 0, so a cover with an unreadable index still loads.
int integerField(const std::string& text) {
    return wholeNumber(text).value_or(0);
}

// The key of a piece that is made a special: the piece's key and the special's.
std::string skilledKey(const std::string& pieceKey, const std::string& special) {
    // The two keys are joined with an underscore, so "A" and "B" give "A_B". A random piece passes
    // its placeholder key as the first part.
    return pieceKey + "_" + special;
}

// Shape, direction, index and side flags keep their defaults here; callers that need them set them
// on the returned object before moving it into a grid.
EditorObj placed(std::string key, int row, int col, EditorPicture picture = {}) {
    EditorObj made;
    made.Position = {row, col};
    made.Key = std::move(key);
    made.render = std::move(picture);
    return made;
}

}  // namespace

// Works in stages: check the typed name, read the file, parse it into the shared LevelManager,
// then copy that model into the grids with fill. Each stage that fails returns at once with
// `error` set and `done` still false, and the grids are not touched before the last stage.
EditorResult LevelEditor::selectLoadLevel() {
    EditorResult result;
    const std::optional<LevelName> name = parseLevelName(level);
    if (!name) {
        result.error = "\"" + level + "\" is no level name: a number, with \"_1\" after it or not.";
        engine::log::error("level editor: {}", result.error);
        return result;
    }
    const std::string file = "Data/level/lv" + level + ".txt";
    foundation::DataManager& data = foundation::DataManager::Instance();
    board::LevelManager& model = board::LevelManager::Instance();
    try {
        const std::string text = data.resources().readText(file);
        // Set only after the text has been read, so a read that throws leaves the previously
        // selected level number in place.
        foundation::DataManager::iSelectNowLv = name->number;
        model.LoadLevelForEditing(text, file);
    } catch (const engine::Error& error) {
        result.error = error.what();
        engine::log::error("level editor: cannot load {}: {}", file, result.error);
        return result;
    }
    // An empty string from fill means success; otherwise it is the reason CreateMap gave for
    // refusing the size.
    if (std::string problem = fill(model); !problem.empty()) {
        result.error = problem;
        engine::log::error("level editor: cannot load {}: {}", file, result.error);
        return result;
    }
    result.done = true;
    // A file that cannot be located again does not undo the load; only the path in the result
    // stays empty.
    if (auto path = data.resources().locate(file)) result.file = *path;
    engine::log::info("level editor: loaded {}", file);
    return result;
}

// The size comes first, because CreateMap makes the fresh grids. The loop then writes only cells
// where the file holds something, so nothing of the previous board can remain. The inputs and
// goals follow once the board is known to fit.
std::string LevelEditor::fill(const board::LevelManager& model) {
    const foundation::GameTables& tables = foundation::DataManager::Instance();
    // CreateMap takes its size from mapH and mapV, so the typed texts are moved aside and put back
    // if the size is refused.
    const std::string oldRows = std::move(mapH), oldCols = std::move(mapV);
    mapH = std::to_string(model.GribVisibleSize.height);
    mapV = std::to_string(model.GribVisibleSize.width);
    // A board the editor cannot hold is refused whole, not cut down to the board it had.
    if (EditorResult made = CreateMap(); !made.done) {
        mapH = oldRows;
        mapV = oldCols;
        return made.error;
    }
    for (int r = 0; r < mRow; ++r) {
        for (int c = 0; c < mCol; ++c) {
            const std::size_t row = std::size_t(r), col = std::size_t(c);
            // Dereferenced without a check because CreateMap has just put a floor in every cell.
            CellObjArray.at(r, c)->Key = board::GetSubKeyByID(model.sub[row][col]);

            const std::string& piece = model.obj[row][col];
            const std::string pieceKey = board::GetObjKeyByID(piece);
            const std::string special = board::GetObjCreateSkillByID(piece);
            // The other cells of a piece of several cells are written from its anchor.
            if (pieceKey != board::randomOrNone && board::GetObjPicByID(piece) == "0") {
                // A piece with a special is stored under the joined key and marked in the skill
                // grid. A plain piece gets a picture and its shape instead.
                if (special != board::randomOrNone) {
                    CandyObjArray.at(r, c) = placed(skilledKey(pieceKey, special), r, c);
                    CandyObjSkillArray.at(r, c) = true;
                } else {
                    EditorObj made = placed(pieceKey, r, c, {"GameObj", -1, pieceKey});
                    // A key without a row in the object table keeps the default shape.
                    if (const foundation::TableRow* object = tables.dDataGameObj.find(pieceKey))
                        made.shape = object->integer("shape");
                    CandyObjArray.at(r, c) = std::move(made);
                }
            } else if (pieceKey == board::randomOrNone && special != board::randomOrNone) {
                // A random piece normally leaves its cell empty, but one with a special must be
                // stored or the special would be lost.
                CandyObjArray.at(r, c) = placed(skilledKey(pieceKey, special), r, c);
                CandyObjSkillArray.at(r, c) = true;
            }
            // Read apart from the cases above, so a cell with a random piece, or with no piece
            // object at all, can still carry a refill piece.
            if (const std::string drop = board::GetObjCreateCandy(piece); drop != board::randomOrNone)
                CandyObjDropArray.at(r, c) = placed(drop, r, c, {"GameObj", -1, drop});

            const std::string& cover = model.top[row][col];
            if (std::string key = board::GetTopKeyByID(cover); key != board::randomOrNone) {
                const int fileIndex = integerField(board::GetTopIndexByID(cover));
                // Looked up with the key as the file has it, so this must come before the key is
                // swapped for its chain stage. A negative answer means the key has no index of its
                // own.
                int index = coverIndex(key, fileIndex);
                // A cover without an index of its own keeps the file's, written back the same.
                if (index < 0) index = fileIndex > writtenIndexOffset ? fileIndex + writtenIndexOffset : fileIndex;
                if (const std::string stage = chainStageKey(key); !stage.empty()) key = stage;
                EditorObj made = placed(key, r, c, {"TopSprite", -1, key});
                made.Index = index;
                if (key.find(chainMark) != std::string::npos) {
                    const std::string sides = board::GetTopTransferByID(cover);
                    // One character for each side, in the order top1 to top4: "1010" sets top1 and
                    // top3. A text shorter than four leaves the remaining sides false.
                    const auto side = [&](std::size_t i) { return i < sides.size() && sides[i] == '1'; };
                    made.top1 = side(0);
                    made.top2 = side(1);
                    made.top3 = side(2);
                    made.top4 = side(3);
                }
                TopArray.at(r, c) = std::move(made);
            }

            const std::string& belt = model.transfer[row][col];
            // The marker is looked at only where there is a belt, so BeltArray2 never gets an
            // object from this loop on a cell without one.
            if (const std::string key = board::cellField(belt, 0); key != board::none) {
                BeltArray.at(r, c) = placed(key, r, c);
                const std::string marker = board::cellField(belt, 1);
                if (marker == startMarker) BeltArray2.at(r, c) = placed("Q", r, c);
                if (marker == endMarker) BeltArray2.at(r, c) = placed("Z", r, c);
            }
            if (const std::string key = board::cellField(model.barrier[row][col], 0); key != board::none)
                BarrierArray.at(r, c) = placed(key, r, c);

            const std::string& ice = model.ice[row][col];
            // An ice key with a type other than "0" is passed over, and its cell in the grid stays
            // empty.
            if (const std::string key = board::GetIceKeyByID(ice);
                key != board::noIce && board::GetIceTpyeByID(ice) == "0") {
                EditorObj made = placed(key, r, c);
                if (const foundation::TableRow* table = tables.dDataIce.find(key)) {
                    made.shape = table->integer("shape");
                    made.direction = table->integer("direction");
                    // The table counts resType from 1 and the picture index counts from 0, so
                    // resType 3 gives picture 2.
                    made.render = {"IceSprite", table->integer("resType") - 1, {}};
                }
                IceArray.at(r, c) = std::move(made);
            }
        }
    }
    // Takes the model's name for the level in place of the typed one; SaveLevel builds its file
    // name from this text.
    level = model.LevelName;
    isOpenGuide = model.isOpenGuide;
    move = std::to_string(model.iConfigMove);
    Iscore1 = std::to_string(model.levelMasteryScore1);
    Iscore2 = std::to_string(model.levelMasteryScore2);
    Iscore3 = std::to_string(model.levelMasteryScore3);
    IPandaScore = std::to_string(model.iPandaScore);
    fillGoals(model);
    return {};
}

// Chooses the goal page from the level's type, sets `leveldropdown` to match and fills that page's
// inputs. The leftover-move specials and colour chances follow for every type.
void LevelEditor::fillGoals(const board::LevelManager& model) {
    const foundation::GameTables& tables = foundation::DataManager::Instance();
    EditorLevelType& goals = mEditorLevelType;
    // The count goes into both the number and the text, because the text is what the input box
    // shows.
    const auto rowsOf = [&](const std::vector<board::LevelObject>& list) {
        std::vector<EditorLevelTypeObj> rows;
        for (const board::LevelObject& goal : list) {
            EditorLevelTypeObj row = EditorLevelType::rowOf(tables, goal.key);
            row.ObjNum = goal.value;
            row.numField = std::to_string(goal.value);
            rows.push_back(std::move(row));
        }
        return rows;
    };
    if (model.levelTpye == board::LevelsType::WOLF) {
        leveldropdown = "狼关卡";
        IwolfHp = goals.wolfLife = std::to_string(model.wolfHp);
        goals.wolfHuihe = std::to_string(model.wolfbout);
        // front() needs a list that is not empty, so a wolf without skills leaves both skill
        // inputs as they are.
        if (!model.ObjWolfSkill.empty()) {
            goals.wolfSkill = model.ObjWolfSkill.front().key;
            goals.wolfSkillNum = std::to_string(model.ObjWolfSkill.front().value);
        }
        std::vector<EditorLevelTypeObj> rows = rowsOf(model.ObjWolfTarget);
        // Pads with blank rows up to four: two targets give two blank rows, while six targets stay
        // six.
        rows.resize(std::max<std::size_t>(rows.size(), 4));
        goals.wolfRows = std::move(rows);
    } else if (model.levelTpye == board::LevelsType::TIGER) {
        leveldropdown = "老虎关卡";
        goals.laohuArray = rowsOf(model.ObjTarget);
        // The row count input is set to the number of rows loaded, so that the two agree when the
        // page is shown.
        goals.inputLaoHu = std::to_string(goals.laohuArray.size());
    } else {
        const auto orderRows = [&] {
            goals.dindanArray = rowsOf(model.ObjTarget);
            goals.inputDingDan = std::to_string(goals.dindanArray.size());
            // The animals stand by slot, one to an order row; rows past them have none.
            for (std::size_t i = 0; i < goals.dindanArray.size() && i < model.ObjTargetPeople.size(); ++i) {
                // The file counts animals from 0 and the editor from 1, so a stored 1 is shown as
                // 2.
                const int id = int(model.ObjTargetPeople[i].value) + 1;
                goals.dindanArray[i].ObjID = id;
                goals.dindanArray[i].IDField = std::to_string(id);
            }
        };
        // A single-count page writes one goal rescued by the owl; any other level keeps its rows.
        const bool single = model.ObjTarget.size() == 1 && model.ObjTargetPeople.size() == 1 &&
                            model.ObjTargetPeople.front().key == "1" &&
                            model.ObjTargetPeople.front().value == board::SpritePeopleType::owl;
        // Empty both when the level is no single-count level and when its one goal has no page of
        // its own.
        const std::string page = single ? singleGoalPage(model.ObjTarget.front().key) : std::string();
        const std::string count = single ? std::to_string(model.ObjTarget.front().value) : std::string();
        // The floor flag is tested before the goal key. A floor level with a lone floor goal uses
        // `inputbinggan`, the same string the biscuit page edits; any other floor level fills the
        // order rows.
        if (model.bDIBAN) {
            leveldropdown = "收集地板";
            if (page == "收集地板")
                goals.inputbinggan = count;
            else
                orderRows();
        } else if (page.empty() || page == "收集地板") {
            // A lone floor goal without the floor flag also lands here and is kept as an order
            // row.
            leveldropdown = "订单类型";
            orderRows();
        } else {
            leveldropdown = page;
            if (page == "饼干关卡") goals.inputbinggan = count;
            if (page == "雪糕关卡") goals.inputxuegao = count;
            if (page == "巧克力关卡") goals.inputqiaokeli = count;
        }
    }
    // Cleared first so that the level's list replaces the usual three instead of being added to
    // them; a level without any ends with an empty list.
    finaleSpecials.clear();
    for (const board::LevelMoveChangeSkill& special : model.RemainMoveChangeSkill)
        finaleSpecials.push_back({special.key == board::SkillType::V_SKILL   ? "V_SKILL"
                                  : special.key == board::SkillType::H_SKILL ? "H_SKILL"
                                                                             : "C_5_SKILL",
                                  special.value});
    goals.mubiaoArray = rowsOf(model.gemSpawnChance);
    goals.inputMubiao = std::to_string(goals.mubiaoArray.size());
    // Must come last: it works out the goal page to show from `leveldropdown`, which the branches
    // above set.
    changeLevelType();
}

}  // namespace editor
