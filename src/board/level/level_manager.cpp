/*
 * Loads a level into the shared level manager and keeps its score while it is played. A load
 * clears the last level's state, picks the text from the resources, a download or the editor,
 * parses it, reads the goals, scores, colours and layers, and ends with the level check. The lists
 * are filled by appending, so the clearing has to come first. Faults in the text surface as a
 * DataError, and isNetLoadOver becomes true only after a load has gone through. The scoring calls
 * at the end all feed AddScore, which works out the stars and refreshes the screen.
 */
#include "board/level/level_manager.h"

#include "board/level/level_check.h"
#include "devtools/developer_download.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "foundation/data_manager.h"
#include "foundation/init_game.h"
#include "foundation/saved_keys.h"
#include "foundation/table.h"
#include "foundation/user_manager.h"
#include "hud/game_panel_ui.h"
#include "platform/http.h"
#include "platform/wall_clock.h"
#include "ui/coroutine_controller.h"

#include <nlohmann/json.hpp>

#include <array>

namespace board {
namespace {

using Json = nlohmann::ordered_json;
using foundation::DataManager;

// Used when the file has no iPandaScore or holds something other than a whole number there.
constexpr int defaultPandaScore = 50000;
constexpr int topStarSpan = 5000;  // the bar past the third star fills over this many points
constexpr int colourHelpFromLevel = 41;
constexpr int colourHelpDaysAway = 3;
constexpr int colourHelpBonus = 2;
constexpr int plainColourTypes = 6;

/// A level file's value at a path of keys, with messages that name the file and the key.
class LevelJson {
public:
    // The file name is kept by value but the parsed text only by reference, so the Json must
    // outlive this reader.
    LevelJson(const Json& root, std::string file) : root_(root), file_(std::move(file)) {}

    // Walks down key by key and names the path only as far as it got: for Objective.imove, a file
    // without Objective is told that "Objective" is missing.
    const Json& at(std::initializer_list<const char*> path) const {
        const Json* at = &root_;
        std::string where;
        for (const char* key : path) {
            where += where.empty() ? key : std::string(".") + key;
            // Must precede the lookup, since reading an absent key of a const Json is undefined. A
            // parent that is not an object counts as missing the key too.
            if (!at->is_object() || !at->contains(key)) fail(where, "is missing");
            at = &(*at)[key];
        }
        return *at;
    }
    int integer(std::initializer_list<const char*> path) const {
        const Json& value = at(path);
        // Strict on purpose of type: 5 passes, while 5.0 and "5" are refused rather than
        // converted.
        if (!value.is_number_integer()) fail(name(path), "must be a whole number");
        return value.get<int>();
    }
    const Json& object(std::initializer_list<const char*> path) const {
        const Json& value = at(path);
        if (!value.is_object()) fail(name(path), "must be an object");
        return value;
    }
    /// A {key: whole number} object as a list, in file order.
    std::vector<LevelObject> pairs(std::initializer_list<const char*> path) const {
        // The order is kept because Json is the ordered variant; applyColourHelp depends on it
        // when it takes the first plain colour.
        std::vector<LevelObject> found;
        for (const auto& [key, value] : object(path).items()) {
            if (!value.is_number_integer()) fail(name(path) + "." + key, "must be a whole number");
            found.push_back({key, value.get<int>()});
        }
        return found;
    }
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw engine::DataError(file_ + ": \"" + key + "\" " + problem);
    }
    const std::string& file() const { return file_; }

private:
    static std::string name(std::initializer_list<const char*> path) {
        std::string joined;
        for (const char* key : path) joined += joined.empty() ? key : std::string(".") + key;
        return joined;
    }
    const Json& root_;
    std::string file_;
};

// Lets a file write a value with or without quotes: 1 and "1" both give the text 1.
std::string scalarText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The replay help by level band and losses on record (1, 2, or more).
struct ReplayHelp {
    bool freeBooster = false;
    int moves = 0;
    bool retrySkill1 = false, retrySkill2 = false, retryAdd2Skill = false;
};

// Band limits belong to the lower band, so level 50 is in the first and 51 in the second. Level 60
// after two losses takes band 1, column 1: the free booster, 5 extra moves, the first retry skill
// and the add-two skill.
ReplayHelp replayHelp(int level, int losses) {
    const int column = losses == 1 ? 0 : losses == 2 ? 1 : 2;
    // Values left out of a row keep the defaults of ReplayHelp, so {true, 3} means the booster and
    // 3 moves with no retry skills.
    static constexpr std::array<std::array<ReplayHelp, 3>, 4> bands = {{
        {{{true, 5}, {true, 8, true, false, true}, {true, 8, true, false, true}}},
        {{{true, 3}, {true, 5, true, false, true}, {true, 5, true, false, true}}},
        {{{true, 0}, {true, 3}, {true, 5, false, true, true}}},
        {{{false, 3}, {false, 3, true}, {false, 5, true, true}}},
    }};
    const int band = level <= 50 ? 0 : level <= 100 ? 1 : level <= 151 ? 2 : 3;
    return bands[std::size_t(band)][std::size_t(column)];
}

// Any name other than the two line specials falls through to C_5_SKILL, without an error.
SkillType finaleSpecial(std::string_view name) {
    if (name == "V_SKILL") return SkillType::V_SKILL;
    if (name == "H_SKILL") return SkillType::H_SKILL;
    return SkillType::C_5_SKILL;
}

// Returns one layer as a full grid of exactly the visible size, or throws; later code can
// therefore index any cell inside that size.
LayerGrid readLayer(const LevelJson& level, const char* layer, Size size) {
    const Json& rows = level.at({"board", layer});
    const std::string key = std::string("board.") + layer;
    if (!rows.is_array() || int(rows.size()) != size.height)
        level.fail(key, "must hold " + std::to_string(size.height) + " rows");
    // The rows are measured before the grid is made, so that a size the file does not fill allocates nothing.
    for (int i = 0; i < size.height; ++i) {
        const Json& row = rows[std::size_t(i)];
        if (!row.is_array() || int(row.size()) != size.width)
            level.fail(key + "[" + std::to_string(i) + "]", "must hold " + std::to_string(size.width) + " cells");
    }
    LayerGrid grid(std::size_t(size.height), std::vector<std::string>(std::size_t(size.width)));
    for (int i = 0; i < size.height; ++i) {
        const Json& row = rows[std::size_t(i)];
        // The file lists the rows from the top; row 0 of a grid is the bottom one.
        for (int j = 0; j < size.width; ++j) {
            const Json& cell = row[std::size_t(j)];
            if (!cell.is_string())
                level.fail(key + "[" + std::to_string(i) + "][" + std::to_string(j) + "]", "must be a text");
            // With 9 rows, file row 0 lands in grid row 8 and file row 8 in grid row 0.
            grid[std::size_t(size.height - 1 - i)][std::size_t(j)] = cell.get<std::string>();
        }
    }
    return grid;
}

}  // namespace

namespace {
// Last level whose file name carries the suffix: 100 gives lv100_1 and 101 gives lv101.
constexpr int lastVariantLevel = 100;
}

void LevelManager::Init() {}

// Levels 1 to 100 are shipped in one variant, their "_1" files, whichever level set the player drew.
std::string LevelManager::levelFileName(int n, int /*levelSet*/) {
    std::string name = "lv" + std::to_string(n);
    if (n <= lastVariantLevel) name += "_1";
    return name;
}

// Puts back what the last level left behind, because the same manager serves one level after
// another. It must run before readLevel, which adds to several of these members instead of setting
// them.
void LevelManager::reset(int level) {
    bBuySetup = true;
    bBuySetupOne = 0;
    videoSetup = 0;
    DataManager::Instance().bRateUsUIOpen = false;
    // A panda left on when the last level ended must not hold this one's buttons.
    DataManager::NowPanda = DataManager::isPanda = false;
    DataManager::iPandaCount = 0;
    isSingleRoom = false;
    levelMasteryScore1 = levelMasteryScore2 = levelMasteryScore3 = 0;
    iStarResult = 0;
    starProgress = 0;
    isOpenGuide = false;
    isPlayTipWinUI = false;
    LevelScore = 0;
    iNowMove = 0;
    bPowerFlag = true;
    iConfigMove = 0;
    // Without the clearing, the goals and colours of the level before would still stand in front
    // of the new ones.
    ObjTarget.clear();
    ObjTargetPeople.clear();
    RemainMoveChangeSkill.clear();
    ObjWolfTarget.clear();
    ObjWolfSkill.clear();
    gemSpawnChance.clear();
    gemSpawnChanceAll.clear();
    // Counted up goal by goal in readLevel, so it has to start from zero.
    iAllTarget = 0;
    iLevelIndex = level;
    bPower = true;
    iPandaScore = 0;
}

// With bwww set, the level is the text passed in; otherwise it is read from the resources, or a
// download is started. In the download case this returns with no level loaded yet, and the routine
// calls again with bwww set once the text is there.
void LevelManager::LoadLevelData(bool bwww, std::string_view swwwstr) {
    DataManager& data = DataManager::Instance();
    const int n = DataManager::iSelectNowLv;
    // Goes down first and up only at the very end, so a load that throws or is still waiting for
    // its download leaves it false.
    isNetLoadOver = false;
    reset(n);
    const std::string playedKey = "FB_levelnum" + data.clock().day();
    data.SaveDBKey(playedKey, data.GetDBKey(playedKey, 0) + 1);
    // The test of bwww keeps the second call, the one bringing the downloaded text, from starting
    // another download.
    if (DataManager::isLocalDataLeve && !bwww) {
        LoadNetData(n);
        return;
    }

    std::string name;
    // Needed for downloaded text as well: it settles the saved variant keys and the column lists
    // of the first levels. The name then serves only to label errors.
    chooseFile(n, name);
    const std::string file = "Data/level/" + name + ".txt";
    Json parsed;
    try {
        parsed = Json::parse(bwww ? std::string(swwwstr) : data.resources().readText(file));
    } catch (const Json::exception& error) {
        // Parser errors become the same type as faults in the content, so a caller such as
        // downloadLevel needs one catch for both.
        throw engine::DataError(file + ": not a level file: " + error.what());
    }
    // Passed as an untyped pointer that readLevel casts back, so it must point to this file's Json
    // type and no other.
    readLevel(&parsed, file);
    isNetLoadOver = true;
    data.bLoseTip = false;
}

namespace {

// Fetches a level's text over several steps and then loads it. Failures are logged and end the
// routine; a DataError is not let out of it.
engine::Routine downloadLevel(int level) {
    const std::string address = DataManager::Net_Address + "/Data/level/lv" + std::to_string(level) + ".txt";
    const std::shared_ptr<const platform::HttpRequest> request = devtools::developerDownload(address);
    if (!request) {
        engine::log::error("level {} cannot be downloaded from {}: there is no web layer", level, address);
        co_return;
    }
    // Ties the count of running downloads to the routine's frame, so it falls again on each way
    // out, including the early return below.
    struct UnderWay {
        UnderWay() { ++LevelManager::downloadsUnderWay; }
        ~UnderWay() { --LevelManager::downloadsUnderWay; }
    } underWay;
    // The lambda holds its own share of the request, which keeps it alive for as long as the wait
    // may ask.
    auto answered = engine::until([request] { return request->done(); });
    co_await answered;
    co_await engine::endOfStep();
    if (!request->ok()) {
        engine::log::error("level {} could not be downloaded from {}: {}", level, address, request->error());
        co_return;
    }
    engine::log::info("{}", request->body());
    // Text that arrives whole may still be no playable level. The state was already reset by then,
    // so after this error isNetLoadOver stays false.
    try {
        LevelManager::Instance().LoadLevelData(true, request->body());
    } catch (const engine::DataError& error) {
        engine::log::error("the downloaded level {} cannot be played: {}", level, error.what());
    }
}

}  // namespace

void LevelManager::LoadNetData(int level) {
    ui::CoroutineController::Instance().startRoutine(downloadLevel(level));
}

// Loads text for the editor without counting a play, drawing a variant or filling the column
// lists. The file name given is used for messages only.
void LevelManager::LoadLevelForEditing(std::string_view text, const std::string& file) {
    isNetLoadOver = false;
    reset(DataManager::iSelectNowLv);
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::exception& error) {
        throw engine::DataError(file + ": not a level file: " + error.what());
    }
    // Drops the flag even when readLevel throws; if it stayed set, the next normal load would skip
    // the replay and colour help.
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{forEditor_};
    forEditor_ = true;
    readLevel(&parsed, file);
    isNetLoadOver = true;
}

// Works out the file name for a level and, on the way, settles the saved variant keys and the
// column lists in DataManager.
void LevelManager::chooseFile(int level, std::string& name) {
    DataManager& data = DataManager::Instance();
    // Done for every level, so that columns loaded for level 1 or 2 do not linger into a later
    // one.
    for (auto& list : data.level) list.clear();
    if (data.GetDBKey(foundation::keys::level10Type, 0) != 2) data.SaveDBKey(foundation::keys::level10Type, 2);
    // Zero means nothing has been drawn yet; the draw is saved, so later loads keep the same set.
    if (data.GetDBKey(foundation::keys::levelType, 0) == 0)
        data.SaveDBKey(foundation::keys::levelType, engine::random().range(1, 3));
    name = levelFileName(level, data.GetDBKey(foundation::keys::levelType, 0));
    if (level <= 2) {
        const bool variant = data.GetDBKey(foundation::keys::level10Type, 0) == 2;
        duquLevel(std::to_string(level) + (variant ? "_1" : ""));
    }
}

// Fills the column lists from the table belonging to the name; a name without a table leaves them
// empty.
void LevelManager::duquLevel(const std::string& strLevel) {
    DataManager& data = DataManager::Instance();
    const foundation::Table* table = strLevel == "1"     ? &data.dDataLevel1
                                     : strLevel == "1_1" ? &data.dDataLevel1_1
                                     : strLevel == "2"   ? &data.dDataLevel2
                                     : strLevel == "2_1" ? &data.dDataLevel2_1
                                                         : nullptr;
    if (!table) return;
    // Rows are looked up by the keys "1", "2" and so on, and the loop stops at the shorter of
    // table and lists. A number without a row leaves its list empty.
    for (int i = 1; i <= int(table->size()) && i <= int(data.level.size()); ++i)
        if (const foundation::TableRow* row = table->find(std::to_string(i))) SaveListLevel(row->text("col"), i);
}

// Splits the text at '|' and appends the pieces to list i, which counts from 1. Empty pieces are
// dropped: "A|B||C" gives A, B and C.
void LevelManager::SaveListLevel(const std::string& str, int i) {
    auto& list = DataManager::Instance().level.at(std::size_t(i - 1));
    std::size_t start = 0;
    // The equal case is the text ending in a bar: for "A|" start becomes 2, the remaining piece is
    // empty, and the loop breaks.
    while (start <= str.size()) {
        const std::size_t bar = str.find('|', start);
        const std::string piece = str.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!piece.empty()) list.push_back(piece);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

// Gives a player who is replaying a lost level extra help. It adds to iNowMove, so the file's move
// count must already be in place.
void LevelManager::applyReplayHelp(int level) {
    DataManager& data = DataManager::Instance();
    if (data.GetDBKey("FB_isreplay", 0) == 1) DataManager::isreplay = true;
    // Comes after the saved flag is read and overrides it: a level already passed gets no help.
    if (level <= data.GetDBKey("DB_iNowPassLevelID", 0)) DataManager::isreplay = false;
    if (!DataManager::isreplay) return;
    const ReplayHelp help = replayHelp(level, data.GetDBKey("FB_LevelLose" + std::to_string(level), 0));
    if (help.freeBooster) {
        data.bSelectPlaySkill3 = true;
        foundation::UserManager::Instance().BuySkill("skill_play3", 1);
    }
    // Only the moves left grow; iConfigMove keeps the file's number.
    iNowMove += help.moves;
    if (help.retrySkill1) data.bRetrySkill1 = true;
    if (help.retrySkill2) data.bRetrySkill2 = true;
    if (help.retryAdd2Skill) data.bRetryAdd2Skill = true;
}

// Fills the manager from a parsed level in a fixed order: moves before the replay help, colours
// before the colour help, size before the layers, and the check last. A throw on the way leaves
// the members half filled, so the level must not be played.
void LevelManager::readLevel(const void* json, const std::string& file) {
    const LevelJson level(*static_cast<const Json*>(json), file);
    DataManager& data = DataManager::Instance();
    LevelName = scalarText(level.at({"name"}));
    const Json& root = *static_cast<const Json*>(json);
    // Only ever switches the guide on; the off state comes from reset.
    if (root.contains("isOpenGuide") && scalarText(root["isOpenGuide"]) == "1") isOpenGuide = true;
    bLose = true;

    iConfigMove = iNowMove = level.integer({"Objective", "imove"});
    // A load for the editor leaves the player's saved state, boosters and win streak alone.
    if (!forEditor_) {
        DataManager::HaveFeizhu = false;
        DataManager::SkillRow = DataManager::SkillCol = -1;
        // Cleared before the help is applied, which may set it again; the other way round, the
        // help would be lost.
        data.bRetryAdd2Skill = false;
        applyReplayHelp(iLevelIndex);

        DataManager::WininrowPanelOpenReward = false;
        DataManager::WininrowCount = data.GetDBKey("DB_WininrowCount", 0);
        // The count was copied just above, so this game still knows it while the saved one is
        // already zero for a level not yet passed.
        if (iLevelIndex > foundation::UserManager::Instance().iNowPassLevelID) data.SaveDBKey("DB_WininrowCount", 0);
    }

    bDIBAN = false;
    // Taken from iConfigMove, so moves granted by the replay help are not included.
    ilevelMove = iConfigMove;
    ifiveadd = addnum = AllTargetNum = RemoveTargetNum = 0;
    LoseTargetNum1 = LoseTargetNum2 = LoseTargetNum3 = LoseTargetNum4 = 0;

    // 4 is a common level with bDIBAN set; numbers without a case of their own are common too.
    switch (level.integer({"Objective", "levelTpye"})) {
        case 4:
            levelTpye = LevelsType::COMMON;
            bDIBAN = true;
            break;
        case 3: levelTpye = LevelsType::WOLF; break;
        case 2: levelTpye = LevelsType::TIGER; break;
        default: levelTpye = LevelsType::COMMON; break;
    }
    // Wolf levels carry their goals in wolftarget, and ObjTarget stays empty. The level check
    // therefore looks at both lists.
    if (levelTpye == LevelsType::WOLF) {
        wolfHp = level.integer({"Objective", "wolfHp"});
        wolfbout = level.integer({"Objective", "wolfbout"});
        ObjWolfSkill = level.pairs({"Objective", "wolfskill"});
        ObjWolfTarget = level.pairs({"Objective", "wolftarget"});
    } else {
        const Json& targets = level.at({"Objective", "target"});
        if (!targets.is_array()) level.fail("Objective.target", "must be a list");
        for (const Json& target : targets) {
            if (!target.is_object()) level.fail("Objective.target", "must hold objects");
            // Goals may share one object or have one each: [{"A":20,"B":15}] and
            // [{"A":20},{"B":15}] both yield two goals, so iAllTarget is 2.
            for (const auto& [key, value] : target.items()) {
                if (!value.is_number_integer()) level.fail("Objective.target." + key, "must be a whole number");
                ObjTarget.push_back({key, value.get<int>()});
                ++iAllTarget;
            }
        }
        isSingleRoom = iAllTarget == 1;
        // Tiger levels get past here without targetPeople, while a common level must have the
        // object, even if empty.
        if (levelTpye == LevelsType::COMMON)
            for (const auto& [slot, animal] : level.object({"Objective", "targetPeople"}).items())
                ObjTargetPeople.push_back({slot, GetPeopleType(scalarText(animal))});
    }
    // The finale's specials are optional; what was read before a fault stays.
    if (const Json& objective = level.at({"Objective"}); objective.contains("RemainMoveChangeSkill"))
        if (const Json& specials = objective["RemainMoveChangeSkill"]; specials.is_object())
            for (const auto& [special, value] : specials.items()) {
                // Ends the list quietly instead of refusing the level, unlike the goals above.
                if (!value.is_number_integer()) break;
                RemainMoveChangeSkill.push_back({finaleSpecial(special), value.get<int>()});
            }

    levelMasteryScore1 = level.integer({"levelMasteryScore1"});
    levelMasteryScore2 = level.integer({"levelMasteryScore2"});
    levelMasteryScore3 = level.integer({"levelMasteryScore3"});
    iPandaScore = root.contains("iPandaScore") && root["iPandaScore"].is_number_integer()
                      ? root["iPandaScore"].get<int>()
                      : defaultPandaScore;
    gemSpawnChance = level.pairs({"gemSpawnChance"});
    // Runs before the level check, so it may meet keys that no table knows and has to tolerate
    // them.
    if (!forEditor_) applyColourHelp(iLevelIndex);
    // Six fixed colours with equal weight, whatever the file's own list holds.
    for (const char* colour : {"A", "B", "C", "D", "E", "F"}) gemSpawnChanceAll.push_back({colour, 1});

    GribVisibleSize = {level.integer({"board", "visibleSize", "width"}),
                       level.integer({"board", "visibleSize", "height"})};
    // A height of 0 would match an empty list of rows and pass as a level without cells, so the
    // size is tested before the layers are read.
    if (GribVisibleSize.width < 1 || GribVisibleSize.height < 1)
        level.fail("board.visibleSize", "must be at least one cell wide and high");
    sub = readLayer(level, "sub", GribVisibleSize);
    top = readLayer(level, "top", GribVisibleSize);
    obj = readLayer(level, "obj", GribVisibleSize);
    ice = readLayer(level, "ice", GribVisibleSize);
    transfer = readLayer(level, "transfer", GribVisibleSize);
    barrier = readLayer(level, "barrier", GribVisibleSize);
    // Needs the goals, the colours and all six layers, hence its place at the end.
    checkLevel(*this, file);
}

// Makes one colour likelier from level 41 on when lastLoginTime is at least 3. Only the first
// plain colour in file order gains: a chance of 20 becomes 22 and the rest stay as they are.
void LevelManager::applyColourHelp(int level) {
    if (level < colourHelpFromLevel || foundation::InitGame::lastLoginTime < colourHelpDaysAway) return;
    const DataManager& data = DataManager::Instance();
    for (LevelObject& chance : gemSpawnChance) {
        const foundation::TableRow* row = data.dDataGameObj.find(chance.key);
        // The row and its type are tested here because the list has not been checked yet; an
        // unknown key is passed over and left for the level check to report.
        if (row && row->has("type") && row->integer("type") <= plainColourTypes) {
            chance.value += colourHelpBonus;
            return;
        }
    }
}

// A star needs a score above its mark, not equal to it. With marks of 1000, 2000 and 3000, a score
// of 1500 gives one star and a bar at 0.5, 3000 gives two stars and a full bar, and 4000 gives
// three stars and (4000 - 3000) / 5000 = 0.2.
void LevelManager::AddScore(int iScore) {
    LevelScore += iScore;
    const int s1 = levelMasteryScore1, s2 = levelMasteryScore2, s3 = levelMasteryScore3;
    const float score = float(LevelScore);
    if (LevelScore > s3) {
        iStarResult = 3;
        starProgress = (score - float(s3)) / float(topStarSpan);
    } else if (LevelScore > s2) {
        iStarResult = 2;
        // Cannot divide by zero: the score is above s2 and not above s3, so s3 is the larger. The
        // same reasoning holds for the one-star case.
        starProgress = (score - float(s2)) / float(s3 - s2);
    } else if (LevelScore > s1) {
        iStarResult = 1;
        starProgress = (score - float(s1)) / float(s2 - s1);
    } else {
        iStarResult = 0;
        // A first mark of zero would make this a division by zero, so the bar stays empty instead.
        starProgress = s1 > 0 ? score / float(s1) : 0;
    }
    // The score counts even with no game screen open; only the drawing is skipped.
    if (hud::GamePanelUI* screen = hud::GamePanelUI::action.get())
        screen->UpdateScoreprogressUI(iStarResult, starProgress);
}

SpritePeopleType LevelManager::GetPeopleType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, SpritePeopleType>, 10> animals = {{
        {"cow", SpritePeopleType::cow},
        {"dog", SpritePeopleType::dog},
        {"elephant", SpritePeopleType::elephant},
        {"leopard", SpritePeopleType::leopard},
        {"penguin", SpritePeopleType::penguin},
        {"crocodile", SpritePeopleType::crocodile},
        {"eagle", SpritePeopleType::eagle},
        {"hippo", SpritePeopleType::hippo},
        {"owl", SpritePeopleType::owl},
        {"sloth", SpritePeopleType::sloth},
    }};
    for (const auto& [known, type] : animals)
        if (known == name) return type;
    // A name not in the list becomes a cow and raises no error, so a misspelt animal in a level
    // file shows up only on screen.
    return SpritePeopleType::cow;
}

void CalcScore::KillOneCandy() {
    LevelManager::Instance().AddScore(iCandyBase);
}
void CalcScore::KillCandyCombo(int iCombo) {
    // The bonus grows by one point for each step of iCombo, counted from iCandyCombo: at iCombo
    // equal to iCandyCombo the score is just iCandyBase.
    LevelManager::Instance().AddScore(iCandyBase + iCombo - iCandyCombo);
}
void CalcScore::SkillKillOneCandy() {
    LevelManager::Instance().AddScore(iSkillKillCandy);
}
void CalcScore::CreateSkill() {
    LevelManager::Instance().AddScore(iCreateSkill);
}
// The argument is ignored; each call adds the same fixed amount, so the caller has to call once
// per move to reward them all.
void CalcScore::SurplusMoveNumber(int) {
    LevelManager::Instance().AddScore(iSurplusMoveNumber);
}
int CalcScore::GetComboScore(int base) const {
    // Equals base + 60 * (_iCombo - 1): the first combo scores the plain base, and a base of 60 at
    // combo 3 gives 60 + 180 - 60 = 180.
    return base + 60 * _iCombo - 60;
}

}  // namespace board
